#include "screen.hpp"

#include "console.hpp"

#include <algorithm>
#include <iostream>

void endScreenLine(Dialog& dialog)
{
    if (dialog.streams.showsErrors) {
        std::cerr.put('\n');
        std::cerr.flush();
    } else {
        std::cout.put('\n');
    }
    dialog.cursor.atLineStart = true;
}

void endCutLine(Dialog& dialog)
{
    if (dialog.cursor.cutShort && dialog.streams.showsPrompts && !dialog.cursor.atLineStart) {
        endScreenLine(dialog);
    }
    dialog.cursor.cutShort = false;
}

void noteWritten(Dialog& dialog)
{
    if (dialog.streams.showsPrompts) {
        dialog.cursor.atLineStart = false;
    }
}

void noteEndOfInput(Dialog& dialog)
{
    // A Windows console has echoed the line of its Ctrl-Z whole, Enter included.
    if (dialog.streams.echoesWhenRead) {
        dialog.cursor.atLineStart = true;
    } else if (dialog.cursor.typedLineOpen) {
        dialog.cursor.atLineStart = false;
        dialog.cursor.cutShort = true;
    }
}

ErrorLine startErrorLine(const Dialog& dialog)
{
    return startLine(dialog.program, dialog.streams.showsErrors && !dialog.cursor.atLineStart);
}

void writeErrorLine(const ErrorLine& line, Dialog& dialog)
{
    writeLine(line);
    if (dialog.streams.showsErrors) {
        dialog.cursor.atLineStart = true;
    }
}

Echo echoedBeforePrompt(const Dialog& dialog)
{
    Echo echo;
    if (dialog.streams.echoesWhenRead) {
        echo.toLineEnd = dialog.cursor.lineHasAnswer;
    } else if (dialog.streams.atTerminal && std::cin.good()) {
        const std::streamsize buffered = std::max<std::streamsize>(std::cin.rdbuf()->in_avail(), 0);
        echo.ahead = static_cast<long>(buffered) + typedAhead();
    }
    return echo;
}
