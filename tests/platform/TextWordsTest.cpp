// Reading the game's plain-text files without streams: words, lines, whole integers, and
// numbers written as a stream writes them (the messages about a broken file read the same).
#include <gtest/gtest.h>

#include <sstream>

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
