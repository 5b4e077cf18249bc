/*
 * Derives the bar's page rectangle afresh from template and body, rightwards and upwards from the
 * origin.
 */
#include "refhost/elements/ScaleBarElement.h"

#include <algorithm>
#include <cmath>

namespace refhost {

D_RECT ScaleBarElement::extent() {
    double length = 0;
    double perUnit = CDrs_ScaleBar::MillimetresPerUnit(body_.m_unit);
    // Four ticks of 1 unit, at 1,000,000 mm per unit and map scale 100,000, give 40 mm; without
    // scale or ticks the length stays 0.
    if (body_.m_mapScale > 0 && tmpl_.m_tickCount > 0)
        length = tmpl_.m_tickCount * body_.m_unitDistance * perUnit / body_.m_mapScale;
    if (!std::isfinite(length) || length < 0) length = 0;
    double height = tmpl_.m_barHeight + std::max(tmpl_.m_tickHeight, tmpl_.m_subTickHeight) +
                    body_.m_valueToBar + body_.m_valueHeight;
    if (!std::isfinite(height) || height < 0) height = 0;
    return {origin_.x, origin_.y, origin_.x + length, origin_.y + height};
}

}  // namespace refhost
