#pragma once

#include "context.hpp"
#include "scanner.hpp"
#include "screen.hpp"

// A running dialog: its context, and the state that each module keeps between answers. The
// state is the dialog's, not global, so that tests can run several dialogs at once.
struct Dialog : Context {
    Cursor cursor;       // the screen's
    TypedLine typedLine; // the scanner's
    int count = 0;       // the asking's: the count taken last, so that the last element is known
};
