#include "DecimalText.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace farm {

namespace {

// The exact decimal digits of a finite number of at least 0. A double is m * 2^e with a whole
// m below 2^53: its whole part is a whole number of at most 1024 bits, and its fraction is a
// whole number of k bits over 2^k, whose decimal digits end after k places. Both are kept in
// 32-bit limbs, the lowest first.
class ExactDigits {
public:
    explicit ExactDigits(double number) {
        uint64_t bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        int exponent = static_cast<int>(bits >> 52 & 0x7ff);
        uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
        if (exponent == 0)
            exponent = 1;  // below the smallest normal number, where the leading 1 is not implied
        else
            mantissa |= uint64_t{1} << 52;
        exponent -= 1075;  // number = mantissa * 2^exponent
        if (exponent >= 0) {
            WriteWhole(mantissa, exponent);
            return;
        }
        _fractionBits = -exponent;
        const bool allFraction = _fractionBits >= 64;
        WriteWhole(allFraction ? 0 : mantissa >> _fractionBits, 0);
        const uint64_t fraction = allFraction ? mantissa : mantissa & ((uint64_t{1} << _fractionBits) - 1);
        _fraction.assign(static_cast<size_t>(_fractionBits) / 32 + 2, 0);
        _fraction[0] = static_cast<uint32_t>(fraction);
        _fraction[1] = static_cast<uint32_t>(fraction >> 32);
    }

    // The digits before the point, without leading zeros: none for a number below 1.
    std::string& whole() { return _whole; }

    // The next digit after the point; 0 once they have all been given.
    int NextFractionDigit() {
        if (_fraction.empty()) return 0;
        uint64_t carry = 0;
        for (uint32_t& limb : _fraction) {
            const uint64_t times10 = uint64_t{limb} * 10 + carry;
            limb = static_cast<uint32_t>(times10);
            carry = times10 >> 32;
        }
        // The fraction was below 2^k, so ten times it is below 2^(k + 4): the digit is what
        // now stands at bit k and above.
        const size_t low = static_cast<size_t>(_fractionBits) / 32;
        const int shift = _fractionBits % 32;
        const uint64_t above = (uint64_t{_fraction[low + 1]} << 32 | _fraction[low]) >> shift;
        _fraction[low] &= shift ? (uint32_t{1} << shift) - 1 : 0;
        _fraction[low + 1] = 0;
        return static_cast<int>(above);
    }

    // Whether a digit other than 0 is still to come after the point.
    bool FractionLeft() const {
        for (uint32_t limb : _fraction)
            if (limb) return true;
        return false;
    }

private:
    // The digits of mantissa * 2^shift, nine at a time from the lowest.
    void WriteWhole(uint64_t mantissa, int shift) {
        std::vector<uint32_t> limbs(static_cast<size_t>(shift) / 32 + 3, 0);
        const size_t at = static_cast<size_t>(shift) / 32;
        const int bit = shift % 32;
        limbs[at] = static_cast<uint32_t>(mantissa << bit);
        limbs[at + 1] = static_cast<uint32_t>(mantissa >> (32 - bit));
        if (bit) limbs[at + 2] = static_cast<uint32_t>(mantissa >> (64 - bit));
        std::string reversed;
        size_t top = limbs.size();
        while (top > 0) {
            if (limbs[top - 1] == 0) {
                --top;
                continue;
            }
            uint64_t rest = 0;  // the limbs divided by 10^9, from the highest down
            for (size_t i = top; i-- > 0;) {
                const uint64_t part = rest << 32 | limbs[i];
                limbs[i] = static_cast<uint32_t>(part / 1000000000);
                rest = part % 1000000000;
            }
            for (int d = 0; d < 9; ++d, rest /= 10) reversed += static_cast<char>('0' + rest % 10);
        }
        while (!reversed.empty() && reversed.back() == '0') reversed.pop_back();
        _whole.assign(reversed.rbegin(), reversed.rend());
    }

    std::string _whole;
    std::vector<uint32_t> _fraction;
    int _fractionBits = 0;
};

// Keeps the first `keep` of `digits` (which holds at least one more), rounded as printf rounds:
// to the nearer, and from halfway to the even one; `more` says whether digits other than 0
// follow those given. True when the rounding carried past the first digit, which puts a 1
// in front.
bool RoundTo(std::string& digits, size_t keep, bool more) {
    const char next = digits[keep];
    more = more || digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool odd = keep > 0 && (digits[keep - 1] - '0') % 2 == 1;
    digits.resize(keep);
    if (next < '5' || (next == '5' && !more && !odd)) return false;
    for (size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// The sign and what printf writes for the numbers that have no digits; false for the others.
bool Unwritten(double number, std::string& out) {
    out.clear();
    if (std::signbit(number)) out.push_back('-');
    if (std::isnan(number))
        out.append("nan");
    else if (std::isinf(number))
        out.append("inf");
    else
        return false;
    return true;
}

std::string WithoutTrailingZeros(std::string fraction) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? fraction : "." + fraction;
}

}  // namespace

std::string FormatFixed(double number, int decimals) {
    std::string out;
    if (Unwritten(number, out)) return out;
    ExactDigits exact(std::fabs(number));
    std::string digits = std::move(exact.whole());
    size_t whole = digits.size();
    for (int i = 0; i <= decimals; ++i) digits += static_cast<char>('0' + exact.NextFractionDigit());
    if (RoundTo(digits, whole + static_cast<size_t>(decimals), exact.FractionLeft())) ++whole;
    if (whole)
        out.append(digits, 0, whole);
    else
        out.push_back('0');
    if (decimals > 0) out.append(1, '.').append(digits, whole);
    return out;
}

std::string FormatSignificant(double number, int digitCount) {
    std::string out;
    if (Unwritten(number, out)) return out;
    if (number == 0) return out + "0";
    const size_t significant = static_cast<size_t>(digitCount > 0 ? digitCount : 1);
    ExactDigits exact(std::fabs(number));
    // The significant digits, the first of them at 10^exponent.
    std::string digits = std::move(exact.whole());
    int exponent = static_cast<int>(digits.size()) - 1;
    if (digits.empty()) {
        int digit = 0;
        while ((digit = exact.NextFractionDigit()) == 0) --exponent;
        digits += static_cast<char>('0' + digit);
    }
    while (digits.size() <= significant) digits += static_cast<char>('0' + exact.NextFractionDigit());
    if (RoundTo(digits, significant, exact.FractionLeft())) {
        ++exponent;
        digits.pop_back();
    }
    if (exponent < -4 || exponent >= static_cast<int>(significant)) {
        const int size = exponent < 0 ? -exponent : exponent;
        return out + digits[0] + WithoutTrailingZeros(digits.substr(1)) + (exponent < 0 ? "e-" : "e+") +
               (size < 10 ? "0" : "") + std::to_string(size);
    }
    if (exponent < 0)
        return out + "0" +
               WithoutTrailingZeros(std::string(static_cast<size_t>(-exponent - 1), '0') + digits);
    const size_t whole = static_cast<size_t>(exponent) + 1;
    return out + digits.substr(0, whole) + WithoutTrailingZeros(digits.substr(whole));
}

}  // namespace farm
