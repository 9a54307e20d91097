#pragma once

#include "array_console.hpp"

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

    void type(const std::string& typed)
    {
        in.str(typed);
        std::cin.clear(); // new input, not ended yet
    }

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Input s = Input::file; // how the dialog under test takes its input

private:
    std::streambuf* oldIn = nullptr;
    std::streambuf* oldOut = nullptr;
    std::streambuf* oldErr = nullptr;
};
