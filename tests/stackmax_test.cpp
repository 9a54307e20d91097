#include "console_redirect.hpp"
#include "stackmax.hpp"

namespace {

using Stackmax = ConsoleTest;

TEST_F(Stackmax, RunsTheDialogOnce)
{
    type("4\n12\n-7\n30\n5\n4 1 2 3 4\n");
    EXPECT_EQ(stackmax(s), 0);
    EXPECT_EQ(out.str(), "nr elem = v[1] = v[2] = v[3] = v[4] = vector is 12 -7 30 5 \nMax is 30");
    EXPECT_EQ(err.str(), "");
}

TEST_F(Stackmax, BadInputWritesNoMaximum)
{
    type("2 7 y");
    EXPECT_EQ(stackmax(s), 1);
    EXPECT_EQ(out.str(), "nr elem = v[1] = v[2] = ");
    EXPECT_EQ(err.str(), "stackmax: v[2]: not an integer: \"y\"\n");
}

} // namespace
