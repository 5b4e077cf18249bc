// How data exchange reads and shows numbers.
//
// A text is a real number only when all of it reads as a decimal floating-point number, with
// blanks allowed before and after, and, when its value is zero, its first non-blank character is
// the digit 0: so "", "-", ".", "-0", ".0", "+0" and "1.5e" are refused, "0", "0.0" and "0e5" are
// read. Hexadecimal texts, infinities and NaNs are refused. A value beyond the range of its type
// (FLT_MAX for a float, DBL_MAX for a double) is refused; a float text whose value is too small
// for a float keeps the nearest float, which may be a denormal or zero.
//
// An integer is decimal digits with an optional sign, blanks allowed around, whose value fits the
// type. Reals are shown as "%.*g" with 6 significant digits for floats and 15 for doubles;
// negative zero is shown as "0", so that every value shown reads back.
#pragma once

#include <string>

namespace afx {

bool ParseDouble(const char* text, double* value);
bool ParseFloat(const char* text, float* value);
// An integer within [minValue, maxValue].
bool ParseSigned(const char* text, long long minValue, long long maxValue, long long* value);
bool ParseUnsigned(const char* text, unsigned long long maxValue, unsigned long long* value);

std::string FormatFloat(float value);
std::string FormatDouble(double value);

}  // namespace afx
