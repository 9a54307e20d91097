#include "dialog_fuzz.hpp"

#include <algorithm>
#include <climits>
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

// Takes text at s[p] if it is there.
bool take(std::string_view s, std::size_t& p, std::string_view text)
{
    if (s.substr(p, text.size()) != text) {
        return false;
    }
    p += text.size();
    return true;
}

// Takes an integer in plain decimal at s[p]: an optional minus sign, no leading zeros, no "-0".
bool number(std::string_view s, std::size_t& p, long long& x)
{
    const bool negative = take(s, p, "-");
    const std::size_t start = p;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9' && p - start < 12) {
        p++;
    }
    const std::string_view digits = s.substr(start, p - start);
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0') || (negative && digits == "0")) {
        return false;
    }
    x = std::stoll(std::string(digits));
    x = negative ? -x : x;
    return x >= INT_MIN && x <= INT_MAX;
}

// One complete dialog at out[p]: the prompts counted from 1, the echo line, the right maximum.
bool completeDialog(std::string_view out, std::size_t& p, int capacity)
{
    if (!take(out, p, "nr elem = ")) {
        return false;
    }
    long long n = 0;
    while (take(out, p, "v[")) {
        long long k = 0;
        if (!number(out, p, k) || k != n + 1 || !take(out, p, "] = ")) {
            return false;
        }
        n++;
    }
    if (n < 1 || n > capacity || !take(out, p, "vector is ")) {
        return false;
    }
    long long max = LLONG_MIN;
    for (long long i = 0; i < n; i++) {
        long long x = 0;
        if (!number(out, p, x) || !take(out, p, " ")) {
            return false;
        }
        max = std::max(max, x);
    }
    long long m = 0;
    return take(out, p, "\nMax is ") && number(out, p, m) && m == max;
}

const std::regex
    errorLine(R"(([a-z]+): (nr elem must be from 1 to [0-9]+, got -?[0-9]+|)"
              R"((nr elem|v\[[0-9]+\]): (unexpected end of input|)"
              R"(not an integer: "[ -~]+"|out of range \(-2147483648 to 2147483647\)))\n)");

} // namespace

void fuzzDialog(const std::uint8_t* data,
                std::size_t size,
                int (*program)(Input&),
                const char* name,
                int runs,
                int capacity)
{
    // The fuzzer's bytes are text to the program; nothing else reads them as characters.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size)); // NOLINT
    std::ostringstream out;
    std::ostringstream err;
    std::streambuf* oldIn = std::cin.rdbuf(in.rdbuf());
    std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
    Input s = Input::file;
    const int status = program(s);
    std::cin.rdbuf(oldIn);
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    // The next input is a new one: what this run's dialog left of the streams' states goes.
    std::cin.clear();
    std::cout.clear();

    const std::string o = out.str();
    const std::string e = err.str();
    if (status == 0) {
        std::size_t p = 0;
        for (int r = 0; r < runs; r++) {
            if (!completeDialog(o, p, capacity)) {
                broken("status 0 without complete dialogs", o, e, status);
            }
        }
        if (p != o.size()) {
            broken("more output after the last dialog", o, e, status);
        }
        if (!e.empty()) {
            broken("status 0 with standard error", o, e, status);
        }
        return;
    }
    if (status != 1) {
        broken("status neither 0 nor 1", o, e, status);
    }
    std::smatch m;
    if (!std::regex_match(e, m, errorLine) || m[1] != name) {
        broken("not one known error line", o, e, status);
    }
    // Every run before the failing one ended with its maximum; the failing one wrote none.
    std::size_t p = 0;
    int done = 0;
    while (done < runs && completeDialog(o, p, capacity)) {
        done++;
    }
    if (done == runs || o.find("Max is", p) != std::string::npos) {
        broken("a maximum from the run that failed", o, e, status);
    }
}
