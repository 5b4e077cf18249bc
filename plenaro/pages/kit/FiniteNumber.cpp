/*
 * Brings computed doubles into the finite range.
 */
#include "plenaro/pages/kit/FiniteNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plenaro {

double HeldFinite(double value) {
    // NaN compares false with both bounds, so the clamp below would not replace it.
    if (std::isnan(value)) return 0;
    constexpr double kMax = std::numeric_limits<double>::max();
    return std::clamp(value, -kMax, kMax);
}

}  // namespace plenaro
