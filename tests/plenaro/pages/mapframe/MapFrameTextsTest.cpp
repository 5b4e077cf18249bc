// The texts the map-frame page reads: target scales split by GBK bytes (with texts that must not
// be read past their end or split inside a character), typed ratios, the map's scale, and leading
// numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "plenaro/pages/mapframe/MapFrameTexts.h"

namespace {

using namespace plenaro::mapframe;

struct TargetCase {
    const char* name;
    std::string text;  // GBK bytes
    double denominator;
};
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

class MapFrameTargetScale : public ::testing::TestWithParam<TargetCase> {};

TEST_P(MapFrameTargetScale, Denominator) {
    const TargetCase& c = GetParam();
    // The text alone in a heap block of its own size, so that a read past its end is an address
    // error under the sanitizer.
    auto exact = std::make_unique<char[]>(c.text.size());
    std::memcpy(exact.get(), c.text.data(), c.text.size());
    EXPECT_DOUBLE_EQ(TargetScaleDenominator(std::string_view(exact.get(), c.text.size())), c.denominator);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapFrameTargetScale,
    ::testing::Values(TargetCase{"Thousands", "1:5千", 5000}, TargetCase{"TenThousands", "1:1万", 10000},
                      TargetCase{"Fraction", "1:2.5万", 25000}, TargetCase{"Million", "1:100万", 1e6},
                      TargetCase{"OtherCharacter", "1:5亿", 1}, TargetCase{"AsciiEnd", "1:5000", 1},
                      TargetCase{"NoNumber", "1:万", 0}, TargetCase{"Empty", "", 1},
                      TargetCase{"ThreeBytes", "1:5", 1}, TargetCase{"OneCharacterOnly", "万", 1},
                      // The last two bytes are a trail byte and a lone lead byte: no whole character.
                      TargetCase{"EndsInALoneLeadByte", std::string("1:5\xCD\xF2\xCD"), 1},
                      // "万" is 0xCD 0xF2; here 0xCD is itself the trail of the character 0xB0 0xCD, so
                      // the last two bytes are not one character and are not read as "万".
                      TargetCase{"LastTwoBytesStraddleCharacters", std::string("1:5\xB0\xCD\xF2"), 1},
                      TargetCase{"PrefixHalfOfACharacter", std::string("1\xB0\xA1\x35\xCD\xF2"), 0}));

struct RatioCase {
    const char* name;
    const char* text;
    Ratio::Error error;
    double a = 0;
    double b = 0;
};
void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.name;
}

class MapFrameRatioText : public ::testing::TestWithParam<RatioCase> {};

TEST_P(MapFrameRatioText, Parse) {
    const RatioCase& c = GetParam();
    Ratio r = ParseRatio(c.text);
    EXPECT_EQ(r.error, c.error);
    if (c.error == Ratio::kNone) {
        EXPECT_DOUBLE_EQ(r.a, c.a);
        EXPECT_DOUBLE_EQ(r.b, c.b);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapFrameRatioText,
    ::testing::Values(
        RatioCase{"Plain", "1:5", Ratio::kNone, 1, 5}, RatioCase{"Reverse", "5:1", Ratio::kNone, 5, 1},
        RatioCase{"Decimal", "1.5:1", Ratio::kNone, 1.5, 1},
        RatioCase{"SecondColonIsText", "2:3:4", Ratio::kNone, 2, 3},
        RatioCase{"BlanksAndTrailingText", " 2 :  3cm", Ratio::kNone, 2, 3},
        RatioCase{"Exponent", "1e2:1", Ratio::kNone, 100, 1},
        RatioCase{"EmptyFirst", ":5", Ratio::kEmptySide}, RatioCase{"EmptySecond", "5:", Ratio::kEmptySide},
        RatioCase{"OnlyColon", ":", Ratio::kEmptySide}, RatioCase{"NoColon", "15", Ratio::kFormat},
        RatioCase{"Empty", "", Ratio::kFormat}, RatioCase{"FullWidthColon", "1：5", Ratio::kFormat},
        RatioCase{"Negative", "-1:5", Ratio::kFormat}, RatioCase{"ZeroSecond", "1:0", Ratio::kFormat},
        RatioCase{"Letters", "a:b", Ratio::kFormat}, RatioCase{"Hexadecimal", "0x10:1", Ratio::kFormat},
        RatioCase{"Infinity", "inf:1", Ratio::kFormat}, RatioCase{"Overflow", "1e999:1", Ratio::kFormat},
        RatioCase{"QuotientOverflows", "1e300:1e-300", Ratio::kFormat},
        RatioCase{"QuotientUnderflows", "1e-300:1e300", Ratio::kFormat}));

TEST(MapFrameScaleText, LeadingIntegerDecidesValidity) {
    struct Row {
        double denominator;
        bool valid;
        const char* text;
    };
    const Row rows[] = {
        {50000, true, "1:50000"},       {12345678, true, "1:1.23457e+07"},   {1.5, true, "1:1.5"},
        {0.5, false, "比例尺不正确！"}, {0, false, "比例尺不正确！"},        {-1000, false, "比例尺不正确！"},
        {NAN, false, "比例尺不正确！"}, {INFINITY, false, "比例尺不正确！"},
    };
    for (const Row& r : rows) {
        MapScale scale = ReadMapScale(r.denominator);
        EXPECT_EQ(scale.valid, r.valid) << r.denominator;
        EXPECT_EQ(scale.text, r.text) << r.denominator;
    }
}

TEST(MapFrameCurrentRatio, RoundsTheLargerFactor) {
    EXPECT_EQ(CurrentRatioText(200, 100, 100, 100), "1:2");
    EXPECT_EQ(CurrentRatioText(100, 50, 200, 100), "2:1");
    EXPECT_EQ(CurrentRatioText(100, 100, 100, 100), "1:1");
    EXPECT_EQ(CurrentRatioText(140, 100, 100, 100), "1:1");
    EXPECT_EQ(CurrentRatioText(100, 100, 300, 300), "3:1");
    EXPECT_EQ(CurrentRatioText(1e12, 1, 1, 1), "1:1000000000000") << "a factor beyond int is written in full";
    EXPECT_EQ(CurrentRatioText(0, 100, 100, 100), "");
    EXPECT_EQ(CurrentRatioText(100, 100, -1, 100), "");
    EXPECT_EQ(CurrentRatioText(NAN, 100, 100, 100), "");
    EXPECT_EQ(CurrentRatioText(1e300, 1, 1e-300, 1), "") << "a factor beyond a double has no text";
    EXPECT_EQ(CurrentRatioText(1e-300, 1e-300, 1e300, 1e300), "");
}

TEST(MapFrameUnits, NamesAndLengths) {
    EXPECT_STREQ(MapUnitName(0), "毫米(mm)");
    EXPECT_STREQ(MapUnitName(2), "米(m)");
    EXPECT_STREQ(MapUnitName(16), "英里(Mile)");
    EXPECT_STREQ(MapUnitName(18), "D.MS");
    EXPECT_STREQ(MapUnitName(19), "未知单位");
    EXPECT_STREQ(MapUnitName(-1), "未知单位");
    EXPECT_EQ(MillimetresPerUnit(6), 254) << "the host's foot";
    EXPECT_EQ(MillimetresPerUnit(16), 1609310) << "the host's mile";
    EXPECT_EQ(MillimetresPerUnit(4), 0) << "degrees have no length";
    EXPECT_EQ(MillimetresPerUnit(99), 0);
}

}  // namespace
