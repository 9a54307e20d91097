#include "console_redirect.hpp"
#include "error_line.hpp"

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

using ErrorLineTest = ConsoleTest;

TEST_F(ErrorLineTest, LeavesInOneWrite)
{
    CountingWrites counting;
    std::cerr.rdbuf(&counting);
    ErrorLine line = startLine("prog", true);
    append(line, "v[");
    appendNumber(line, -2147483648LL);
    append(line, "]: x");
    writeLine(line);
    EXPECT_EQ(counting.written, "\nprog: v[-2147483648]: x\n");
    EXPECT_EQ(counting.writes, 1);
}

TEST_F(ErrorLineTest, TextPastTheBufferIsCutAndTheLineStillEnds)
{
    ErrorLine line = startLine("prog", false);
    append(line, std::string(1000, 'a'));
    appendNumber(line, 7);
    writeLine(line);
    const std::string written = err.str();
    EXPECT_EQ(written.size(), line.text.size());
    EXPECT_EQ(written.rfind("prog: aaa", 0), 0U);
    EXPECT_EQ(written.back(), '\n');
}

} // namespace
