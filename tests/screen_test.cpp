#include "console_redirect.hpp"
#include "scanner.hpp"
#include "screen.hpp"

#include <string>

namespace {

// Counts the writes that reach standard error's buffer, as a terminal would see them.
class CountingWrites : public std::streambuf {
public:
    int writes = 0;
    std::string written;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        writes++;
        written.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type ch) override
    {
        writes++;
        written += traits_type::to_char_type(ch);
        return ch;
    }
};

using ErrorLine = ConsoleTest;

// Where the cursor stands inside a screen line, the error line starts one of its own, in the same
// write.
TEST_F(ErrorLine, LeavesInOneWrite)
{
    CountingWrites counting;
    std::cerr.rdbuf(&counting);
    atTerminal();
    writePrompt(dialog, dialog.cursor, Prompt("v[", 1, "] = "), false);
    Scanned scanned;
    scanned.token.text = {'a', '\x01'};
    scanned.token.length = 2;
    Fault fault;
    fault.reason = Reason::notInteger;
    fault.answer = 2147483647;
    fault.scanned = &scanned;
    named("prog");
    writeErrorLine(dialog, dialog.cursor, fault);
    EXPECT_EQ(counting.written, "\nprog: v[2147483647]: not an integer: \"a\\x01\"\n");
    EXPECT_EQ(counting.writes, 1);
    EXPECT_TRUE(cursorAtLineStart(dialog.cursor));
}

} // namespace
