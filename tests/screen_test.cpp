#include "array_console.hpp"
#include "console_redirect.hpp"

#include <array>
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
// write; so does the line that the end of input then adds.
TEST_F(ErrorLine, LeavesInOneWrite)
{
    CountingWrites counting;
    std::cerr.rdbuf(&counting);
    typeAtTerminal({"1\n", "a\x01", ""});
    atTerminal();
    named("prog");
    int n = 0;
    std::array<int, 10> b{};
    EXPECT_FALSE(readVector(n, b.data(), 10));
    EXPECT_EQ(counting.written,
              "\nprog: v[1]: not an integer: \"a\\x01\"\nprog: v[1]: unexpected end of input\n");
    EXPECT_EQ(counting.writes, 2);
    EXPECT_TRUE(cursorAtLineStart());
}

} // namespace
