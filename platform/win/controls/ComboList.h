// The drop-down list of a combo box ("ComboLBox"): a top-level WS_POPUP window owned by the
// combo's top-level, shown below the combo while it is dropped and destroyed when it closes. The
// combo keeps the items and the selection and holds the mouse capture; the list keeps the
// highlighted row and the first row shown, and follows what the combo hands it:
//
//   input                          list                                   the combo then
//   mouse over a row, Up / Down,   highlight that row, scrolled into view -
//     Home / End
//   wheel, press on an arrow       scroll (3 rows, 1 row)                 -
//   release on a row               Chosen with that row                   selects it, closes
//   press outside the list (on     Dismissed                              closes unchanged
//     the combo too)
//
// Automation reads and clicks it through LB_GETCOUNT, LB_GETTEXT, LB_GETTEXTLEN, LB_GETCURSEL
// (the highlighted row), LB_GETTOPINDEX, LB_GETITEMRECT and LB_ITEMFROMPOINT.
#pragma once

#include "platform/win/controls/Control.h"

namespace plat::controls {

inline constexpr const char* kComboListClass = "ComboLBox";

class ComboBox;

class ComboList : public Control {
public:
    explicit ComboList(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

    // A popup at `screen` (its window rectangle) showing the list of `combo`, nothing highlighted.
    static HWND create(HWND combo, const RECT& screen);

    int highlighted() const { return hot_; }
    int topIndex() const { return top_; }
    void highlight(int index);  // scrolls it into view; an index out of the list is ignored
    void setTopIndex(int top);
    // Up, Down, Home and End move the highlight; false for other keys.
    bool moveHighlight(UINT vk);
    // The combo's items changed: a row added at `index`, or rows removed.
    void inserted(int index);
    void removed();

    // What a mouse message, in screen coordinates, comes to.
    enum class Outcome { None, Chosen, Dismissed };
    struct MouseResult {
        Outcome outcome = Outcome::None;
        int index = -1;  // the row chosen
    };
    MouseResult trackMouse(UINT msg, WPARAM wp, POINT screen);

private:
    enum class Hit { None, Item, ScrollUp, ScrollDown };
    struct HitResult {
        Hit hit = Hit::None;
        int index = -1;
    };
    HitResult hitTest(POINT client);
    int visibleRows();
    bool scrolls();  // more items than rows: arrows at the right
    ComboBox* combo() const;
    int count() const;
    RECT itemRect(int index);
    RECT scrollArea();
    void paint(HDC dc, const RECT& client) override;

    HWND combo_ = nullptr;
    int hot_ = -1;
    int top_ = 0;
};

}  // namespace plat::controls
