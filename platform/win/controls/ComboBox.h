// The combo box ("ComboBox"): a drop-down list (CBS_DROPDOWNLIST, the field shows the selected
// item) or an editable drop-down (CBS_DROPDOWN, a child "Edit" with id 1001 holds the focus and
// the text). The window stays one text row high; the height it was created (or moved) with is the
// height with the list open, which drops as a "ComboLBox" popup below it.
//
//   state   event                                  result                    notifications
//   closed  click, F4, Alt+Down, CB_SHOWDROPDOWN   open, capture the mouse   CBN_DROPDOWN
//   closed  Up / Down                              select previous / next    CBN_SELCHANGE
//   open    mouse over a row, Up / Down            the list highlights it    -
//   open    release on a row, Enter                select it, close          CBN_SELCHANGE (if it changed),
//                                                                            CBN_SELENDOK, CBN_CLOSEUP
//   open    click outside or on the combo,         close unchanged           CBN_SELENDCANCEL, CBN_CLOSEUP
//           Escape, focus lost
//   any     typing in the edit                     selection becomes -1      CBN_EDITUPDATE, CBN_EDITCHANGE
//   any     focus enters / leaves                  combo and edit together   CBN_SETFOCUS / CBN_KILLFOCUS
//
// The open list is a ComboList (ComboList.h): it keeps its highlighted row and scroll position.
//
// CB_SETCURSEL, CB_SELECTSTRING, WM_SETTEXT and the other messages from code never notify.
#pragma once

#include <string>
#include <vector>

#include "platform/win/controls/Control.h"

namespace plat::controls {

class ComboBox : public Control {
public:
    explicit ComboBox(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

    struct Item {
        std::string text;
        LPARAM data = 0;
    };
    // What the drop-down list shows.
    const std::vector<Item>& items() const { return items_; }
    int itemHeight() const { return itemHeight_; }

    // The class procedure of the combo's edit: the combo sees the edit's keys and focus first.
    static LRESULT EditProc(HWND edit, UINT msg, WPARAM wp, LPARAM lp);

private:
    bool editable() const { return (style() & 3) != CBS_DROPDOWNLIST; }
    int count() const { return static_cast<int>(items_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }

    void onCreate(const CREATESTRUCTA* cs);
    void fitHeight();
    void placeEdit();
    RECT buttonRect() const;
    RECT listScreenRect();

    // ---- list contents ----
    LRESULT add(const char* text);
    LRESULT insertAt(int index, const char* text);
    LRESULT remove(int index);
    void reset();
    int find(int after, const char* text, bool exact) const;
    void select(int index);  // current selection and the text it shows; no notification
    void setEditText(const std::string& text);
    LRESULT onSetText(const char* text);

    // ---- dropping ----
    void open();
    void hide();  // closes the popup without notifying
    void commit(int index);
    void cancel(bool tellCancel);
    void onMouse(UINT msg, WPARAM wp, POINT client);
    bool onKey(UINT vk);  // true when the key was the combo's
    void stepSelection(int delta);
    void typeToSelect(UINT ch);

    // ---- focus and the edit ----
    void gainedFocus();
    void lostFocus(HWND to);
    LRESULT onEditCommand(UINT code);
    LRESULT editMessage(UINT msg, WPARAM wp, LPARAM lp);

    LRESULT dialogCode(const MSG* msg) override;
    void paint(HDC dc, const RECT& client) override;

    std::vector<Item> items_;
    int cur_ = -1;
    int lastTop_ = 0;  // the list's first row shown when it closed: CB_GETTOPINDEX while closed
    int itemHeight_ = 16;
    int closedHeight_ = 21;
    int droppedHeight_ = 0;
    bool dropped_ = false;
    bool pressed_ = false;  // drop button drawn pushed while the opening press lasts
    bool hasFocus_ = false;
    bool settingText_ = false;  // the combo sets the edit's text: its notifications are not the user's
    bool fitting_ = false;
    HWND edit_ = nullptr;
    WNDPROC editProc_ = nullptr;
    HWND list_ = nullptr;
};

}  // namespace plat::controls
