#pragma once

#include "array_console.hpp"
#include "ask.hpp"
#include "program.hpp"
#include "reader.hpp"
#include "test_input.hpp"

#include <array>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Each program's main, built a second time under these names: a test binary has a main of its own.
int heapmaxMain(int argc, char** argv);
int stackmaxMain(int argc, char** argv);

// The capacity of the buffers that the dialog's tests read into, a heapmax run's.
constexpr int capacity = 10;

// A test case's name as GoogleTest shows it.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Gives a test's dialog a reader of its own and points standard output and standard error at
// string streams, putting them back afterwards.
class ConsoleTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Before the streams are pointed elsewhere: with libstdc++ the first call sets new buffers.
        std::ios::sync_with_stdio(false);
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
        streams.atTerminal = true;
        readFrom(testInput);
    }

    // The dialog reads source from here on.
    void readFrom(Source& from)
    {
        source = &from;
        input.readFrom(from);
        restart();
    }

    // Starts the dialog anew, with the streams as the test arranged them; each helper here does.
    void restart()
    {
        startDialog(program, streams, input);
    }

    // Runs a program's main in process, reading what the test gives with the streams arranged as
    // the test set them, and returns its exit status.
    int runMain(int (*programMain)(int, char**))
    {
        feedProgram(*source, streams);
        return programMain(0, nullptr);
    }

    // Runs readVector over a buffer of the capacity and checks what it wrote and, if it ran to its
    // end, the elements that it took; no elements means that the dialog must end early.
    void expectDialog(const std::string& prompts,
                      const std::string& errors,
                      const std::vector<int>& elements)
    {
        int n = 0;
        std::array<int, capacity> b{};
        const bool ok = readVector(n, b.data(), capacity);
        EXPECT_EQ(out.str(), prompts);
        EXPECT_EQ(err.str(), errors);
        ASSERT_EQ(ok, !elements.empty());
        if (ok) {
            EXPECT_EQ(std::vector<int>(b.begin(), b.begin() + n), elements);
        }
    }

    // A terminal whose screen shows the prompts and the error lines.
    void atTerminal()
    {
        streams.atTerminal = true;
        streams.showsPrompts = true;
        streams.showsErrors = true;
        restart();
    }

    std::ostringstream out;
    std::ostringstream err;
    TestInput testInput;
    Source* source = &testInput;
    Reader input;
    // Where the dialog under test runs: from a file unless a test says otherwise.
    Streams streams;
    const char* program = "";

    // The dialog's error lines start with name.
    void named(const char* name)
    {
        program = name;
        restart();
    }

private:
    std::streambuf* oldOut = nullptr;
    std::streambuf* oldErr = nullptr;
};
