/*
 * Has the legend calculate its rectangle anew on every call.
 */
#include "refhost/elements/LegendElement.h"

namespace refhost {

D_RECT LegendElement::extent() {
    D_RECT r;
    legend_.CalRect(r);
    return r;
}

}  // namespace refhost
