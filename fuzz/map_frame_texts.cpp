// The map-frame page's ratio and scale texts: a ratio read without an error has two positive,
// finite sides and a positive, finite quotient; a target scale never gives NaN; the ratio shown
// for any four sizes is empty or "1:N" or "N:1"; the map's own scale is "1:..." when valid.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "plenaro/pages/mapframe/MapFrameTexts.h"

using namespace plenaro::mapframe;

namespace {

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsRatioText(std::string_view text) {
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    std::string_view left = text.substr(0, colon), right = text.substr(colon + 1);
    return (left == "1" && AllDigits(right)) || (right == "1" && AllDigits(left));
}

}  // namespace

// Input: four doubles (data width and height, frame width and height), a denominator, a unit code,
// then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput in(data, size);
    double sizes[4];
    for (double& s : sizes)
        s = in.take<double>();
    double denominator = in.take<double>();
    int unit = in.take<int>();
    std::string text(in.rest());

    Ratio ratio = ParseRatio(text);
    if (ratio.error == Ratio::kNone &&
        !(ratio.a > 0 && ratio.b > 0 && std::isfinite(ratio.a) && std::isfinite(ratio.b) &&
          ratio.a / ratio.b > 0 && std::isfinite(ratio.a / ratio.b)))
        fuzz::Fail("a ratio read without an error that is not two positive finite sides");
    if (std::isnan(TargetScaleDenominator(text))) fuzz::Fail("a target scale of NaN");
    if (std::isnan(LeadingNumber(text))) fuzz::Fail("a leading number of NaN");

    std::string shown = CurrentRatioText(sizes[0], sizes[1], sizes[2], sizes[3]);
    if (!shown.empty() && !IsRatioText(shown)) fuzz::Fail(("a current ratio shown as " + shown).c_str());

    MapScale scale = ReadMapScale(denominator);
    if (scale.valid && scale.text.rfind("1:", 0) != 0) fuzz::Fail("a valid map scale not shown as 1:...");
    if (!MapUnitName(unit)) fuzz::Fail("a unit without a name");
    if (!(MillimetresPerUnit(unit) >= 0)) fuzz::Fail("a unit of negative length");
    return 0;
}
