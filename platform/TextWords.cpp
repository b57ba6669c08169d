/*
 * Splits text into views, parses and formats numbers, and reads files through C stdio. The split
 * functions copy no characters, so the text passed in must outlive the views they return.
 */
#include "TextWords.h"

#include <charconv>
#include <cstdio>
#include <memory>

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
        // Steps past the '\n', so a final one adds no empty line: "a\n" gives one line, "a\n\n"
        // two.
        start = end + 1;
    }
    return lines;
}

bool ParseInt(std::string_view word, int& value) {
    // from_chars accepts '-' but not '+', so a plus is dropped here; "+-5" keeps its plus and
    // fails.
    if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The value may be written even on failure: "12x" sets 12 and returns false.
    return error == std::errc() && end == word.data() + word.size();
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return false;
    text.clear();
    char buffer[8192];
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, file.get())) text.append(buffer, n);
    // fread returns 0 both at the end and on an error; after an error, text keeps what was read.
    return !std::ferror(file.get());
}

std::string FormatNumber(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

}  // namespace farm
