#include "answer.hpp"

#include "output.hpp"
#include "reader.hpp"

#include <cstdint>

namespace {

Dialog dialog;

enum class Answer {
    taken,   // a number in range
    again,   // Enter alone at a terminal: the prompt comes again, with no error line
    refused, // not a number, out of range, or a count outside 1 to capacity
    ended,   // standard input ended or failed
};

// What an answer is, and the reason for its error line if it has one.
struct Verdict {
    Answer answer = Answer::ended;
    Reason reason = Reason::endOfInput;
    bool endToo = false; // a refusal that the end of input cut short
};

bool isInRange(std::int64_t value, int i, int capacity)
{
    return i == countIndex ? value >= 1 && value <= capacity
                           : value >= INT32_MIN && value <= INT32_MAX;
}

// The verdict on what was scanned alone.
Verdict verdictOn(const Scanned& scanned, int i, int capacity)
{
    Verdict verdict;
    switch (scanned.kind) {
    case Scan::ended:
        return verdict;
    case Scan::emptyLine:
        verdict.answer = Answer::again;
        return verdict;
    case Scan::number:
        if (isInRange(scanned.value, i, capacity)) {
            verdict.answer = Answer::taken;
            return verdict;
        }
        verdict.reason = i == countIndex ? Reason::countOutOfRange : Reason::outOfRange;
        break;
    case Scan::notNumber:
        verdict.reason = Reason::notInteger;
        break;
    }
    verdict.answer = Answer::refused;
    return verdict;
}

// Judges answer i as scanned; endedBefore says whether the input had ended before it was read. At
// a terminal the rest of a refused answer's line is dropped with it.
Verdict judgeAnswer(const Scanned& scanned, int i, int capacity, bool endedBefore)
{
    Reader& input = *dialog.input;
    const bool typed = dialog.streams.atTerminal;
    Verdict verdict = verdictOn(scanned, i, capacity);
    if (typed && verdict.answer == Answer::refused) {
        dropLine(input, dialog.typedLine);
    }
    // A read that failed during this answer is reported once, whatever it cut short.
    if (input.error() != 0 && !endedBefore) {
        return Verdict{Answer::ended, Reason::readError};
    }
    if (typed && verdict.answer == Answer::refused && input.ended()) {
        verdict.answer = Answer::ended;
        verdict.endToo = true;
    }
    return verdict;
}

} // namespace

void startDialog(const char* program, const Streams& streams, Reader& input)
{
    dialog = Dialog{};
    dialog.program = program;
    dialog.streams = streams;
    dialog.input = &input;
}

Dialog& runningDialog()
{
    return dialog;
}

bool ask(int& result, const Prompt& prompt, int capacity)
{
    for (bool again = false;; again = true) {
        const std::int64_t shown = writePrompt(dialog, dialog.cursor, prompt, again);
        // If the prompt cannot be written, the program ends before it takes any input.
        if (!flushOutput()) {
            Fault fault;
            fault.reason = Reason::writeError;
            writeErrorLine(dialog, dialog.cursor, fault);
            return false;
        }
        const bool endedBefore = dialog.input->ended();
        const Scanned scanned = scanAnswer(dialog, dialog.typedLine, shown, prompt.i == countIndex);
        const Verdict verdict = judgeAnswer(scanned, prompt.i, capacity, endedBefore);
        if (verdict.answer == Answer::taken) {
            result = static_cast<int>(scanned.value);
            break;
        }
        if (verdict.answer != Answer::again) {
            Fault fault;
            fault.reason = verdict.reason;
            fault.answer = prompt.i;
            fault.scanned = &scanned;
            fault.capacity = capacity;
            fault.error = dialog.input->error();
            writeErrorLine(dialog, dialog.cursor, fault, verdict.endToo);
        }
        if (verdict.answer == Answer::ended || !dialog.streams.atTerminal) {
            return false;
        }
    }
    if (prompt.i == countIndex) {
        dialog.count = result;
    } else if (prompt.i == dialog.count) {
        startEchoLine(dialog, dialog.cursor);
    }
    return true;
}
