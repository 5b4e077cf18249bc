// The toolbar ("ToolbarWindow32"): a row of flat image buttons and separators, left to right. A
// click on an enabled button sends WM_COMMAND (its command, BN_CLICKED) to the parent. Images come
// from image lists for the normal, hot (under the mouse) and disabled states; without a disabled
// list a disabled button shows its normal image greyed. The toolbar owns every list it is given
// and destroys it when it is replaced or the toolbar goes, so TB_SET*IMAGELIST answers 0.
//
//   event                            result                                 notifications
//   mouse over an enabled button     hot: raised frame, hot image           TBN_HOTITEMCHANGE
//   mouse off the toolbar            not hot (checked every 100 ms)         TBN_HOTITEMCHANGE
//   press on an enabled button       pressed: sunken frame, capture         -
//   release over the same button     the button acts                        WM_COMMAND
//   release elsewhere, capture lost  released only                          -
//
// With TBSTYLE_TOOLTIPS the toolbar has a tooltip with a tool for each button (its command as the
// tool id, text asked for); the toolbar relays its mouse messages to it and hands the tooltip's
// text requests (TTN_NEEDTEXT) to its parent.
#pragma once

#include <vector>

#include "platform/win/controls/Control.h"

namespace plat::controls {

inline constexpr char kToolbarClass[] = "ToolbarWindow32";

class Toolbar : public Control {
public:
    explicit Toolbar(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

    // The room around the buttons, so the toolbar's natural height is the button height + 2 * this.
    static constexpr int kMargin = 1;

private:
    enum ImageSlot { kNormal, kHot, kDisabled, kSlots };

    int count() const { return static_cast<int>(buttons_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    int indexOf(int command) const;
    bool usable(int index) const;  // an enabled, visible button (not a separator)
    RECT buttonRect(int index) const;
    int hitTest(POINT p) const;

    LRESULT addButtons(int n, const TBBUTTON* buttons);
    LRESULT deleteButton(int index);
    LRESULT getButton(int index, TBBUTTON* out) const;
    LRESULT setState(int command, BYTE state);
    LRESULT changeState(int command, BYTE bit, bool on);
    LRESULT setImageList(ImageSlot slot, HIMAGELIST list);
    void buttonsChanged();  // tooltip tools and painting after the buttons moved

    void onMouseMove(POINT p);
    void onMouseDown(POINT p);
    void onMouseUp(POINT p);
    void setHot(int index, DWORD flags);
    void checkLeave();
    void relayToTooltip(UINT msg, WPARAM wp, LPARAM lp);

    void paint(HDC dc, const RECT& client) override;
    void drawImage(HDC dc, int index, const RECT& r);

    std::vector<TBBUTTON> buttons_;
    SIZE buttonSize_{23, 22};
    SIZE bitmapSize_{16, 15};
    HIMAGELIST images_[kSlots] = {};
    HWND tooltip_ = nullptr;
    std::vector<int> toolIds_;  // the tools this toolbar gave its tooltip
    int hot_ = -1;
    int pressed_ = -1;        // the button a press went down on, while the mouse is held
    bool pressedIn_ = false;  // the mouse is over the pressed button
};

}  // namespace plat::controls
