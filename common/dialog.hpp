#pragma once

#include "context.hpp"
#include "scanner.hpp"
#include "screen.hpp"

// A running dialog: its context and the state that each module keeps between answers. The state
// belongs to the dialog rather than to globals, so that tests can run several dialogs at once.
struct Dialog : Context {
    Cursor cursor;       // the screen's
    TypedLine typedLine; // the scanner's
    int count = 0;       // ask's: the last count taken, to know the last element
};
