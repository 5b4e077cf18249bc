#include "platform/afx/NumberText.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <locale.h>

namespace afx {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without the blanks around it: [begin, end).
bool Trim(const char* text, const char** begin, const char** end) {
    if (!text) return false;
    const char* b = text;
    while (IsBlank(*b))
        ++b;
    const char* e = b + std::strlen(b);
    while (e > b && IsBlank(e[-1]))
        --e;
    *begin = b;
    *end = e;
    return b < e;
}

}  // namespace

bool ParseDouble(const char* text, double* value) {
    const char *b, *e;
    if (!Trim(text, &b, &e)) return false;
    const char* digits = b;
    bool negative = false;
    if (*digits == '+' || *digits == '-') negative = *digits++ == '-';
    // Only decimal forms: a digit or a point first (this also refuses "0x..", "inf" and "nan").
    if (digits == e || !(IsDigit(*digits) || *digits == '.')) return false;
    if (digits[0] == '0' && digits + 1 < e && (digits[1] == 'x' || digits[1] == 'X')) return false;
    // strtod in the C locale: the decimal point is '.', whatever locale the program set.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    char* stop = nullptr;
    errno = 0;
    double v = strtod_l(digits, &stop, cLocale);
    if (stop != e) return false;
    if (errno == ERANGE && std::fabs(v) > 1)
        return false;  // too large; too small reads as zero or a denormal
    if (!std::isfinite(v)) return false;
    if (v == 0 && *b != '0') return false;
    *value = negative ? -v : v;
    return true;
}

bool ParseFloat(const char* text, float* value) {
    double d = 0;
    if (!ParseDouble(text, &d)) return false;
    if (d > FLT_MAX || d < -FLT_MAX) return false;
    *value = static_cast<float>(d);
    return true;
}

bool ParseSigned(const char* text, long long minValue, long long maxValue, long long* value) {
    const char *b, *e;
    if (!Trim(text, &b, &e)) return false;
    const char* digits = b;
    if (*digits == '+') ++digits;  // from_chars reads a minus sign itself
    if (digits == e || !(IsDigit(*digits) || (*digits == '-' && digits == b))) return false;
    long long v = 0;
    auto [ptr, ec] = std::from_chars(digits, e, v, 10);
    if (ec != std::errc() || ptr != e) return false;
    if (v < minValue || v > maxValue) return false;
    *value = v;
    return true;
}

bool ParseUnsigned(const char* text, unsigned long long maxValue, unsigned long long* value) {
    const char *b, *e;
    if (!Trim(text, &b, &e)) return false;
    const char* digits = b;
    bool negative = false;
    if (*digits == '+' || *digits == '-') negative = *digits++ == '-';
    if (digits == e || !IsDigit(*digits)) return false;
    unsigned long long v = 0;
    auto [ptr, ec] = std::from_chars(digits, e, v, 10);
    if (ec != std::errc() || ptr != e) return false;
    if (negative && v != 0) return false;  // "-0" is zero; any other negative does not fit
    if (v > maxValue) return false;
    *value = v;
    return true;
}

// Negative zero is shown as "0": "-0" would not read back, and the field could not be left.
std::string FormatFloat(float value) {
    if (value == 0) value = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", FLT_DIG, static_cast<double>(value));
    return buffer;
}

std::string FormatDouble(double value) {
    if (value == 0) value = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", DBL_DIG, value);
    // The largest doubles round up beyond the range at fifteen digits; all seventeen read back.
    if (double back = 0; std::isfinite(value) && !ParseDouble(buffer, &back))
        std::snprintf(buffer, sizeof buffer, "%.*g", DBL_DECIMAL_DIG, value);
    return buffer;
}

}  // namespace afx
