#pragma once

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
    }

    void TearDown() override
    {
        std::cin.rdbuf(oldIn);
        std::cout.rdbuf(oldOut);
        std::cerr.rdbuf(oldErr);
    }

    void type(const std::string& s)
    {
        in.str(s);
    }

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;

private:
    std::streambuf* oldIn = nullptr;
    std::streambuf* oldOut = nullptr;
    std::streambuf* oldErr = nullptr;
};
