// Numbers written as printf writes them: the same text as snprintf's for every kind of double,
// the halfway cases that printf sends to the even digit included.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "DecimalText.h"

namespace farm {
namespace {

// The star takes the precision from the argument list, so "f" becomes "%.*f" and one helper serves
// both conversions. The largest double has 309 digits before the point; with a sign, a point and
// nine decimals it still fits the buffer easily.
std::string Printf(const char* conversion, int precision, double number) {
    const std::string format = std::string("%.*") + conversion;
    char text[1200];
    std::snprintf(text, sizeof text, format.c_str(), precision, number);
    return text;
}

// Every kind of number the game writes and then some: any bit pattern, plain decimals of every
// size, floats widened, and numbers that sit exactly halfway between two results.
std::vector<double> ManyNumbers() {
    // A fixed seed repeats the same random bits on each run, so a failing number comes up again.
    std::mt19937_64 random(20270103);
    std::vector<double> numbers;
    for (int i = 0; i < 3000; ++i) {
        // Random bits spread over all exponents, where an ordinary distribution would seldom give
        // tiny or huge values. Infinities and NaNs are left out here and checked by literal text
        // in the last test.
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any)) numbers.push_back(any);
    }
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int power = -12; power <= 22; ++power)
        for (int i = 0; i < 60; ++i) numbers.push_back(unit(random) * std::pow(10.0, power));
    std::uniform_real_distribution<float> angle(-720, 720);
    for (int i = 0; i < 500; ++i) numbers.push_back(angle(random));
    // Division by 1024 is exact, and an odd n gives ten decimals ending in 5. So 9 / 1024 =
    // 0.0087890625 is a true tie at nine places and goes to the even 0.008789062.
    for (int n = -2000; n <= 2000; n += 7) numbers.push_back(n / 1024.0);  // halves, eighths, ...
    for (int n = 0; n < 200; ++n) numbers.push_back(n + 0.5);
    // Several of these change length or style as they round: 999.9996 to three places gains a
    // digit, and 0.000099999996 to six digits becomes 0.0001, which is written without an
    // exponent. Each goes in with its negative too.
    for (double n : {0.0,
                     -0.0,
                     1.0,
                     0.1,
                     0.05,
                     0.15,
                     0.25,
                     0.35,
                     0.45,
                     9.5,
                     99.95,
                     999.9996,
                     1e15,
                     4.35,
                     std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::min(),
                     std::numeric_limits<double>::denorm_min(),
                     123456.5,
                     999999.5,
                     0.000099999996})
        numbers.insert(numbers.end(), {n, -n});
    return numbers;
}

TEST(DecimalTextTest, FixedDecimalsAreWhatPrintfWrites) {
    // The message shows the raw bits, since a printed decimal might not identify the exact double
    // that failed.
    for (double number : ManyNumbers())
        for (int decimals = 0; decimals <= 9; ++decimals)
            ASSERT_EQ(FormatFixed(number, decimals), Printf("f", decimals, number))
                << std::bit_cast<uint64_t>(number) << " to " << decimals << " places";
}

TEST(DecimalTextTest, SignificantDigitsAreWhatPrintfWrites) {
    for (double number : ManyNumbers())
        for (int digits : {1, 2, 3, 4, 6, 9, 12, 17})
            ASSERT_EQ(FormatSignificant(number, digits), Printf("g", digits, number))
                << std::bit_cast<uint64_t>(number) << " to " << digits << " digits";
}

TEST(DecimalTextTest, HalfwayGoesToTheEvenDigitAndTheRestAsPrintfHasThem) {
    struct Case {
        double number;
        int decimals;
        const char* fixed;
    };
    // The expected texts are literals, so this test doesn't lean on the platform's snprintf. 0.125
    // and 0.375 are exact in binary and therefore real ties, going to the even 2 and 8. A negative
    // number that rounds to zero keeps its sign.
    for (const Case& c : std::vector<Case>{{0.5, 0, "0"},
                                           {1.5, 0, "2"},
                                           {2.5, 0, "2"},
                                           {0.125, 2, "0.12"},
                                           {0.375, 2, "0.38"},
                                           {0.15, 1, "0.1"},  // a little under 0.15 in binary
                                           {999.9996, 3, "1000.000"},
                                           {-0.0001, 3, "-0.000"},
                                           {-0.0, 1, "-0.0"},
                                           {std::numeric_limits<double>::infinity(), 2, "inf"},
                                           {-std::numeric_limits<double>::infinity(), 2, "-inf"},
                                           {std::numeric_limits<double>::quiet_NaN(), 2, "nan"}})
        EXPECT_EQ(FormatFixed(c.number, c.decimals), c.fixed) << c.number;
    // The style is chosen after rounding: 999999.5 becomes 1000000, whose exponent 6 is no longer
    // below the six digits asked for. At the small end, exponent -4 is still written plainly and
    // -5 is not.
    EXPECT_EQ(FormatSignificant(999999.5, 6), "1e+06");
    EXPECT_EQ(FormatSignificant(0.0001, 6), "0.0001");
    EXPECT_EQ(FormatSignificant(0.00001234, 6), "1.234e-05");
    EXPECT_EQ(FormatSignificant(-0.0, 6), "-0");
}

}  // namespace
}  // namespace farm
