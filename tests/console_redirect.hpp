#pragma once

#include "dialog.hpp"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>

// Points the standard streams at string streams for one test and puts them back afterwards.
class ConsoleTest : public testing::Test {
protected:
    void SetUp() override
    {
        oldIn = std::cin.rdbuf(in.rdbuf());
        oldOut = std::cout.rdbuf(out.rdbuf());
        oldErr = std::cerr.rdbuf(err.rdbuf());
        std::cin.clear();
    }

    void TearDown() override
    {
        std::cin.rdbuf(oldIn);
        std::cout.rdbuf(oldOut);
        std::cerr.rdbuf(oldErr);
        // What one test's dialog left of the streams' states is not the next one's.
        std::cin.clear();
        std::cout.clear();
    }

    // Standard input holds typed, not ended yet.
    void type(const std::string& typed)
    {
        in.str(typed);
        std::cin.clear();
    }

    // A terminal whose screen shows the prompts and the error lines, each typed line coming after
    // the prompt that it answers.
    void atTerminal()
    {
        dialog.streams.atTerminal = true;
        dialog.streams.showsPrompts = true;
        dialog.streams.showsErrors = true;
    }

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // Where the dialog under test runs: from a file unless a test says otherwise.
    Dialog dialog;

    // The dialog, its error lines starting with program.
    Dialog& named(const char* program)
    {
        dialog.program = program;
        return dialog;
    }

private:
    std::streambuf* oldIn = nullptr;
    std::streambuf* oldOut = nullptr;
    std::streambuf* oldErr = nullptr;
};
