// The tab control ("SysTabControl32"): one row of labelled tabs along the top over a raised pane.
// A click on another tab (or Left/Right while focused) asks the parent first with WM_NOTIFY
// TCN_SELCHANGING, whose non-zero answer refuses the change, then selects and sends TCN_SELCHANGE.
// TCM_SETCURSEL selects without asking or telling.
#pragma once

#include <string>
#include <vector>

#include "platform/win/controls/Control.h"

namespace plat::controls {

class TabControl : public Control {
public:
    explicit TabControl(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    struct Item {
        std::string text;
        int image = -1;
        LPARAM param = 0;
        int width = -1;  // measured on demand
    };

    int count() const { return static_cast<int>(items_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    int rowHeight();
    RECT itemRect(int index);
    int hitTest(POINT p);
    void changeTo(int index);  // the user's change: asks, selects, tells
    LRESULT insert(int index, const TCITEMA* item);
    LRESULT remove(int index);
    LRESULT getItem(int index, TCITEMA* item) const;
    LRESULT setItem(int index, const TCITEMA* item);
    void adjust(bool larger, RECT* r);
    void paint(HDC dc, const RECT& client) override;
    LRESULT dialogCode(const MSG* msg) override;

    std::vector<Item> items_;
    int cur_ = -1;
};

}  // namespace plat::controls
