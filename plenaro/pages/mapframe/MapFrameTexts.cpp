#include "plenaro/pages/mapframe/MapFrameTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "platform/win/Encoding.h"
#include "plenaro/pages/kit/LeadingInteger.h"

namespace plenaro::mapframe {
namespace {

struct MapUnit {
    const char* name;
    double millimetres;  // 0: not a length
};

// Indexed by unit code.
constexpr MapUnit kUnits[] = {
    {"毫米(mm)", 1},
    {"毫米(mm)", 1},
    {"米(m)", 1000},
    {"秒(S)", 0},
    {"度(D)", 0},
    {"度分秒(DSM)", 0},
    // The foot and the mile are not their true lengths (304.8 and 1609344): the host's scale-bar
    // drawing and the documents users have stored use these factors, so the fits do too.
    {"英尺(Foot)", 254},
    {"分(M)", 0},
    {"弧度(Radian)", 0},
    {"梯度(Grad)", 0},
    {"公里(KM)", 1e6},
    {"分米(dm)", 100},
    {"厘米(cm)", 10},
    {"英寸(Inch)", 25.4},
    {"码(Yard)", 914.4},
    {"海里(SeaMile)", 1852000},
    {"英里(Mile)", 1609310},
    {"DM.S", 0},
    {"D.MS", 0},
};

const MapUnit* FindUnit(int code) {
    constexpr int count = static_cast<int>(std::size(kUnits));
    return code >= 0 && code < count ? &kUnits[code] : nullptr;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Rounds a positive value to the nearest integer and shows it without a fraction.
std::string Whole(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(value + 0.5));
    return text;
}

}  // namespace

const char* MapUnitName(int code) {
    const MapUnit* unit = FindUnit(code);
    return unit ? unit->name : "未知单位";
}

double MillimetresPerUnit(int code) {
    const MapUnit* unit = FindUnit(code);
    return unit ? unit->millimetres : 0;
}

double LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            ++digits;
    if (digits == 0) return 0;
    // An exponent counts only when digits follow its mark (and sign).
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    // Only the decimal part is handed on, so "0x10" reads as 0 and "inf" or "nan" as no number.
    std::string number(text.substr(start, i - start));
    return std::strtod(number.c_str(), nullptr);
}

std::string CurrentRatioText(double dataWidth, double dataHeight, double frameWidth, double frameHeight) {
    if (!(dataHeight > 0 && dataWidth > 0 && frameHeight > 0 && frameWidth > 0)) return {};
    double e = std::max(dataWidth / frameWidth, dataHeight / frameHeight);
    // Sizes whose ratio is beyond a double have no ratio to show ("1:inf" would be refused).
    if (!std::isfinite(e) || !std::isfinite(1 / e)) return {};
    return e >= 1 ? "1:" + Whole(e) : Whole(1 / e) + ":1";
}

Ratio ParseRatio(std::string_view text) {
    // ':' is never the second byte of a GBK character, so a byte search finds only real colons.
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {Ratio::kFormat};
    std::string_view first = text.substr(0, colon);
    std::string_view second = text.substr(colon + 1);
    if (first.empty() || second.empty()) return {Ratio::kEmptySide};
    double a = LeadingNumber(first);
    double b = LeadingNumber(second);
    if (b <= 0 || a <= 0 || a / b <= 0) return {Ratio::kFormat};
    // Sides beyond the range of a double would make the frame infinite.
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(a / b)) return {Ratio::kFormat};
    return {Ratio::kNone, a, b};
}

MapScale ReadMapScale(double denominator) {
    char shown[64];
    std::snprintf(shown, sizeof shown, "%g", denominator);
    // The integer of the leading sign and digits: 0.5 gives 0, 1.23457e+07 gives 1.
    long leading = LeadingInteger(shown);
    if (leading > 0) return {true, std::string("1:") + shown};
    return {false, "比例尺不正确！"};
}

double TargetScaleDenominator(std::string_view text) {
    if (text.size() < 4) return 1;
    // Walk the characters from the start: the last two bytes must be one character of their own.
    size_t last = 0;
    while (last + plat::GbkCharLength(text, last) < text.size())
        last += plat::GbkCharLength(text, last);
    if (last != text.size() - 2 || plat::GbkCharLength(text, last) != 2) return 1;
    std::string_view unit = text.substr(last);
    std::string_view number = text.substr(2, text.size() - 4);  // without "1:" and the unit
    if (unit == "千") return LeadingNumber(number) * 1000;
    if (unit == "万") return LeadingNumber(number) * 10000;
    return 1;
}

}  // namespace plenaro::mapframe
