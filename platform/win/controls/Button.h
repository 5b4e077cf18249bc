// The button control ("Button"): push and default push buttons, owner-drawn buttons (drawn by the
// parent through WM_DRAWITEM), check boxes, radio buttons and group boxes.
//
//   event                      state                                   notification
//   mouse down                 pressed: capture, focus, pushed look     -
//   mouse move while pressed   pushed look only while over the button   -
//   mouse up over the button   released, then the button acts           BN_CLICKED
//   mouse up elsewhere         released                                 -
//   Space down, Space up       pushed look, then the button acts        BN_CLICKED on the up
//   BM_CLICK                   the button acts                          BN_CLICKED
//   capture lost               released                                 -
//
// Acting: an automatic check box toggles, an automatic radio button checks itself and unchecks
// the other automatic radio buttons of its group (the siblings from the nearest WS_GROUP at or
// before it up to the next WS_GROUP); other kinds only notify. Group boxes never act.
#pragma once

#include "platform/win/controls/Control.h"

namespace plat::controls {

class Button : public Control {
public:
    explicit Button(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    enum class Kind { Push, Check, Radio, Group, OwnerDraw };
    Kind kind() const;
    DWORD type() const { return style() & BS_TYPEMASK; }

    void onMouseDown();
    void onMouseMove(POINT p);
    void onMouseUp(POINT p);
    void onKey(UINT vk, bool down);
    void release();
    void act();
    void uncheckGroupSiblings();
    void setCheck(UINT check);
    void setPushed(bool pushed);
    LRESULT dialogCode(const MSG* msg) override;
    void paint(HDC dc, const RECT& client) override;
    UINT colourQuery() const override;
    void mixLook(Hash64& look) const override;
    void drawOwnerDrawn(HDC dc, const RECT& client);

    UINT check_ = BST_UNCHECKED;
    bool pushed_ = false;    // drawn pushed in
    bool tracking_ = false;  // the mouse pressed it and has not let go
    bool spaceDown_ = false;
};

}  // namespace plat::controls
