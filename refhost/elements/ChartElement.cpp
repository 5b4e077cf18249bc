/*
 * Adds the chart's origin to its rectangle: origin x 10 moves xmin 5 to 15.
 */
#include "refhost/elements/ChartElement.h"

namespace refhost {

D_RECT ChartElement::extent() {
    D_RECT r = chart_.GetChartRect();
    D_DOT o = chart_.GetOrigin();
    return {o.x + r.xmin, o.y + r.ymin, o.x + r.xmax, o.y + r.ymax};
}

}  // namespace refhost
