/*
 * Cuts text into words and lines, turns words into numbers and numbers into text, and loads whole
 * files. The splitters return views into the caller's text, which must outlive them. The parsers
 * answer with a bool and require the whole word to be consumed, so "12x" is no number.
 */
#include "TextWords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "DecimalText.h"

namespace farm {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        const size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        // After trailing whitespace start is already at the end, so no empty word is added.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // With no further '\n' this steps past the end and stops the loop. A final '\n' adds no
        // empty line, while "a\n\nb" gives "a", "" and "b".
        start = end + 1;
    }
    return lines;
}

bool ParseInt(std::string_view word, int& value) {
    // from_chars takes '-' but not '+', so a plus is stripped here; "+-5" keeps its plus and
    // fails.
    if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

bool ParseDouble(std::string_view word, double& value) {
    // Exactly representable, so that a mantissa of up to 2^53 times or over one of them is
    // rounded once, as strtod rounds it.
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kMaxDigits = 19, kMaxTen = 22;
    size_t i = 0;
    const bool negative = !word.empty() && word[0] == '-';
    if (!word.empty() && (word[0] == '-' || word[0] == '+')) ++i;
    const auto digit = [&](size_t at) { return at < word.size() && word[at] >= '0' && word[at] <= '9'; };
    uint64_t mantissa = 0;
    int digits = 0, exponent = 0;
    bool any = false;
    const auto take = [&](bool fraction) {
        for (; digit(i); ++i) {
            any = true;
            if (digits < kMaxDigits) {
                mantissa = mantissa * 10 + static_cast<uint64_t>(word[i] - '0');
                // Leading zeros use up none of the 19 digits, which together stay below 10^19 and
                // so fit in 64 bits. "0.35" ends as mantissa 35 and exponent -2, giving 35 / 100.
                if (mantissa) ++digits;
                if (fraction) --exponent;
            } else if (!fraction) {
                ++exponent;  // digits past the 19th are dropped
            }
        }
    };
    take(false);
    if (i < word.size() && word[i] == '.') {
        ++i;
        take(true);
    }
    if (!any) return false;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        size_t at = i + 1;
        const bool below = at < word.size() && word[at] == '-';
        if (at < word.size() && (word[at] == '-' || word[at] == '+')) ++at;
        if (!digit(at)) return false;
        int power = 0;
        // The cap keeps a very long exponent from overflowing int.
        for (; digit(at); ++at) power = std::min(power * 10 + (word[at] - '0'), 100000);
        exponent += below ? -power : power;
        i = at;
    }
    if (i != word.size()) return false;
    double v = static_cast<double>(mantissa);
    if (mantissa != 0) {
        // Powers beyond the table are applied in steps: 1e30 becomes 1 * 1e22 * 1e8.
        for (; exponent > kMaxTen; exponent -= kMaxTen) v *= kTens[kMaxTen];
        for (; exponent < -kMaxTen; exponent += kMaxTen) v /= kTens[kMaxTen];
        v = exponent >= 0 ? v * kTens[exponent] : v / kTens[-exponent];
    }
    // "1e400" reaches infinity and is refused, with value left untouched.
    if (!std::isfinite(v)) return false;
    value = negative ? -v : v;
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    // A file that won't open leaves text as it was; a failed read leaves the part already
    // appended.
    if (!file) return false;
    text.clear();
    char buffer[8192];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, file.get())) text.append(buffer, n);
    return !std::ferror(file.get());
}

std::string FormatNumber(double number) {
    return FormatSignificant(number, 6);
}

}  // namespace farm
