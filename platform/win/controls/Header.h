// The header ("SysHeader32") of a list view: the row of column titles along its top. It draws and
// reports the columns of the list view it belongs to, which keeps them; clicks on it do nothing.
#pragma once

#include "platform/win/controls/Control.h"

namespace plat::controls {

class ListView;

class Header : public Control {
public:
    explicit Header(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    ListView* list() const;
    int count() const;
    RECT itemRect(int index) const;
    LRESULT getItem(int index, HDITEMA* item) const;
    void paint(HDC dc, const RECT& client) override;
};

}  // namespace plat::controls
