// DecimalText: numbers written in decimal, digit for digit as printf writes them, without printf's
// floating-point formatting (which, with what it brings along, would be a hundredth of the web
// build's code). Exact for every double: the digits come from the number's binary value itself,
// and a number halfway between two results goes to the even one, as printf's does.
#pragma once

#include <string>

namespace farm {

// As printf's "%.<decimals>f" writes it ("-0.250" for -0.25 to 3 places; "inf", "nan").
std::string FormatFixed(double number, int decimals);
// As printf's "%.<digits>g" writes it: `digits` significant digits, without trailing zeros, in
// exponent form ("1.5e+07") below 1e-4 and from 10^digits up.
std::string FormatSignificant(double number, int digits);

}  // namespace farm
