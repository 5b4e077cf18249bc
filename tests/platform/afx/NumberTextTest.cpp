// How data exchange reads and shows numbers: a table of texts and what each reads as.
#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/afx/NumberText.h"

namespace {

struct RealCase {
    const char* text;
    std::optional<double> asDouble;  // nullopt: refused
    std::optional<float> asFloat;
};

// The rule: all of the text reads as a decimal number (blanks around allowed), and a zero value
// starts with the digit 0. Too small for a float reads as the nearest float; too large is refused.
const RealCase kReals[] = {
    {"", std::nullopt, std::nullopt},
    {"   ", std::nullopt, std::nullopt},
    {" 12 ", 12.0, 12.0f},
    {"\t-3.5\t", -3.5, -3.5f},
    {"+2", 2.0, 2.0f},
    {"0", 0.0, 0.0f},
    {"0.0", 0.0, 0.0f},
    {"0e5", 0.0, 0.0f},
    {"  0  ", 0.0, 0.0f},
    {"-0", std::nullopt, std::nullopt},
    {"-0.0", std::nullopt, std::nullopt},
    {"+0", std::nullopt, std::nullopt},
    {".0", std::nullopt, std::nullopt},
    {".", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"-0.", std::nullopt, std::nullopt},
    {"-0.5", -0.5, -0.5f},
    {".5", 0.5, 0.5f},
    {"5.", 5.0, 5.0f},
    {"1e5", 1e5, 1e5f},
    {"1E-3", 1e-3, 1e-3f},
    {"1.5e", std::nullopt, std::nullopt},
    {"1.5e+", std::nullopt, std::nullopt},
    {"12abc", std::nullopt, std::nullopt},
    {"1 2", std::nullopt, std::nullopt},
    {"1,5", std::nullopt, std::nullopt},
    {"0x10", std::nullopt, std::nullopt},
    {"0X1p3", std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt},
    {"-infinity", std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt},
    {"3.40282e+38", 3.40282e38, 3.40282e38f},  // FLT_MAX as shown
    {"3.5e38", 3.5e38, std::nullopt},          // beyond FLT_MAX
    {"1e308", 1e308, std::nullopt},
    {"1e309", std::nullopt, std::nullopt},  // beyond DBL_MAX
    {"-1e309", std::nullopt, std::nullopt},
    {"1.17549e-38", 1.17549e-38, 1.17549e-38f},  // FLT_MIN as shown
    {"1e-45", 1e-45, 1e-45f},                    // a float denormal
    {"1e-50", 1e-50, 0.0f},                      // below the smallest float: the nearest float, zero
    {"1e-400", std::nullopt, std::nullopt},      // reads as zero in double but does not start with 0
    {"０", std::nullopt, std::nullopt},          // a full-width digit is not a digit
};

void PrintTo(const RealCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class RealText : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealText, ReadsAsTheRuleSays) {
    const RealCase& c = GetParam();
    double d = -999;
    bool okDouble = afx::ParseDouble(c.text, &d);
    EXPECT_EQ(okDouble, c.asDouble.has_value()) << "double from \"" << c.text << "\"";
    if (okDouble && c.asDouble) {
        EXPECT_DOUBLE_EQ(d, *c.asDouble);
    }
    if (!okDouble) {
        EXPECT_EQ(d, -999) << "a refused text leaves the value alone";
    }
    float f = -999;
    bool okFloat = afx::ParseFloat(c.text, &f);
    EXPECT_EQ(okFloat, c.asFloat.has_value()) << "float from \"" << c.text << "\"";
    if (okFloat && c.asFloat) {
        EXPECT_FLOAT_EQ(f, *c.asFloat);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RealText, ::testing::ValuesIn(kReals));

TEST(RealText, NegativeZeroOfTypingMinusZeroPointFive) {
    // Typed one character at a time, the first three texts are refused.
    for (const char* text : {"-", "-0", "-0."}) {
        double d;
        EXPECT_FALSE(afx::ParseDouble(text, &d)) << text;
    }
    double d;
    ASSERT_TRUE(afx::ParseDouble("-0.5", &d));
    EXPECT_EQ(d, -0.5);
}

struct IntegerCase {
    const char* text;
    long long lo, hi;
    std::optional<long long> value;
};

const IntegerCase kIntegers[] = {
    {"12", INT_MIN, INT_MAX, 12},
    {" -7 ", INT_MIN, INT_MAX, -7},
    {"+7", INT_MIN, INT_MAX, 7},
    {"-0", INT_MIN, INT_MAX, 0},
    {"", INT_MIN, INT_MAX, std::nullopt},
    {"-", INT_MIN, INT_MAX, std::nullopt},
    {"+-1", INT_MIN, INT_MAX, std::nullopt},
    {"1.0", INT_MIN, INT_MAX, std::nullopt},
    {"1e3", INT_MIN, INT_MAX, std::nullopt},
    {"0x10", INT_MIN, INT_MAX, std::nullopt},
    {"12abc", INT_MIN, INT_MAX, std::nullopt},
    {"2147483647", INT_MIN, INT_MAX, 2147483647},
    {"2147483648", INT_MIN, INT_MAX, std::nullopt},
    {"-2147483649", INT_MIN, INT_MAX, std::nullopt},
    {"32767", SHRT_MIN, SHRT_MAX, 32767},
    {"32768", SHRT_MIN, SHRT_MAX, std::nullopt},  // a short that overflows
    {"-32769", SHRT_MIN, SHRT_MAX, std::nullopt},
    {"99999999999999999999", INT_MIN, INT_MAX, std::nullopt},
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class IntegerText : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerText, ReadsWithinItsType) {
    const IntegerCase& c = GetParam();
    long long v = -999;
    bool ok = afx::ParseSigned(c.text, c.lo, c.hi, &v);
    EXPECT_EQ(ok, c.value.has_value()) << "\"" << c.text << "\"";
    if (ok && c.value) {
        EXPECT_EQ(v, *c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IntegerText, ::testing::ValuesIn(kIntegers));

TEST(UnsignedText, RefusesNegativesAndOverflow) {
    unsigned long long v = 0;
    EXPECT_TRUE(afx::ParseUnsigned(" 4294967295 ", UINT_MAX, &v));
    EXPECT_EQ(v, 4294967295ull);
    EXPECT_FALSE(afx::ParseUnsigned("4294967296", UINT_MAX, &v));
    EXPECT_FALSE(afx::ParseUnsigned("-1", UINT_MAX, &v));
    EXPECT_TRUE(afx::ParseUnsigned("-0", UINT_MAX, &v));
    EXPECT_EQ(v, 0u);
    EXPECT_FALSE(afx::ParseUnsigned("256", 255, &v));
}

TEST(NumberShown, FloatsWithSixDigitsAndDoublesWithFifteen) {
    EXPECT_EQ(afx::FormatFloat(0.2f), "0.2");
    EXPECT_EQ(afx::FormatFloat(10.0f), "10");
    EXPECT_EQ(afx::FormatFloat(45.5f), "45.5");
    EXPECT_EQ(afx::FormatFloat(1.0f / 3), "0.333333");
    EXPECT_EQ(afx::FormatFloat(123456789.0f), "1.23457e+08");
    EXPECT_EQ(afx::FormatFloat(FLT_MAX), "3.40282e+38");
    EXPECT_EQ(afx::FormatFloat(-0.0f), "0");  // "-0" would not read back
    EXPECT_EQ(afx::FormatDouble(-0.0), "0");
    EXPECT_EQ(afx::FormatDouble(0.1), "0.1");
    EXPECT_EQ(afx::FormatDouble(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(afx::FormatDouble(123456789012.5), "123456789012.5");
    EXPECT_EQ(afx::FormatDouble(1e300), "1e+300");
}

TEST(NumberShown, WhatIsShownReadsBack) {
    // A value put into a field and read again without an edit is unchanged (to the digits shown).
    for (float v : {0.2f, 10.0f, 1.0f / 3, FLT_MAX, FLT_MIN, -123.456f}) {
        float back = 0;
        ASSERT_TRUE(afx::ParseFloat(afx::FormatFloat(v).c_str(), &back)) << v;
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-5f) << v;
    }
    // Fifteen digits round the largest doubles up beyond what a double holds: they are shown
    // with all their digits.
    for (double v : {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0), 1e308, DBL_MIN, 1.0 / 3}) {
        double back = 0;
        ASSERT_TRUE(afx::ParseDouble(afx::FormatDouble(v).c_str(), &back)) << v;
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
    }
}

}  // namespace
