/*
 * Hands out the view's own transform and the page object it points to but does not own.
 */
#include "refhost/model/LayoutView.h"

#include "refhost/model/LayoutPage.h"

namespace refhost {

LayoutView::LayoutView(std::string name, const D_RECT* page, LayoutPage* layoutPage)
    : ComObject(name), transform_(name + " transform 2", page), page_(layoutPage) {}

HRESULT LayoutView::GetTransform(LONG number, ICoordTransform** transform) {
    CoordTransform* found = number == 2 && transformAvailable_ ? &transform_ : nullptr;
    // Called even for a wrong number, so that the caller's pointer is set to null before
    // E_INVALIDARG is returned.
    HRESULT hr = HandOut<ICoordTransform>(found, transform);
    return number == 2 ? hr : E_INVALIDARG;
}

HRESULT LayoutView::GetPage(ILayoutPage** page) {
    return HandOut<ILayoutPage>(page_, page);
}

}  // namespace refhost
