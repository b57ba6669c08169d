// Reading the game's plain-text files without streams: words, lines, whole integers, and
// numbers written as a stream writes them (the messages about a broken file read the same).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "TextWords.h"

namespace farm {
namespace {

using Words = std::vector<std::string_view>;

TEST(TextWordsTest, WordsAreRunsBetweenSpacesTabsAndLineEnds) {
    EXPECT_EQ(SplitWords("  atlas\t1  10\r\n"), (Words{"atlas", "1", "10"}));
    EXPECT_EQ(SplitWords(""), Words{});
    EXPECT_EQ(SplitWords(" \t\r "), Words{});
    EXPECT_EQ(SplitLines("a\n\nb c\r\nlast"), (Words{"a", "", "b c\r", "last"}));
    EXPECT_EQ(SplitLines("a\n"), Words{"a"});
}

TEST(TextWordsTest, AnIntegerIsTheWholeWord) {
    struct Case {
        const char* word;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"12", true, 12},    {"-5", true, -5},          {"+7", true, 7}, {"0", true, 0},
        {"12abc", false, 0}, {"1.5", false, 0},         {"", false, 0},  {"+", false, 0},
        {"+-3", false, 0},   {"99999999999", false, 0}, {"x", false, 0},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(ParseInt(c.word, value), c.ok) << c.word;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.word;
        }
    }
}

// The recipes' and the settings' numbers read as the C library reads them, to the bit; what it
// would not read whole, or reads as infinite or as not a number, is no number.
TEST(TextWordsTest, ADecimalNumberIsReadAsTheCLibraryReadsIt) {
    // Up to 19 significant digits and powers of ten within 22 of them: the same double.
    for (const char* word : {"0",
                             "-0",
                             "+2",
                             "440",
                             "0.35",
                             ".5",
                             "3.",
                             "-2.25",
                             "1e-3",
                             "2E+2",
                             "7e0",
                             "0.1",
                             "0.3",
                             "0.7",
                             "1.005",
                             "19.99",
                             "0.0001",
                             "1234.5678",
                             "0.000030517578125",
                             "123456789012345678",
                             "9007199254740993",
                             "1e22",
                             "00012.50",
                             "86400.000000"}) {
        double value = -1;
        ASSERT_TRUE(ParseDouble(word, value)) << word;
        EXPECT_EQ(value, std::strtod(word, nullptr)) << word;
    }
    // Beyond that, numbers no file of the game holds: close to it.
    for (const char* word : {"3.14159265358979323846", "4.35e-22", "1e-30", "1.7e308", "2.5e-300"}) {
        double value = -1;
        ASSERT_TRUE(ParseDouble(word, value)) << word;
        const double expected = std::strtod(word, nullptr);
        EXPECT_NEAR(value, expected, std::abs(expected) * 1e-15) << word;
    }
    for (const char* word : {"", "-", "+", ".", "e5", "1e", "1e+", "1.2.3", "12abc", " 1", "1 ", "--1", "+-1",
                             "inf", "nan", "0x10", "1e400", "-1e400"}) {
        double value = 7;
        EXPECT_FALSE(ParseDouble(word, value)) << word;
        EXPECT_EQ(value, 7) << word;
    }
}

TEST(TextWordsTest, NumbersReadAsAStreamWritesThem) {
    for (double n : {0.0, 1.0, 10.0, 0.0001, 20000.0, 1.23456789, 1e7, -0.5}) {
        std::ostringstream stream;
        stream << n;
        EXPECT_EQ(FormatNumber(n), stream.str());
    }
}

TEST(TextWordsTest, AFileThatIsNotThereIsNotRead) {
    std::string text = "left alone";
    EXPECT_FALSE(ReadWholeFile("/no/such/file.txt", text));
}

}  // namespace
}  // namespace farm
