#include "dialog_fuzz.hpp"

#include "program.hpp"
#include "reader.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void
broken(const char* what, const std::string& out, const std::string& err, int status)
{
    std::cerr << "broken promise: " << what << "\nstatus " << status << "\nstdout: " << out
              << "\nstderr: " << err << std::endl;
    std::abort();
}

// Takes text at written[at] if it is there.
bool take(std::string_view written, std::size_t& at, std::string_view text)
{
    if (written.substr(at, text.size()) != text) {
        return false;
    }
    at += text.size();
    return true;
}

// Takes an integer in plain decimal at written[at]: an optional minus sign, no leading zeros, no
// "-0".
bool number(std::string_view written, std::size_t& at, long long& value)
{
    const bool negative = take(written, at, "-");
    const std::size_t start = at;
    while (at < written.size() && written[at] >= '0' && written[at] <= '9' && at - start < 12) {
        at++;
    }
    const std::string_view digits = written.substr(start, at - start);
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0') || (negative && digits == "0")) {
        return false;
    }
    const long long magnitude = std::stoll(std::string(digits));
    value = negative ? -magnitude : magnitude;
    return value >= INT_MIN && value <= INT_MAX;
}

// Takes one or more copies of text at written[at]; counts the copies after the first in again.
bool takeAsked(std::string_view written, std::size_t& at, std::string_view text, int& again)
{
    if (!take(written, at, text)) {
        return false;
    }
    while (take(written, at, text)) {
        again++;
    }
    return true;
}

// One complete dialog at out[at]: the prompts counted from 1, the echo line, the right maximum. At
// a terminal a prompt comes again after each refused answer; those repeats add to again.
bool completeDialog(std::string_view out, std::size_t& at, int capacity, int& again)
{
    if (!takeAsked(out, at, "nr elem = ", again)) {
        return false;
    }
    long long n = 0;
    for (;;) {
        const std::string prompt = "v[" + std::to_string(n + 1) + "] = ";
        if (!takeAsked(out, at, prompt, again)) {
            break;
        }
        n++;
    }
    if (n < 1 || n > capacity || !take(out, at, "vector is ")) {
        return false;
    }
    long long max = LLONG_MIN;
    for (long long i = 0; i < n; i++) {
        long long element = 0;
        if (!number(out, at, element) || !take(out, at, " ")) {
            return false;
        }
        max = std::max(max, element);
    }
    long long reported = 0;
    return take(out, at, "\nMax is ") && number(out, at, reported) && reported == max;
}

const std::regex refusalLine(R"(([a-z]+): (nr elem must be from 1 to [0-9]+, )"
                             R"(got -?[0-9]+(\.\.\.)?|)"
                             R"((nr elem|v\[[0-9]+\]): (not an integer: "[ -~]+"|)"
                             R"(out of range \(-2147483648 to 2147483647\))))");
const std::regex endLine(R"(([a-z]+): (nr elem|v\[[0-9]+\]): unexpected end of input)");

// What standard error holds: lines of a known form, each written by the program called name.
struct Lines {
    int refusals = 0;
    int ends = 0;
    bool known = true; // no other line, no empty line from a file, no unended line
};

// At a terminal an empty line may stand before a line, where the screen needed a line end.
Lines countLines(const std::string& errors, const char* name, bool terminal)
{
    Lines lines;
    for (std::size_t at = 0; at < errors.size();) {
        const std::size_t end = errors.find('\n', at);
        if (end == std::string::npos) {
            lines.known = false;
            return lines;
        }
        const auto from = errors.begin() + static_cast<std::ptrdiff_t>(at);
        const auto to = errors.begin() + static_cast<std::ptrdiff_t>(end);
        std::smatch match;
        if (end == at) {
            lines.known = lines.known && terminal;
        } else if (std::regex_match(from, to, match, refusalLine) && match[1] == name) {
            lines.refusals++;
        } else if (std::regex_match(from, to, match, endLine) && match[1] == name) {
            lines.ends++;
        } else {
            lines.known = false;
        }
        at = end + 1;
    }
    return lines;
}

// The fuzzer's bytes as standard input: at a terminal one line per read, as a terminal brings typed
// lines; from a file a few bytes per read, so that every run of blanks, zeros or digits also
// crosses a read's end.
class FuzzInput : public Source {
public:
    FuzzInput(std::string_view text, bool typed) : rest(text), linePerRead(typed) {}

    std::ptrdiff_t read(char* buffer, std::size_t size) override
    {
        constexpr std::size_t fileRead = 13;
        std::size_t got = std::min({size, fileRead, rest.size()});
        if (linePerRead) {
            const std::size_t lineEnd = rest.find('\n');
            got = std::min(size, lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1);
        }
        std::copy_n(rest.begin(), got, buffer);
        rest.remove_prefix(got);
        return static_cast<std::ptrdiff_t>(got);
    }

private:
    std::string_view rest;
    bool linePerRead;
};

} // namespace

void fuzzDialog(const std::uint8_t* data,
                std::size_t size,
                int (*programMain)(int, char**),
                const char* name,
                int runs,
                int capacity)
{
    // The fuzzer's bytes are text to the program; nothing else reads them as characters.
    std::string_view bytes(reinterpret_cast<const char*>(data), size); // NOLINT
    // Input that starts with "t" is typed at a terminal that shows every stream, the rest comes
    // as from a file.
    Streams streams;
    if (!bytes.empty() && bytes[0] == 't') {
        streams.atTerminal = true;
        streams.showsPrompts = true;
        streams.showsErrors = true;
        bytes.remove_prefix(1);
    }
    FuzzInput fuzzInput(bytes, streams.atTerminal);
    feedProgram(fuzzInput, streams);
    // Before the streams are pointed elsewhere: with libstdc++ the first call sets new buffers.
    std::ios::sync_with_stdio(false);
    std::ostringstream out;
    std::ostringstream err;
    std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int status = programMain(0, nullptr);
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    // The next input is a new one: what this run's dialog left of the stream's state goes.
    std::cout.clear();

    const std::string written = out.str();
    const std::string errors = err.str();
    if (status != 0 && status != 1) {
        broken("status neither 0 nor 1", written, errors, status);
    }
    // Every run before the failing one ended with its maximum; the failing one wrote none.
    std::size_t at = 0;
    int done = 0;
    int again = 0; // prompts written again, after a refused answer or an empty line
    while (done < runs && completeDialog(written, at, capacity, again)) {
        done++;
    }
    if (status == 0 && (done < runs || at != written.size())) {
        broken("status 0 without exactly the complete dialogs", written, errors, status);
    }
    if (status == 1 && (done == runs || written.find("Max is", at) != std::string::npos)) {
        broken("a maximum from the run that failed", written, errors, status);
    }
    if (!streams.atTerminal && again > 0) {
        broken("a prompt asked again from a file", written, errors, status);
    }
    // One line for the end, which status 1 has; from a file nothing else, at a terminal also one
    // for each refused answer, asked again unless the end of input cut it short.
    const Lines lines = countLines(errors, name, streams.atTerminal);
    const bool oneEnd =
        streams.atTerminal ? lines.ends == status : lines.refusals + lines.ends == status;
    if (!lines.known || !oneEnd || lines.refusals > again + status) {
        broken("not one known error line for each refusal and the end", written, errors, status);
    }
}
