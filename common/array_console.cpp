#include "array_console.hpp"

#include "answer.hpp"
#include "screen.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <iostream>
#include <string_view>

namespace {

bool ask(int& result, int i, int capacity, Dialog& dialog);
void writeNumber(std::string_view head, int number, std::string_view tail);

} // namespace

bool readVector(int& l, int* v, int capacity, Dialog& dialog)
{
    if (!ask(l, countIndex, capacity, dialog)) {
        return false;
    }
    for (int i = 0; i < l; i++) {
        if (!ask(v[i], i + 1, capacity, dialog)) {
            return false;
        }
    }
    // The echo line and the maximum follow.
    startText(dialog, false);
    noteTextWritten(dialog);
    return true;
}

void printVector(int l, const int* v)
{
    std::cout << "vector is ";
    for (int i = 0; i < l; i++) {
        writeNumber("", v[i], " ");
    }
    std::cout << std::endl;
}

int maxim(int l, const int* v)
{
    assert(l >= 1);
    int max = v[0];
    for (int i = 1; i < l; i++) {
        if (v[i] > max) {
            max = v[i];
        }
    }
    return max;
}

namespace {

// Writes head, number in decimal and tail to standard output in one piece, with no locale
// involved: each prompt and each echoed element costs one copy into the stream's buffer.
void writeNumber(std::string_view head, int number, std::string_view tail)
{
    std::array<char, 32> text{};
    char* end = std::copy(head.begin(), head.end(), text.data());
    end = std::to_chars(end, text.data() + text.size(), number).ptr;
    end = std::copy(tail.begin(), tail.end(), end);
    std::cout.write(text.data(), end - text.data());
}

// Writes the prompt for answer i; a prompt asked again starts a screen line of its own.
void prompt(int i, bool again, Dialog& dialog)
{
    startText(dialog, again);
    if (i == countIndex) {
        std::cout << "nr elem = ";
    } else {
        writeNumber("v[", i, "] = ");
    }
    noteTextWritten(dialog);
}

// Prompts for answer i and reads it into result; false when the dialog ends instead. At a
// terminal a refused answer is asked again.
bool ask(int& result, int i, int capacity, Dialog& dialog)
{
    for (bool again = false;; again = true) {
        prompt(i, again, dialog);
        const Answer answer = readAnswer(result, i, capacity, dialog);
        if (answer == Answer::taken) {
            return true;
        }
        if (answer == Answer::ended || !dialog.streams.atTerminal) {
            return false;
        }
    }
}

} // namespace
