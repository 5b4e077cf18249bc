// The popup list of a combo box ("ComboLBox"): a top-level WS_POPUP window owned by the combo's
// top-level, shown below the combo while it is dropped. It only draws; the combo keeps the items,
// the highlighted row and the scroll position, and handles the mouse (it holds the capture while
// dropped). Automation reads and clicks it through LB_GETCOUNT, LB_GETTEXT, LB_GETTEXTLEN,
// LB_GETCURSEL (the highlighted row), LB_GETTOPINDEX, LB_GETITEMRECT and LB_ITEMFROMPOINT.
#pragma once

#include "platform/win/controls/Control.h"

namespace plat::controls {

inline constexpr const char* kComboListClass = "ComboLBox";

class ComboBox;

class ComboList : public Control {
public:
    explicit ComboList(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

    // A popup at `screen` (its window rectangle) showing the list of `combo`.
    static HWND create(HWND combo, const RECT& screen);

    enum class Hit { None, Item, ScrollUp, ScrollDown };
    struct HitResult {
        Hit hit = Hit::None;
        int index = -1;
    };
    HitResult hitTest(POINT client);
    int visibleRows();
    bool scrolls();  // more items than rows: arrows at the right

private:
    ComboBox* combo() const;
    RECT itemRect(int index);
    RECT scrollArea();
    void paint(HDC dc, const RECT& client) override;

    HWND combo_ = nullptr;
};

}  // namespace plat::controls
