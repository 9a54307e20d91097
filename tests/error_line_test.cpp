#include "error_line.hpp"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

Token token(std::string_view typed)
{
    Token result;
    result.length = std::min(typed.size(), result.text.size());
    for (std::size_t at = 0; at < result.length; at++) {
        result.text.at(at) = typed[at];
    }
    return result;
}

Scanned count(std::int64_t value, std::string_view digits)
{
    Scanned scanned;
    scanned.kind = Scan::number;
    scanned.value = value;
    scanned.digits = token(digits);
    return scanned;
}

template <typename... Parts> std::string formed(Parts... parts)
{
    ErrorText line;
    formLine(line, "prog", parts...);
    return {line.text.data() + 1, line.length - 1};
}

// The texts, numbers, tokens and counts of the dialog's error lines; each line's words are the
// dialog's tests' concern.
TEST(FormLine, TextsAndNumbers)
{
    EXPECT_EQ(formed("write error"), "prog: write error\n");
    EXPECT_EQ(formed("v[", 2147483647, "]: x"), "prog: v[2147483647]: x\n");
    EXPECT_EQ(formed(-2147483648LL), "prog: -2147483648\n");
}

TEST(FormLine, TokensEscapedAndCut)
{
    EXPECT_EQ(formed("\"", token("x"), "\""), "prog: \"x\"\n");
    EXPECT_EQ(formed(token("a\"\\\x01\x7f")), "prog: a\\x22\\x5c\\x01\\x7f\n");
    EXPECT_EQ(formed(token("abcdefghijklmnopqrst")), "prog: abcdefghijklmnopqrst\n");
    // 21 kept: one more than shown.
    EXPECT_EQ(formed(token("abcdefghijklmnopqrstu")), "prog: abcdefghijklmnopqrst...\n");
}

// A count within 32 bits is shown by its value; past them by its sign and digits, cut as a token.
TEST(FormLine, Counts)
{
    EXPECT_EQ(formed("got ", count(0, "")), "prog: got 0\n");
    EXPECT_EQ(formed("got ", count(-7, "7")), "prog: got -7\n");
    EXPECT_EQ(formed("got ", count(-(std::int64_t{1} << 32), "123456789012345678901")),
              "prog: got -12345678901234567890...\n");
    EXPECT_EQ(formed("got ", count(std::int64_t{1} << 31, "2147483648")), "prog: got 2147483648\n");
}

TEST(FormLine, TextPastTheBufferIsCutAndTheLineStillEnds)
{
    const std::string longText(1000, 'a');
    ErrorText line;
    formLine(line, longText, "write error");
    EXPECT_EQ(std::string(line.text.data() + 1, line.length - 1),
              std::string(line.text.size() - 2, 'a') + "\n");
}

} // namespace
