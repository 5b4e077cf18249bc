// A small popup menu (class "#32768"), used by the edit for its right-click menu.
//
// The menu is a top-level WS_POPUP window owned by the top-level of the window it acts for, and
// holds the mouse capture while open. Each item is a child window of class "MenuItem" whose id is
// the message the item sends and whose text is its label with the accelerator ("粘贴(&P)");
// disabled items are disabled windows. To drive it, find the "#32768" top-level, then the item
// whose MenuItemLabel is "粘贴", and click the centre of its window rectangle (mouse down and up):
// the menu closes and sends the item's message to its target. A click outside closes it; Up, Down,
// Enter, Escape and the accelerator letters work while the target forwards its keys.
#pragma once

#include <string>
#include <vector>

#include "platform/win/controls/Control.h"

namespace plat::controls {

inline constexpr const char* kContextMenuClass = "#32768";
inline constexpr const char* kMenuItemClass = "MenuItem";

struct MenuEntry {
    std::string text;  // ANSI label with "&" before the accelerator; empty: a separator
    UINT message = 0;  // sent to the target when chosen
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool enabled = true;
};

class ContextMenu : public Control {
public:
    explicit ContextMenu(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

    // Opens a menu at a screen point for `target`; returns the menu window.
    static HWND open(HWND target, POINT screen, std::vector<MenuEntry> entries);
    HWND target() const { return target_; }
    int hot() const { return hot_; }
    HWND hotItem() const {
        return hot_ >= 0 && hot_ < static_cast<int>(items_.size()) ? items_[hot_] : nullptr;
    }
    const std::vector<MenuEntry>& entries() const { return entries_; }

private:
    void layout(POINT screen);
    int itemAt(POINT client) const;
    void setHot(int index);
    void moveHot(int step);
    void choose(int index);
    void close();
    int accelerator(UINT ch) const;
    void paint(HDC dc, const RECT& client) override;

    HWND target_ = nullptr;
    std::vector<MenuEntry> entries_;
    std::vector<HWND> items_;  // one per entry; null for separators
    int hot_ = -1;
    bool closing_ = false;
};

// An item's label without its accelerator: "粘贴" for "粘贴(&P)", "Open" for "&Open".
std::string MenuItemLabel(HWND item);

}  // namespace plat::controls
