// TextWords: reading the game's own plain-text files (the atlas index, the sound recipes)
// without the C++ streams, whose locale machinery would be a tenth of the web build's code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace farm {

// The runs of characters between spaces, tabs and line ends.
std::vector<std::string_view> SplitWords(std::string_view text);
// The lines of `text`, without their line ends ('\n', and a '\r' before it stays part of the line).
std::vector<std::string_view> SplitLines(std::string_view text);
// The whole word as a decimal integer, with an optional sign; false for anything else.
bool ParseInt(std::string_view word, int& value);
// The whole word as a finite decimal number ("-2", "0.35", ".5", "3.", "1e-3"), read as strtod
// reads it (in the C locale) for any word of up to 19 significant digits with a power of ten
// within 22 of them, and close to it beyond; false for anything else (strtod's
// "inf", "nan" and hexadecimal forms included). Without strtod, whose exact long-double
// arithmetic would be a fortieth of the web build's code.
bool ParseDouble(std::string_view word, double& value);
// The file's bytes; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& text);
// The number as a stream writes it by default: at most 6 significant digits, no trailing zeros.
std::string FormatNumber(double number);

}  // namespace farm
