/*
 * Shows a popup menu, tracks the highlighted item and sends the chosen entry's message to the
 * target window. Opening stores the entries, then layout sizes the popup and creates one child
 * window per entry that is not a separator. Entries and child handles are parallel lists sharing
 * one index, which is also what the highlight stores. Because the menu captures the mouse, it does
 * the hit testing itself and the children only paint. Clicks, Enter and accelerator letters all
 * end in choose, which closes the menu before it sends the message.
 */
#include "platform/win/controls/ContextMenu.h"

#include <algorithm>
#include <cctype>

#include "platform/screen/Screen.h"
#include "platform/win/controls/FontMetrics.h"
#include "platform/win/controls/Theme.h"

namespace plat::controls {
namespace {

// Margin on all four sides, used by layout to place the items and by paint to place the
// separators, so the two stay aligned.
constexpr int kFrame = 3;

// One item of a menu: draws itself from its menu's state; the menu handles all input.
class MenuItemWindow : public Control {
public:
    explicit MenuItemWindow(HWND hwnd) : Control(hwnd) {}

private:
    void paint(HDC dc, const RECT& client) override {
        auto* menu = ControlOf<ContextMenu>(GetParent(hwnd()));
        // The highlight is looked up in the menu at paint time, so changing it takes only an
        // invalidation of the item.
        bool hot = menu && menu->hotItem() == hwnd();
        Window* w = window();
        theme::MenuItem(dc, client, w ? w->text : "", hot, !enabled());
    }
};

// Both classes are registered during static initialisation; the second registration runs only if
// the first succeeds.
const bool g_registered = RegisterControlClass<ContextMenu>(kContextMenuClass) &&
                          RegisterControlClass<MenuItemWindow>(kMenuItemClass);

bool IsSeparator(const MenuEntry& e) {
    return e.text.empty();
}

int EntryHeight(const MenuEntry& e) {
    return IsSeparator(e) ? theme::kMenuSeparatorHeight : theme::kMenuItemHeight;
}

POINT ClientPoint(LPARAM lp) {
    return POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
}

}  // namespace

HWND ContextMenu::open(HWND target, POINT screen, std::vector<MenuEntry> entries) {
    HWND owner = GetAncestorTopLevel(target);
    // The 10 by 10 size is a placeholder; layout measures the entries and moves the window before
    // it is shown.
    HWND hwnd = CreateWindowExA(WS_EX_TOPMOST, kContextMenuClass, "", WS_POPUP, screen.x, screen.y, 10, 10,
                                owner, 0, nullptr, nullptr);
    auto* menu = ControlOf<ContextMenu>(hwnd);
    if (!menu) return nullptr;
    menu->target_ = target;
    menu->entries_ = std::move(entries);
    menu->layout(screen);
    // SW_SHOWNA shows the menu without activating it, so the keyboard focus stays where it was.
    ShowWindow(hwnd, SW_SHOWNA);
    SetCapture(hwnd);
    return hwnd;
}

// Meant to run once per menu, since it appends to the item list without clearing it.
void ContextMenu::layout(POINT screen) {
    FontMetrics& fm = FontMetrics::of(ControlFont(hwnd()));
    int width = 0, height = 0;
    for (const MenuEntry& e : entries_) {
        width = std::max(width, fm.runWidth(e.text));
        height += EntryHeight(e);
    }
    width += theme::kMenuTextIndent + 28 + 2 * kFrame;
    height += 2 * kFrame;
    // Keep the whole menu on the screen.
    auto& s = Screen::instance();
    // Shifts the menu left when it would cross the right edge: a 150-pixel menu opened at 700 on
    // an 800-pixel screen starts at 650. The inner max keeps the clamp bounds valid for a menu
    // wider than the screen.
    int x = std::clamp<int>(screen.x, 0, std::max(0, s.width() - width));
    // Vertically the menu flips above the point instead of sliding: 100 pixels high at y = 550 on
    // a 600-pixel screen, it starts at 450, and never above 0.
    int y = screen.y + height > s.height() ? std::max(0, static_cast<int>(screen.y) - height) : screen.y;
    MoveWindow(hwnd(), x, y, width, height, TRUE);
    int top = kFrame;
    for (const MenuEntry& e : entries_) {
        HWND item = nullptr;
        if (!IsSeparator(e)) {
            DWORD style = WS_CHILD | WS_VISIBLE | (e.enabled ? 0 : WS_DISABLED);
            item = CreateWindowExA(0, kMenuItemClass, e.text.c_str(), style, kFrame, top, width - 2 * kFrame,
                                   theme::kMenuItemHeight, hwnd(), e.message, nullptr, nullptr);
            SendMessageA(item, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont(hwnd())), 0);
        }
        // Separators add a null handle, which keeps each item at the same index as its entry.
        items_.push_back(item);
        top += EntryHeight(e);
    }
}

// Disabled items are found as well; choose is what refuses them. The result is -1 over the frame,
// a separator or outside the menu.
int ContextMenu::itemAt(POINT client) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        Window* w = FromHandle(items_[i]);
        if (w && PtInRect(&w->rect, client)) return static_cast<int>(i);
    }
    return -1;
}

void ContextMenu::setHot(int index) {
    if (index == hot_) return;
    int old = hot_;
    hot_ = index;
    // Repaints just the item losing the highlight and the one gaining it; -1 on either side and
    // null separator handles are skipped.
    for (int i : {old, index})
        if (i >= 0 && i < static_cast<int>(items_.size()) && items_[i])
            InvalidateRect(items_[i], nullptr, TRUE);
}

void ContextMenu::moveHot(int step) {
    int n = static_cast<int>(entries_.size());
    if (n == 0) return;
    int i = hot_;
    for (int tries = 0; tries < n; ++tries) {
        // Without a highlight, Down starts at the first entry and Up at the last. Adding n keeps
        // the remainder non-negative: Up from 0 of 5 gives (0 - 1 + 5) % 5 = 4. Limiting the tries
        // to n ends the search when no entry can be chosen.
        i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
        if (!IsSeparator(entries_[i]) && entries_[i].enabled) {
            setHot(i);
            return;
        }
    }
}

void ContextMenu::choose(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    // The entry is copied, and the target below too, because close destroys the window they belong
    // to before they are used.
    const MenuEntry e = entries_[index];
    if (IsSeparator(e) || !e.enabled) return;
    HWND target = target_;
    close();
    // The menu is gone before the command runs, so a handler that opens a dialog meets no capture.
    if (IsWindow(target)) SendMessageA(target, e.message, e.wParam, e.lParam);
}

void ContextMenu::close() {
    // ReleaseCapture sends WM_CAPTURECHANGED, whose handler calls close again; the flag turns that
    // nested call into a no-op so the window is destroyed once.
    if (closing_) return;
    closing_ = true;
    // Capture is released only if the menu still holds it, so a window that has just taken the
    // mouse keeps it.
    if (GetCapture() == hwnd()) ReleaseCapture();
    DestroyWindow(hwnd());
}

int ContextMenu::accelerator(UINT ch) const {
    // Only ASCII characters can be accelerators; bytes of multibyte ANSI text are ignored.
    if (ch >= 0x80) return -1;
    int wanted = std::toupper(static_cast<int>(ch));
    // The first entry with the letter wins, whatever its enabled state. An ampersand at the very
    // end of a label marks no letter.
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::string& t = entries_[i].text;
        size_t amp = t.find('&');
        if (amp != std::string::npos && amp + 1 < t.size() &&
            std::toupper(static_cast<unsigned char>(t[amp + 1])) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

void ContextMenu::paint(HDC dc, const RECT& client) {
    theme::MenuFrame(dc, client);
    // Must advance exactly as layout does, by EntryHeight from the frame margin, or the separator
    // lines drift away from the gaps between the items.
    int top = kFrame;
    for (const MenuEntry& e : entries_) {
        if (IsSeparator(e))
            theme::MenuSeparator(dc, RECT{kFrame, top, client.right - kFrame, top + EntryHeight(e)});
        top += EntryHeight(e);
    }
}

LRESULT ContextMenu::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_MOUSEMOVE:
            // With the mouse captured, moves outside the menu arrive here too; they give -1 and
            // clear the highlight.
            setHot(itemAt(ClientPoint(lp)));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: {
            RECT client;
            GetClientRect(hwnd(), &client);
            POINT p = ClientPoint(lp);
            // A press inside does nothing yet, because the choice is made on release.
            if (!PtInRect(&client, p)) close();
            return 0;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: {
            int i = itemAt(ClientPoint(lp));
            if (i >= 0) choose(i);
            return 0;
        }
        case WM_KEYDOWN:
            switch (wp) {
                case VK_UP:
                    moveHot(-1);
                    return 0;
                case VK_DOWN:
                    moveHot(1);
                    return 0;
                case VK_RETURN:
                    // With nothing highlighted the index is -1, which choose ignores, so the menu
                    // stays open.
                    choose(hot_);
                    return 0;
                case VK_ESCAPE:
                    close();
                    return 0;
                default:
                    return 0;
            }
        case WM_CHAR: {
            int i = accelerator(static_cast<UINT>(wp));
            if (i >= 0) choose(i);
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Another window took the mouse: the menu is over.
            if (reinterpret_cast<HWND>(lp) != hwnd()) close();
            return 0;
        default:
            return Control::handle(msg, wp, lp);
    }
}

std::string MenuItemLabel(HWND item) {
    Window* w = FromHandle(item);
    if (!w) return "";
    std::string label = w->text;
    size_t open = label.rfind("(&");
    // Drops a trailing accelerator group, which takes at least four characters: "Save(&S)" becomes
    // "Save". Other labels only lose their ampersands in the next step.
    if (open != std::string::npos && label.size() >= open + 4 && label.back() == ')') label.erase(open);
    label.erase(std::remove(label.begin(), label.end(), '&'), label.end());
    return label;
}

}  // namespace plat::controls
