// The static control ("Static"): labels (left, centred, right, with word wrap or without, "&"
// prefix underlined), etched, grey, black and white frames, filled rectangles and the sunken
// border. A frame leaves its inside alone, so what a page draws there stays. Without SS_NOTIFY a
// static is transparent to the mouse (its clicks go to the parent); with it a click sends
// STN_CLICKED.
#pragma once

#include "platform/win/controls/Control.h"

namespace plat::controls {

class Static : public Control {
public:
    explicit Static(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    unsigned kind() const { return style() & SS_TYPEMASK; }
    bool isText() const;
    UINT textFormat() const;
    void paint(HDC dc, const RECT& client) override;
    UINT colourQuery() const override;
    LRESULT dialogCode(const MSG* msg) override;
    LRESULT onMouse(UINT msg, WPARAM wp, LPARAM lp);
};

}  // namespace plat::controls
