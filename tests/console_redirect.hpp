#pragma once

#include "dialog.hpp"
#include "reader.hpp"
#include "test_input.hpp"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Gives a test's dialog a reader of its own and points standard output and standard error at
// string streams, putting them back afterwards.
class ConsoleTest : public testing::Test {
protected:
    void SetUp() override
    {
        oldOut = std::cout.rdbuf(out.rdbuf());
        oldErr = std::cerr.rdbuf(err.rdbuf());
        readFrom(testInput);
    }

    void TearDown() override
    {
        std::cout.rdbuf(oldOut);
        std::cerr.rdbuf(oldErr);
        // What one test's dialog left of the stream's state is not the next one's.
        std::cout.clear();
    }

    // Standard input holds text, as a file would, brought at most readSize bytes per read.
    void type(const std::string& text, std::size_t readSize = TestInput::whole)
    {
        testInput = TestInput({text}, readSize);
        readFrom(testInput);
    }

    // Standard input is a terminal at which these chunks are typed, one each time the program
    // waits for input, brought at most readSize bytes per read.
    void typeAtTerminal(std::vector<std::string> chunks, std::size_t readSize = TestInput::whole)
    {
        testInput = TestInput(std::move(chunks), readSize);
        readFrom(testInput);
        dialog.streams.atTerminal = true;
    }

    // The dialog reads source from here on.
    void readFrom(Source& source)
    {
        input.readFrom(source);
        dialog.input = &input;
    }

    // A terminal whose screen shows the prompts and the error lines.
    void atTerminal()
    {
        dialog.streams.atTerminal = true;
        dialog.streams.showsPrompts = true;
        dialog.streams.showsErrors = true;
    }

    std::ostringstream out;
    std::ostringstream err;
    TestInput testInput;
    Reader input;
    // Where the dialog under test runs: from a file unless a test says otherwise.
    Dialog dialog;

    // The dialog, its error lines starting with program.
    Dialog& named(const char* program)
    {
        dialog.program = program;
        return dialog;
    }

private:
    std::streambuf* oldOut = nullptr;
    std::streambuf* oldErr = nullptr;
};
