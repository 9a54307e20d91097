/*
 * Checks the prompt holdWindow writes to standard error and what ends its wait. With 0 as first
 * argument a newline comes before the prompt, with 1 it does not.
 */
#include "console.hpp"
#include "console_redirect.hpp"

#include <string>

namespace {

using HoldWindow = ConsoleTest;

// Needs a stream that has not failed: tellg would then give -1, which as std::size_t makes substr
// throw.
std::string unread(std::istringstream& in)
{
    return in.rdbuf()->str().substr(static_cast<std::size_t>(in.tellg()));
}

TEST_F(HoldWindow, AfterAMaximumWaitsForALineAfterTheLastAnswer)
{
    type("\nbye\nrest");
    holdWindow(0, Input::terminalInLine);
    EXPECT_EQ(err.str(), "\nPress Enter to close this window.");
    EXPECT_EQ(unread(in), "rest");
}

TEST_F(HoldWindow, AfterTheEndOfInputStillWaitsForALine)
{
    type("bye\nrest");
    std::cin.setstate(std::ios::eofbit | std::ios::failbit);
    holdWindow(1, Input::terminalInLine);
    EXPECT_EQ(err.str(), "Press Enter to close this window."); // the error line ended its own
    EXPECT_EQ(unread(in), "rest");
}

TEST_F(HoldWindow, EndOfInputEndsTheWait)
{
    type("");
    holdWindow(0, Input::terminalInLine);
    EXPECT_EQ(err.str(), "\nPress Enter to close this window.");
}

} // namespace
