// The texts of the map-frame page and the numbers read from them: map units, the ratio shown for a
// frame and its data, ratios typed as "a:b", the map's own scale and target scales such as
// "1:2.5万". All texts are GBK.
#pragma once

#include <string>
#include <string_view>

namespace plenaro::mapframe {

// The name of a map unit code ("米(m)"), or "未知单位" for a code the page does not know.
const char* MapUnitName(int code);
// Millimetres in one unit of a length unit; 0 for angle units and unknown codes.
double MillimetresPerUnit(int code);

// The number a text begins with, read as a decimal floating-point number after optional blanks;
// 0 when it begins with none (infinities, NaNs and hexadecimal texts are not decimal numbers).
// A number too large for a double gives an infinity.
double LeadingNumber(std::string_view text);

// "1:N" when the data is larger than the frame, "N:1" otherwise, N rounded to the nearest
// integer; empty unless all four sizes are above 0 and their ratio is finite.
std::string CurrentRatioText(double dataWidth, double dataHeight, double frameWidth, double frameHeight);

// A ratio "a:b" typed or picked in the ratio combo: frame size : data size. Without an error both
// sides are positive and finite, and so is a / b.
struct Ratio {
    enum Error { kNone, kFormat, kEmptySide } error = kNone;
    double a = 0;
    double b = 0;
};
Ratio ParseRatio(std::string_view text);

// The map's own scale from its denominator: "1:" and the denominator in six significant digits,
// valid when the integer that text begins with is above 0.
struct MapScale {
    bool valid = false;
    std::string text;  // "1:50000", or "比例尺不正确！"
};
MapScale ReadMapScale(double denominator);

// The denominator of a target scale text "1:N千" or "1:N万": N times 1000 or 10000. The unit is the
// text's last character; a text without one of those units, shorter than four bytes, or whose last
// two bytes are not one whole character, has denominator 1.
double TargetScaleDenominator(std::string_view text);

}  // namespace plenaro::mapframe
