/*
 * Projects the half sizes of the box onto the page axes to get the upright rectangle around the
 * turned arrow.
 */
#include "refhost/elements/NorthArrowElement.h"

#include <cmath>
#include <numbers>

namespace refhost {

D_RECT NorthArrowElement::extent() {
    double cx = (box_.xmin + box_.xmax) * 0.5, cy = (box_.ymin + box_.ymax) * 0.5;
    double hw = (box_.xmax - box_.xmin) * 0.5, hh = (box_.ymax - box_.ymin) * 0.5;
    double a = style_.angle * std::numbers::pi / 180.0;
    double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    // A box 10 wide and 20 high, turned 90 degrees, gives ex 10 and ey 5.
    double ex = hw * c + hh * s, ey = hw * s + hh * c;
    return {cx - ex, cy - ey, cx + ex, cy + ey};
}

}  // namespace refhost
