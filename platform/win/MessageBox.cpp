// Message boxes: a modal dialog with an icon, the text and a row of buttons; returns the id of the
// button pressed.
#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/win/DialogTemplate.h"
#include "platform/win/WinInternal.h"
#include "platform/win/controls/Theme.h"

namespace {

// Builds a modal dialog from text, caption and type flags: the text is measured first, the pixel
// layout follows from it, and the result becomes an in-memory dialog template. The same button
// table feeds the layout and the dialog procedure, so the row on show and the treatment of Cancel
// agree. A creation hook hangs the text and type on the new window as its extra record, which the
// procedure reads for the icon and for Cancel, and which GetMessageBoxInfo reports to callers.
struct MessageBoxExtra : plat::WindowExtra {
    std::string text;
    UINT type = 0;
};

struct ButtonSpec {
    int id;
    const char* label;
};

// Order matters: the first entry becomes the default button and the row is laid out from left to
// right. Only the type bits count, so icon flags combined with MB_YESNO still give Yes and No; a
// type not listed gets a lone OK.
std::vector<ButtonSpec> ButtonsFor(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDOK, "确定"}, {IDCANCEL, "取消"}};
        case MB_YESNOCANCEL:
            return {{IDYES, "是(&Y)"}, {IDNO, "否(&N)"}, {IDCANCEL, "取消"}};
        case MB_YESNO:
            return {{IDYES, "是(&Y)"}, {IDNO, "否(&N)"}};
        case MB_RETRYCANCEL:
            return {{IDRETRY, "重试(&R)"}, {IDCANCEL, "取消"}};
        default:
            return {{IDOK, "确定"}};
    }
}

// Lies outside IDOK..IDNO, so a command carrying the label's id cannot end the box.
constexpr int kTextId = 0xFFFF;
constexpr int kIconSize = plat::theme::kMessageIconSize;

LRESULT MessageBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM) {
    plat::Window* w = plat::FromHandle(hwnd);
    auto* extra = w ? dynamic_cast<MessageBoxExtra*>(w->extra.get()) : nullptr;
    switch (msg) {
        case WM_COMMAND: {
            int id = LOWORD(wp);
            if (id == IDCANCEL && extra) {
                // Escape and the close box: Cancel when there is one, OK for a lone OK button.
                auto buttons = ButtonsFor(extra->type);
                bool hasCancel =
                    std::any_of(buttons.begin(), buttons.end(), [](auto& b) { return b.id == IDCANCEL; });
                if (!hasCancel) {
                    // With several buttons and no Cancel, as in Yes/No, the command is swallowed
                    // and the box stays open, since neither answer can be assumed.
                    if (buttons.size() == 1) EndDialog(hwnd, IDOK);
                    return TRUE;
                }
            }
            // The range spans the ids ButtonsFor hands out, from IDOK (1) to IDNO (7); other
            // commands are ignored.
            if (id >= IDOK && id <= IDNO) EndDialog(hwnd, id);
            return TRUE;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            // The 12 pixel offset is the one MessageBoxA reserves through textLeft and textBottom;
            // change them together.
            if (extra) plat::theme::MessageIcon(dc, 12, 12, extra->type);
            EndPaint(hwnd, &ps);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

// Width is that of the widest line, height the line count times the font height, with no wrapping:
// "a\nbbb" gives the width of "bbb" and two line heights. The font must be selected before the
// metrics are read.
SIZE MeasureLines(const std::string& text) {
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE total{0, 0};
    std::istringstream lines(text);
    std::string line;
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    int count = 0;
    while (std::getline(lines, line)) {
        SIZE s{};
        GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &s);
        total.cx = std::max(total.cx, s.cx);
        ++count;
    }
    // Empty text yields no line from getline, yet still gets the height of one.
    total.cy = std::max(1, count) * tm.tmHeight;
    DeleteDC(dc);
    return total;
}

}  // namespace

namespace plat {
// Either output pointer may be null. On false, neither output has been written.
bool GetMessageBoxInfo(HWND hwnd, std::string* text, UINT* type) {
    Window* w = FromHandle(hwnd);
    if (!w || !w->messageBox) return false;
    auto* extra = dynamic_cast<MessageBoxExtra*>(w->extra.get());
    if (!extra) return false;
    if (text) *text = extra->text;
    if (type) *type = extra->type;
    return true;
}
}  // namespace plat

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
    std::string body = text ? text : "";
    SIZE textSize = MeasureLines(body);
    auto buttons = ButtonsFor(type);
    bool icon = (type & MB_ICONMASK) != 0;
    // Layout in pixels, then the template in dialog units.
    int textLeft = icon ? 12 + kIconSize + 12 : 16;
    int buttonW = 75, buttonH = 23, gap = 8;
    // One gap fewer than buttons: three buttons take 3 * 75 + 2 * 8 = 241 pixels.
    int rowW = static_cast<int>(buttons.size()) * buttonW + (static_cast<int>(buttons.size()) - 1) * gap;
    int clientW = std::max(textLeft + textSize.cx + 20, rowW + 32);
    clientW = std::min(std::max(clientW, 180), 900);
    // Text lower than the icon is centred on the icon's height; for taller text the second term
    // drops below 12, so the text starts at 12.
    int textTop = std::max(12, 12 + (kIconSize - textSize.cy) / 2);
    int textBottom = std::max(textTop + textSize.cy, icon ? 12 + kIconSize : 0);
    int buttonsTop = textBottom + 16;
    int clientH = buttonsTop + buttonH + 12;

    using namespace plat::dialog;
    DialogTemplate t = Dialog(0, caption ? caption : "错误", plat::PixelsToDialogUnitsX(clientW),
                              plat::PixelsToDialogUnitsY(clientH), kModal | WS_VISIBLE);
    t.items.push_back(Label(body.c_str(), kTextId, plat::PixelsToDialogUnitsX(textLeft),
                            plat::PixelsToDialogUnitsY(textTop), plat::PixelsToDialogUnitsX(textSize.cx + 8),
                            plat::PixelsToDialogUnitsY(textSize.cy + 2)));
    // Centres the row: a lone OK in the minimum width of 180 starts at (180 - 75) / 2 = 52.
    int x = (clientW - rowW) / 2;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The first button is the default one.
        DWORD style = i == 0 ? kDefButton | WS_GROUP : kButton;
        t.items.push_back(Control("Button", buttons[i].label, buttons[i].id, plat::PixelsToDialogUnitsX(x),
                                  plat::PixelsToDialogUnitsY(buttonsTop),
                                  plat::PixelsToDialogUnitsX(buttonW) - 1,
                                  plat::PixelsToDialogUnitsY(buttonH) - 1, style));
        x += buttonW + gap;
    }
    struct Ctx {
        std::string text;
        UINT type;
    } ctx{body, type};
    // Must be armed right before the dialog is created, because it applies to the next window
    // made. The hook gets a pointer to the local ctx, which stays alive as the modal call below
    // blocks this function.
    plat::HookNextWindowCreation(
        [](HWND hwnd, void* c) {
            auto* ctx = static_cast<Ctx*>(c);
            plat::Window* w = plat::FromHandle(hwnd);
            w->messageBox = true;
            auto extra = std::make_unique<MessageBoxExtra>();
            extra->text = ctx->text;
            extra->type = ctx->type;
            w->extra = std::move(extra);
        },
        &ctx);
    LRESULT r = DialogBoxIndirectParamA(nullptr, &t, owner, MessageBoxProc, 0);
    // A negative result means the dialog did not run; callers see it as 0, which is no button's
    // id.
    return r < 0 ? 0 : static_cast<int>(r);
}

BOOL MessageBeep(UINT) {
    return TRUE;
}
