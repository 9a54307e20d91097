#include "answer.hpp"

#include "output.hpp"
#include "reader.hpp"
#include "scanner.hpp"
#include "screen.hpp"

#include <cstdint>
#include <iostream>

namespace {

// The count must lie from 1 to capacity, an element within 32 bits.
bool isInRange(std::int64_t value, int i, int capacity)
{
    return i == countIndex ? value >= 1 && value <= capacity
                           : value >= INT32_MIN && value <= INT32_MAX;
}

// Which refusal a scanned answer that is not taken gets.
Reason refusal(const Scanned& scanned, int i)
{
    if (scanned.kind == Scan::notNumber) {
        return Reason::notInteger;
    }
    return i == countIndex ? Reason::countOutOfRange : Reason::outOfRange;
}

enum class Answer {
    taken,   // stored
    again,   // Enter at a terminal's prompt: nothing to say, the prompt comes again
    refused, // not a number, out of range, or a count outside 1 to capacity; its line is written
    ended,   // standard input ended or failed; its line is written
};

// Reads answer i into result, its prompt written and not yet flushed.
Answer readAnswer(int& result, int i, int capacity, Dialog& dialog)
{
    const Reader& input = *dialog.input;
    const std::int64_t shown = shownBeforePrompt(dialog);
    Fault fault;
    // A prompt that cannot be shown asks nothing: the program ends before it takes any input.
    if (!flushOutput()) {
        fault.reason = Reason::writeError;
        writeErrorLine(dialog, fault);
        return Answer::ended;
    }
    const bool endedBefore = input.ended();
    const Scanned scanned = scanAnswer(dialog, shown, i == countIndex);
    const bool refused = scanned.kind == Scan::notNumber ||
                         (scanned.kind == Scan::number && !isInRange(scanned.value, i, capacity));
    // At a terminal the rest of a refused answer's line goes with it; its prompt comes again.
    if (refused && dialog.streams.atTerminal) {
        dropLine(dialog);
    }
    fault.answer = i;
    fault.scanned = &scanned;
    fault.capacity = capacity;
    // A read that failed while this answer was read is told once, whatever it cut short.
    if (input.error() != 0 && !endedBefore) {
        fault.reason = Reason::readError;
        fault.error = input.error();
        writeErrorLine(dialog, fault);
        return Answer::ended;
    }
    switch (scanned.kind) {
    case Scan::ended:
        writeErrorLine(dialog, fault);
        return Answer::ended;
    case Scan::emptyLine:
        return Answer::again;
    case Scan::number:
    case Scan::notNumber:
        break;
    }
    if (!refused) {
        result = static_cast<int>(scanned.value);
        return Answer::taken;
    }
    fault.reason = refusal(scanned, i);
    writeErrorLine(dialog, fault);
    if (dialog.streams.atTerminal && input.ended()) {
        // The end of input cut the refused answer short: nothing more can come.
        fault.reason = Reason::endOfInput;
        writeErrorLine(dialog, fault);
        return Answer::ended;
    }
    return Answer::refused;
}

// A prompt asked again starts a screen line of its own.
void writePrompt(const Prompt& prompt, bool again, Dialog& dialog)
{
    startText(dialog, again);
    if (prompt.i == countIndex) {
        std::cout << prompt.head;
    } else {
        writeNumber(prompt.head, prompt.i, prompt.tail);
    }
    noteTextWritten(dialog);
}

} // namespace

bool ask(int& result, const Prompt& prompt, int capacity, Dialog& dialog)
{
    for (bool again = false;; again = true) {
        writePrompt(prompt, again, dialog);
        const Answer answer = readAnswer(result, prompt.i, capacity, dialog);
        if (answer == Answer::taken) {
            break;
        }
        if (answer == Answer::ended || !dialog.streams.atTerminal) {
            return false;
        }
    }
    if (prompt.i == countIndex) {
        dialog.count = result;
    } else if (prompt.i == dialog.count) {
        // The echo line and the maximum follow.
        startText(dialog, false);
        noteTextWritten(dialog);
    }
    return true;
}
