#pragma once

// The console dialog that both programs run: prompt for a count and that many integers, echo them
// on one line, find the largest. Input is read from std::cin's buffer and output goes to std::cout,
// so a caller may point either at another stream buffer.

// Where standard input comes from, as the dialog sees it; the program decides it once and keeps it
// in one variable for all its dialogs.
// - file: a file or a pipe. A number is read as formatted extraction reads it, and the first bad
//   answer ends the dialog.
// - terminal, terminalInLine: a person types. An answer is the whole typed token; a bad one is
//   refused, the rest of its line dropped, and its prompt written again. The dialog keeps track of
//   where the typed line stands (terminal until an answer has been taken from it, terminalInLine
//   after), so that each error line starts a screen line of its own.
enum class Input { file, terminal, terminalInLine };

// Prompts for a count from 1 to c, then for that many integers, and reads them into v[0] to
// v[l - 1]. Standard output is flushed before every read. Reading skips white space, takes an
// optional sign and decimal digits, and leaves the first character after them for the next read.
// Once standard input has ended or failed, it is not asked again. A count outside 1 to c, or a read
// that fails, writes one line "p: ..." to standard error; from a file that ends the dialog, at a
// terminal only the end of input or a failed read does. On that end it returns false, and l and v
// then hold nothing to be used.
bool readVector(int& l, int* v, int c, const char* p, Input& s);

// Writes "vector is ", each of v[0] to v[l - 1] followed by a blank, and a line end, then flushes.
void printVector(int l, const int* v);

// The largest of v[0] to v[l - 1]; l must be at least 1.
int maxim(int l, const int* v);
