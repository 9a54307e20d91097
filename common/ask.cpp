#include "ask.hpp"

#include "error_line.hpp"
#include "reader.hpp"
#include "scanner.hpp"

#include <array>
#include <charconv>
#include <cstring>
#include <iostream>

namespace {

// The count is answer 0 of a dialog; element i is answer i.
constexpr int countIndex = 0;

enum class Place {
    lineStart,   // at the start of a screen line
    afterText,   // after a text of the program's
    afterTyping, // after typing with no line end, which Ctrl-D cut short
};

struct Dialog {
    const char* program = ""; // the name that starts each error line
    Streams streams;
    Reader* input = nullptr;
    Place at = Place::lineStart; // where the screen's cursor stands
    std::int64_t shown = 0;      // the input's position up to which the screen shows the typing
    bool byTyping = false;       // the typing shown is the last thing on the screen
    bool lineAnswered = false;   // an answer came from the typed line being read
    int count = 0;               // the count taken, to know the last element
    std::string_view head{};     // the prompt being asked: head, then for an element i and tail
    int i = countIndex;
    std::string_view tail{};
};

Dialog dialog;

// The prompts go straight into standard output's buffer: the sentry that each of std::cout's own
// members builds costs more than their text, which bench/run's dialog gates measure. A failed
// write marks std::cout bad, as its members would.
void put(std::string_view text)
{
    const auto size = static_cast<std::streamsize>(text.size());
    if (std::cout.good() && std::cout.rdbuf()->sputn(text.data(), size) != size) {
        std::cout.setstate(std::ios::badbit);
    }
}

// Returns false if a write failed, now or before.
bool flushOutput()
{
    if (std::cout.good() && std::cout.rdbuf()->pubsync() != 0) {
        std::cout.setstate(std::ios::badbit);
    }
    return std::cout.good();
}

// Ends the screen line that the cursor stands in: on standard error if that shows on the screen,
// so that standard output keeps only the dialog's texts, else on standard output if that does.
void endScreenLine()
{
    if (dialog.streams.showsErrors) {
        std::cerr.put('\n');
    } else if (dialog.streams.showsPrompts) {
        std::cout.put('\n');
    } else {
        return;
    }
    dialog.at = Place::lineStart;
    dialog.byTyping = false;
}

// Looks at the typing that has reached the screen; if it is the last thing there, the cursor stands
// after it. At a POSIX terminal, if readAhead is set, it first reads what has arrived of the typed
// line being read, to see whether that line has a line end. Before anything was read it does so
// only if standard output shows on the terminal: otherwise a failed first write would end the
// program with a line taken from the shell.
void lookAtTyping(bool readAhead)
{
    if (!dialog.streams.atTerminal) {
        return;
    }
    Reader& input = *dialog.input;
    const bool readsAhead =
        readAhead && (input.lastRead() != Reader::end || dialog.streams.showsPrompts);
    long waiting = readsAhead ? input.readLineAhead() : input.waiting();
    // Typing that Ctrl-D handed over, or that arrived with no line end after stty -icanon, may
    // end in a word that could still grow into a number: a text written now would stand between
    // two parts of one answer. So the program waits for the word's end, having written first what
    // was due before that typing came.
    for (; readsAhead && waiting == 0 && input.endsInOpenWord(); waiting = input.readLineAhead()) {
        std::cout.flush();
        if (!input.readMore()) {
            break;
        }
    }
    const std::int64_t arrived = input.position() + input.held() + waiting;
    // Typing that the terminal does not echo leaves the cursor where it was.
    if (arrived > dialog.shown) {
        dialog.shown = arrived;
        dialog.byTyping = dialog.byTyping || input.echoes();
    }
    if (dialog.byTyping) {
        // Lines typed ahead beyond those read are taken to end with a line end, as they nearly
        // always do; only reading them would tell.
        const bool lineEnded =
            dialog.streams.windowsConsole || waiting > 0 || isLineEnd(input.lastRead());
        dialog.at = lineEnded ? Place::lineStart : Place::afterTyping;
    }
    // A Windows console shows Ctrl-Z typed at a line's start on a line of its own.
    const int last = input.lastRead();
    if (dialog.streams.windowsConsole && input.ended() && input.error() == 0 &&
        (last == Reader::end || isLineEnd(last))) {
        dialog.at = Place::lineStart;
    }
}

// Writes an error line in one write, with the line end before it if the line must start a screen
// line of its own. After a refusal it reads ahead, since the dialog goes on reading. If the line
// ends the dialog and error lines go elsewhere, it ends the screen line of the prompts, so that the
// shell's prompt starts a line of its own.
void writeLine(const ErrorText& line, bool refusal, bool ending)
{
    lookAtTyping(refusal);
    // Where standard input is no terminal, an error line still follows the prompts on the screen
    // that shows both.
    const bool onScreen = dialog.streams.showsErrors || dialog.streams.outputsShareScreen;
    const bool withinLine = onScreen && dialog.at != Place::lineStart && !errorCursorAtLineStart();
    const std::size_t from = withinLine ? 0 : 1;
    // std::cerr is unit-buffered: each output to it is flushed at once, so this is one write.
    std::cerr.write(line.text.data() + from, static_cast<std::streamsize>(line.length - from));
    if (onScreen) {
        dialog.at = Place::lineStart;
        dialog.byTyping = false;
    } else if (ending && dialog.streams.showsPrompts && dialog.at != Place::lineStart) {
        endScreenLine();
    }
}

// Writes the line "PROGRAM: nr elem..." or "PROGRAM: v[i]..." about answer i: a refusal, or else
// the line that ends the dialog.
template <typename... Parts> void writeAnswerLine(int i, bool refusal, Parts... parts)
{
    ErrorText line;
    if (i == countIndex) {
        formLine(line, dialog.program, "nr elem", parts...);
    } else {
        formLine(line, dialog.program, "v[", i, "]", parts...);
    }
    writeLine(line, refusal, !refusal);
}

// Readies the screen for a text of the program's: ends the screen line if Ctrl-D left typing there
// with no line end, or if the text is a prompt asked again and the cursor stands within a line.
// Then, if the screen shows the text, the cursor stands after it.
void startText(bool again)
{
    lookAtTyping(true);
    if (dialog.streams.showsPrompts &&
        (dialog.at == Place::afterTyping || (again && dialog.at != Place::lineStart))) {
        endScreenLine();
    }
    if (dialog.streams.showsPrompts || dialog.streams.outputsShareScreen) {
        dialog.at = Place::afterText;
        dialog.byTyping = false;
    }
}

// Puts the prompt being asked into standard output's buffer.
void putPrompt()
{
    put(dialog.head);
    if (dialog.i != countIndex) {
        std::array<char, 11> digits{}; // "2147483647"
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), dialog.i).ptr;
        put(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
        put(dialog.tail);
    }
}

// After Ctrl-Z and fg the terminal has dropped the line being typed and the shell has written its
// job line: the question goes again on a line of its own, with what was read of its answer.
void askAgainIfContinued()
{
    if (takeContinued() && dialog.streams.showsPrompts) {
        putPrompt();
        put(dialog.input->readSince(dialog.shown));
        (void)flushOutput();
    }
}

void writeRefusal(const Scanned& scanned, int i, int capacity)
{
    if (scanned.kind == Scan::notNumber) {
        writeAnswerLine(i, true, ": not an integer: \"", scanned.token, "\"");
    } else if (i == countIndex) {
        writeAnswerLine(i, true, " must be from 1 to ", capacity, ", got ", scanned);
    } else {
        writeAnswerLine(i, true, ": out of range (-2147483648 to 2147483647)");
    }
}

// Asks answer i with its prompt until the answer is taken, or the dialog ends; only at a terminal
// is it asked again.
bool askAnswer(int& result, std::string_view head, int i, std::string_view tail, int capacity)
{
    dialog.head = head;
    dialog.i = i;
    dialog.tail = tail;
    Reader& input = *dialog.input;
    const bool typed = dialog.streams.atTerminal;
    // The numbers that answer i takes: a count from 1 to capacity, or any 32-bit element.
    const std::int64_t least = i == countIndex ? 1 : INT32_MIN;
    const std::int64_t most = i == countIndex ? capacity : INT32_MAX;
    for (bool again = false; typed || !again; again = true) {
        startText(again);
        putPrompt();
        // If the prompt cannot be written, the program ends before it takes any input.
        if (!flushOutput()) {
            warn("write error");
            return false;
        }
        const bool endedBefore = input.ended();
        // The screen showed the typing before the prompt up to dialog.shown: at a POSIX terminal
        // all that has arrived, since it echoes typing as it arrives; at a Windows console what has
        // been read, since it echoes a line when it is read.
        const Scanned scanned =
            scanAnswer(input, typed, dialog.lineAnswered, dialog.shown, i == countIndex);
        const bool taken =
            scanned.kind == Scan::number && scanned.value >= least && scanned.value <= most;
        const bool refused =
            scanned.kind == Scan::notNumber || (scanned.kind == Scan::number && !taken);
        // At a terminal the rest of a refused answer's line goes with it.
        if (typed && refused) {
            dropLine(input, dialog.lineAnswered);
        }
        // A read that failed during this answer is reported once, whatever it cut short.
        if (input.error() != 0 && !endedBefore) {
            // NOLINTNEXTLINE(concurrency-mt-unsafe): one thread
            writeAnswerLine(i, false, ": read error: ", std::strerror(input.error()));
            return false;
        }
        if (taken) {
            result = static_cast<int>(scanned.value);
            return true;
        }
        if (scanned.kind == Scan::emptyLine) {
            continue;
        }
        // Known before the error line, which may read on.
        const bool cutShort = typed && input.ended();
        if (refused) {
            writeRefusal(scanned, i, capacity);
        }
        // The end of input, or at a terminal a refusal that it cut short, ends the dialog.
        if (!refused || cutShort) {
            writeAnswerLine(i, false, ": unexpected end of input");
            return false;
        }
    }
    return false;
}

} // namespace

void startDialog(const char* program, const Streams& streams, Reader& input)
{
    dialog = Dialog{program, streams, &input};
    input.afterSignal = askAgainIfContinued;
}

bool ask(int& l, std::string_view prompt, int capacity)
{
    const bool taken = askAnswer(l, prompt, countIndex, "", capacity);
    dialog.count = l;
    return taken;
}

bool ask(int& element, std::string_view head, int i, std::string_view tail)
{
    const bool taken = askAnswer(element, head, i, tail, 0);
    // After the last element, the echo line comes.
    if (taken && i == dialog.count) {
        startText(false);
    }
    return taken;
}

void warn(std::string_view message)
{
    ErrorText line;
    formLine(line, dialog.program, message);
    writeLine(line, false, false);
}

void endTypedLine()
{
    lookAtTyping(false);
    if (dialog.at == Place::afterTyping) {
        endScreenLine();
    }
}

bool cursorAtLineStart()
{
    return dialog.at == Place::lineStart;
}
