/*
 * Handles the messages of a text box whose text lives in the window, while the object adds a
 * selection (anchor_ to caret_), one level of undo and a line layout. Input handlers work out byte
 * positions with nextBoundary, prevBoundary, snap or the layout, then hand over to moveCaret,
 * replaceSelection or deleteRange. An edit by the user runs in a fixed order: snapshot, change the
 * text, set the caret, relayout, scroll, invalidate, notify. Notifications come last because the
 * parent's handler may destroy the window; the bool from replaceSelection and deleteRange tells
 * whether it is still there.
 */
#include "platform/win/controls/Edit.h"

#include <algorithm>
#include <cctype>

#include "platform/win/Encoding.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/controls/ContextMenu.h"
#include "platform/win/controls/FontMetrics.h"
#include "platform/win/controls/Theme.h"

namespace plat::controls {
namespace {

const bool g_registered = RegisterControlClass<Edit>("Edit");

// Trail bytes start at 0x40 and so overlap ASCII letters: a byte such as 0x41 can be "A" or half
// of a pair, which is why positions are found by walking from a known boundary.
bool IsTrail(unsigned b) {
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}
bool IsLead(unsigned b) {
    return b >= 0x81 && b <= 0xFE;
}

// The bytes a typed character stands for; empty when it is no text (a lone lead byte, a bad pair).
std::string TypedBytes(UINT code) {
    if (code >= 0x20 && code < 0x7F) return std::string(1, static_cast<char>(code));
    // A pair comes as one code with the lead byte on top: 0xC4E3 gives the bytes C4 E3. Codes from
    // 0x7F to 0xFF match neither test and give no text.
    if (code > 0xFF && code <= 0xFFFF && IsLead(code >> 8) && IsTrail(code & 0xFF))
        return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return {};
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

Edit::Edit(HWND hwnd) : Control(hwnd), layout_(hwnd) {}

std::string& Edit::text() const {
    return window()->text;
}

// Read from the window's style on each call, so a change made by EM_SETREADONLY counts from the
// next message on.
bool Edit::readOnly() const {
    return (style() & ES_READONLY) != 0;
}
bool Edit::multiLine() const {
    return (style() & ES_MULTILINE) != 0;
}

// ---- dispatch ------------------------------------------------------------------------------------

LRESULT Edit::handle(UINT msg, WPARAM wp, LPARAM lp) {
    // While the context menu is open it gets the keys.
    if ((msg == WM_KEYDOWN || msg == WM_CHAR) && ControlOf<ContextMenu>(menu_))
        return SendMessageA(menu_, msg, wp, lp);
    switch (msg) {
        // The default handling goes first, so that the layout is built from the text and style it
        // leaves in the window. From here on the line table has at least one line, which lineAt
        // and posAtPoint rely on.
        case WM_NCCREATE: {
            LRESULT r = defaultProc(msg, wp, lp);
            layout_.relayout();
            return r;
        }
        case WM_DESTROY:
            if (ControlOf<ContextMenu>(menu_)) DestroyWindow(menu_);
            return 0;
        // The layout asks for the window's font when it measures, so the new font has to be stored
        // before the lines are broken again.
        case WM_SETFONT: {
            LRESULT r = defaultProc(msg, wp, lp);
            layout_.relayout();
            invalidate();
            return r;
        }
        case WM_SIZE:
            layout_.relayout();
            ensureCaretVisible();
            return 0;
        case WM_SETFOCUS:
            // The caret must exist before syncCaret can place it, and it is created anew at each
            // focus with the line height of the current font.
            CreateCaret(hwnd(), nullptr, 1, layout_.metrics().lineHeight());
            syncCaret();
            invalidate();
            notify(EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            dragging_ = false;
            DestroyCaret();
            invalidate();
            notify(EN_KILLFOCUS);
            return 0;
        case WM_CHAR:
            return onChar(static_cast<UINT>(wp));
        case WM_KEYDOWN:
            return onKeyDown(static_cast<UINT>(wp));
        case WM_LBUTTONDOWN:
            onMouseDown(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, (wp & MK_SHIFT) != 0);
            return 0;
        case WM_MOUSEMOVE:
            onMouseMove(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        case WM_LBUTTONUP:
            if (dragging_) {
                dragging_ = false;
                // dragging_ is already false here, because ReleaseCapture sends WM_CAPTURECHANGED
                // back into this handler.
                if (GetCapture() == hwnd()) ReleaseCapture();
            }
            return 0;
        case WM_LBUTTONDBLCLK:
            onDoubleClick(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        // Capture can be lost without a button-up, for example to another window; without this
        // reset later mouse moves would go on extending the selection.
        case WM_CAPTURECHANGED:
            dragging_ = false;
            return 0;
        case WM_RBUTTONDOWN:
            if (!focused()) SetFocus(hwnd());
            return 0;
        case WM_RBUTTONUP: {
            POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            ClientToScreen(hwnd(), &p);
            // The click is passed on in screen coordinates as WM_CONTEXTMENU, so mouse and
            // keyboard open the menu by the same path.
            SendMessageA(hwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd()), MAKELPARAM(p.x, p.y));
            return 0;
        }
        case WM_CONTEXTMENU:
            onContextMenu(lp);
            return 0;
        case WM_SETTEXT:
            return onSetText(reinterpret_cast<const char*>(lp));
        case WM_COPY:
            copy();
            return 0;
        case WM_CUT:
            cut();
            return 0;
        case WM_PASTE:
            paste();
            return 0;
        case WM_CLEAR:
            if (!readOnly() && selStart() != selEnd()) deleteRange(selStart(), selEnd(), Run::None);
            return 0;
        case WM_UNDO:
        case EM_UNDO:
            return undo() ? TRUE : FALSE;
        case EM_CANUNDO:
            return canUndo_ ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER:
            canUndo_ = false;
            undoText_.clear();
            return 0;
        case EM_GETSEL:
            return onGetSel(wp, lp);
        case EM_GETCARETINDEX:
            return static_cast<LRESULT>(caret_);
        case EM_SETSEL:
            // The cast through LONG_PTR keeps the sign, so a start or end of -1 arrives as -1 in
            // onSetSel.
            onSetSel(static_cast<long>(static_cast<LONG_PTR>(wp)), static_cast<long>(lp));
            return 0;
        case EM_REPLACESEL: {
            const char* s = reinterpret_cast<const char*>(lp);
            // replaceSelection takes no snapshot for Source::Code, so it is taken here, before the
            // text changes, and just when the caller asks for an undoable edit. A null string
            // counts as empty and deletes the selection.
            if (wp) snapshotForUndo(Run::None);
            replaceSelection(s ? s : "", Source::Code, Run::None);
            return 0;
        }
        case EM_CHARFROMPOS:
            return onCharFromPos(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        case EM_POSFROMCHAR:
            return onPosFromChar(static_cast<long>(static_cast<LONG_PTR>(wp)));
        case EM_LIMITTEXT:
            // Zero asks for the largest limit. The limit holds for typed and pasted text;
            // WM_SETTEXT and EM_REPLACESEL may exceed it.
            limit_ = wp ? static_cast<size_t>(wp) : 0x7FFFFFFE;
            return 0;
        case EM_GETLIMITTEXT:
            return static_cast<LRESULT>(limit_);
        case EM_SETREADONLY: {
            Window* w = window();
            if (wp)
                w->style |= ES_READONLY;
            else
                w->style &= ~ES_READONLY;
            invalidate();
            return TRUE;
        }
        case EM_GETMODIFY:
            return modified_ ? TRUE : FALSE;
        case EM_SETMODIFY:
            modified_ = wp != 0;
            return 0;
        case EM_SCROLLCARET:
            ensureCaretVisible();
            return TRUE;
        case EM_GETLINECOUNT:
        case EM_LINEINDEX:
        case EM_LINELENGTH:
        case EM_LINEFROMCHAR:
        case EM_GETFIRSTVISIBLELINE:
            return lineMessage(msg, wp);
        default:
            return Control::handle(msg, wp, lp);
    }
}

// Tells a dialog which keys to leave to the edit. An open menu needs all of them, Escape and Enter
// included, since handle passes them on to it; otherwise Enter is claimed just by a multi-line
// edit with ES_WANTRETURN.
LRESULT Edit::dialogCode(const MSG* m) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (ControlOf<ContextMenu>(menu_)) return code | DLGC_WANTALLKEYS;
    if (m && multiLine() && (style() & ES_WANTRETURN) &&
        (m->message == WM_KEYDOWN || m->message == WM_CHAR) && (m->wParam == VK_RETURN || m->wParam == '\r'))
        code |= DLGC_WANTALLKEYS;
    return code;
}

// ---- characters and keys -------------------------------------------------------------------------

LRESULT Edit::onChar(UINT code) {
    switch (code) {
        case 3:
            copy();
            return 0;
        case 22:
            paste();
            return 0;
        case 24:
            cut();
            return 0;
        case 26:
            undo();
            return 0;
        // Backspace removes the selection if there is one, else the whole character before the
        // caret: two bytes for a GBK pair or a "\r\n". Run::Deleting lets repeated presses share
        // one undo step.
        case 8:
            if (readOnly()) return 0;
            if (selStart() != selEnd())
                deleteRange(selStart(), selEnd(), Run::Deleting);
            else if (caret_ > 0)
                deleteRange(prevBoundary(caret_), caret_, Run::Deleting);
            return 0;
        case '\r': {
            // In a dialog, Enter belongs to the default button unless the edit asks for it.
            Window* w = window();
            bool wanted = (style() & ES_WANTRETURN) || !w->topLevel()->isDialog;
            if (multiLine() && wanted && !readOnly()) replaceSelection("\r\n", Source::Typed, Run::Typing);
            return 0;
        }
        default:
            break;
    }
    // This check stands below the control characters because copying must still work in a
    // read-only edit; cut, paste and undo test for it themselves.
    if (readOnly()) return 0;
    std::string bytes = TypedBytes(code);
    if (bytes.empty()) return 0;
    // The test is on the typed character, so a two-byte character is refused even if it looks like
    // a digit. Pasted text does not pass through here.
    if ((style() & ES_NUMBER) && !(bytes.size() == 1 && std::isdigit(static_cast<unsigned char>(bytes[0]))))
        return 0;
    replaceSelection(bytes, Source::Typed, Run::Typing);
    return 0;
}

LRESULT Edit::onKeyDown(UINT vk) {
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool control = GetKeyState(VK_CONTROL) < 0;
    size_t len = text().size();
    switch (vk) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: {
            bool back = vk == VK_LEFT || vk == VK_UP;
            // In a single-line edit Up and Down fall through and act as Left and Right.
            if (multiLine() && (vk == VK_UP || vk == VK_DOWN)) {
                moveCaret(layout_.posOnAdjacentLine(caret_, back), shift);
                return 0;
            }
            // Without Shift a selection collapses to the end the key points at.
            if (!shift && selStart() != selEnd()) {
                // With anchor 2 and caret 7, Left puts the caret at 2 and Right at 7; neither
                // moves a character further.
                moveCaret(back ? selStart() : selEnd(), false);
                return 0;
            }
            moveCaret(back ? prevBoundary(caret_) : nextBoundary(caret_), shift);
            return 0;
        }
        case VK_HOME:
            // Home goes to the start of the caret's line, which may be a wrapped one; with
            // Control, or in a single-line edit, it goes to the start of the text.
            moveCaret(control || !multiLine() ? 0 : layout_.lineAt(caret_).start, shift);
            return 0;
        case VK_END:
            moveCaret(control || !multiLine() ? len : layout_.lineAt(caret_).end, shift);
            return 0;
        case VK_DELETE:
            if (shift) {
                cut();
            } else if (!readOnly()) {
                // Run::None gives each press of Delete its own undo step, unlike Backspace.
                // nextBoundary takes a pair or a "\r\n" as a whole.
                if (selStart() != selEnd())
                    deleteRange(selStart(), selEnd(), Run::None);
                else if (caret_ < len)
                    deleteRange(caret_, nextBoundary(caret_), Run::None);
            }
            return 0;
        case VK_INSERT:
            if (shift)
                paste();
            else if (control)
                copy();
            return 0;
        default:
            return 0;
    }
}

// ---- mouse and context menu ----------------------------------------------------------------------

void Edit::onMouseDown(POINT p, bool shift) {
    if (!focused()) {
        SetFocus(hwnd());
        // SetFocus runs the focus handlers, and one of them may destroy this window, so its state
        // must not be touched before this check.
        if (!alive()) return;
    }
    size_t pos = layout_.posAtPoint(p);
    moveCaret(pos, shift);
    dragging_ = true;
    SetCapture(hwnd());
}

void Edit::onMouseMove(POINT p) {
    if (!dragging_) return;
    // Extending keeps anchor_ where the button went down, so the selection can shrink and turn
    // round as the mouse passes back over it.
    moveCaret(layout_.posAtPoint(p), true);
}

void Edit::onDoubleClick(POINT p) {
    selectWord(layout_.posAtPoint(p));
    // The word stays selected: with dragging_ off, a small mouse move before the button comes up
    // does not change it.
    dragging_ = false;
}

void Edit::onContextMenu(LPARAM screenPoint) {
    if (ControlOf<ContextMenu>(menu_)) DestroyWindow(menu_);
    POINT at{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
    if (screenPoint == -1) {  // from the keyboard: at the caret
        LRESULT pos = onPosFromChar(static_cast<long>(caret_));
        // One line height is added so that the menu opens below the caret's line and not over it.
        at = POINT{GET_X_LPARAM(pos), GET_Y_LPARAM(pos) + layout_.metrics().lineHeight()};
        ClientToScreen(hwnd(), &at);
    }
    bool hasSel = selStart() != selEnd();
    bool editable = !readOnly();
    // Each command is a message this edit handles itself, so the menu adds no editing code of its
    // own. Select All is EM_SETSEL with 0 and -1, which onSetSel reads as start to end of text.
    // The enabled flags are worked out once, at opening.
    std::vector<MenuEntry> entries = {
        {"撤销(&U)", WM_UNDO, 0, 0, editable && canUndo_},
        {"", 0, 0, 0, false},
        {"剪切(&T)", WM_CUT, 0, 0, editable && hasSel},
        {"复制(&C)", WM_COPY, 0, 0, hasSel},
        {"粘贴(&P)", WM_PASTE, 0, 0, editable && !GetClipboardText().empty()},
        {"删除(&D)", WM_CLEAR, 0, 0, editable && hasSel},
        {"", 0, 0, 0, false},
        {"全选(&A)", EM_SETSEL, 0, -1, !text().empty()},
    };
    menu_ = ContextMenu::open(hwnd(), at, std::move(entries));
}

// ---- text by code --------------------------------------------------------------------------------

LRESULT Edit::onSetText(const char* s) {
    // Text set by code starts afresh: caret at 0, no scroll, no undo, not modified. Neither the
    // limit nor the read-only style is consulted. changed() comes last, since the parent may react
    // by reading the text or destroying the window.
    text() = s ? s : "";
    anchor_ = caret_ = 0;
    layout_.resetScroll();
    canUndo_ = false;
    undoText_.clear();
    run_ = Run::None;
    modified_ = false;
    layout_.relayout();
    invalidate();
    changed();
    return TRUE;
}

LRESULT Edit::onGetSel(WPARAM wp, LPARAM lp) const {
    auto start = static_cast<DWORD>(selStart()), end = static_cast<DWORD>(selEnd());
    if (auto* out = reinterpret_cast<DWORD*>(wp)) *out = start;
    if (auto* out = reinterpret_cast<DWORD*>(lp)) *out = end;
    // The return value has 16 bits for each end, so a start of 70000 comes back as 4464. The
    // optional pointers in wp and lp receive the full values.
    return MAKELPARAM(static_cast<int>(start), static_cast<int>(end));
}

void Edit::onSetSel(long start, long end) {
    size_t len = text().size();
    if (start < 0) {  // -1: no selection, the caret stays
        anchor_ = caret_;
    } else {
        // The ends are kept in the order given: 7 and 2 make anchor 7 and caret 2, so a later
        // Shift+arrow moves the end at 2. selStart and selEnd put them in order for editing and
        // painting.
        anchor_ = snap(static_cast<size_t>(start));
        caret_ = end < 0 ? len : snap(static_cast<size_t>(end));
    }
    run_ = Run::None;
    ensureCaretVisible();
    invalidate();
}

LRESULT Edit::onCharFromPos(POINT p) {
    size_t pos = layout_.posAtPoint(p);
    return MAKELPARAM(static_cast<int>(pos), static_cast<int>(layout_.lineOf(pos)));
}

LRESULT Edit::onPosFromChar(long index) {
    // An index equal to the text size is valid, because the caret can stand after the last
    // character.
    if (index < 0 || static_cast<size_t>(index) > text().size()) return -1;
    POINT p = layout_.pointOf(snap(static_cast<size_t>(index)));
    return MAKELPARAM(p.x, p.y);
}

LRESULT Edit::lineMessage(UINT msg, WPARAM wp) {
    // A negative argument stands for the caret's line in the three messages below that take one.
    // For EM_LINEINDEX the argument is a line number, for the other two a byte position.
    auto arg = static_cast<long>(static_cast<LONG_PTR>(wp));
    const std::vector<EditLayout::Line>& lines = layout_.lines();
    switch (msg) {
        case EM_GETLINECOUNT:
            return static_cast<LRESULT>(lines.size());
        case EM_GETFIRSTVISIBLELINE:
            return static_cast<LRESULT>(layout_.firstLine());
        case EM_LINEINDEX: {
            size_t line = arg < 0 ? layout_.lineOf(caret_) : static_cast<size_t>(arg);
            return line < lines.size() ? static_cast<LRESULT>(lines[line].start) : -1;
        }
        case EM_LINEFROMCHAR:
            return static_cast<LRESULT>(layout_.lineOf(arg < 0 ? caret_ : snap(static_cast<size_t>(arg))));
        case EM_LINELENGTH: {
            const EditLayout::Line& l = layout_.lineAt(arg < 0 ? caret_ : snap(static_cast<size_t>(arg)));
            return static_cast<LRESULT>(l.end - l.start);
        }
        default:
            return 0;
    }
}

// ---- editing -------------------------------------------------------------------------------------

void Edit::snapshotForUndo(Run run) {
    // Consecutive typing (or deleting) makes one undo step, as on the desktop.
    if (run != Run::None && run == run_) return;
    // Must run before the text and run_ change: the run in progress is compared with the new one.
    // Typing "abc" stores the text before "a" and skips the rest, so one undo removes all three
    // letters.
    undoText_ = text();
    undoAnchor_ = anchor_;
    undoCaret_ = caret_;
    canUndo_ = true;
}

bool Edit::fits(std::string_view candidate) {
    if (multiLine() || (style() & ES_AUTOHSCROLL)) return true;
    RECT f = layout_.formatRect();
    // A single-line edit without ES_AUTOHSCROLL may not outgrow its box. The pixel taken off
    // leaves the caret a column after the last character.
    return layout_.metrics().textWidth(candidate) <= std::max<int>(0, f.right - f.left - 1);
}

bool Edit::replaceSelection(std::string_view insert, Source source, Run run) {
    size_t from = selStart(), to = selEnd();
    std::string& t = text();
    std::string ins(insert);
    // Room is the limit less the text that stays. With a limit of 10, 8 bytes of text and 3
    // selected, 5 stay and 5 may come in. The comparison keeps the unsigned subtraction from
    // wrapping when the text is already over the limit.
    size_t room = limit_ > t.size() - (to - from) ? limit_ - (t.size() - (to - from)) : 0;
    if (source != Source::Code && ins.size() > room) {
        if (source == Source::Typed) {
            notify(EN_MAXTEXT);
            // The parent may destroy the window while handling EN_MAXTEXT, so the result is asked
            // for afresh.
            return alive();
        }
        ins = std::string(GbkCut(ins, room));
    }
    if (source != Source::Code) {
        // The whole resulting text is measured, not just the insertion, because the replaced
        // selection gives its width back.
        std::string candidate = t.substr(0, from) + ins + t.substr(to);
        if (!fits(candidate)) {
            if (source == Source::Typed) return true;  // no room: the key is refused
            // A paste inserts what fits, character by character.
            size_t keep = ins.size();
            while (keep > 0) {
                // Asking for at most keep - 1 bytes drops one character per round without
                // splitting a pair, so the loop ends at zero at the latest.
                keep = GbkCut(ins, keep - 1).size();
                if (fits(t.substr(0, from) + ins.substr(0, keep) + t.substr(to))) break;
            }
            ins.resize(keep);
        }
    }
    // Nothing to insert and nothing to remove: leaving here spares the undo state and sends no
    // notifications.
    if (ins.empty() && from == to) return true;
    if (source != Source::Code) snapshotForUndo(run);
    run_ = run;
    t.replace(from, to - from, ins);
    // The selection ends up empty, after the insertion: replacing bytes 2 to 4 of "abcdef" with
    // "X" gives "abXef" and caret 3.
    anchor_ = caret_ = from + ins.size();
    modified_ = true;
    // The line table has to match the new text before ensureCaretVisible looks up the caret's line
    // in it.
    layout_.relayout();
    ensureCaretVisible();
    invalidate();
    return changed();
}

// Does not test for read-only; the callers do. Both ends must be character boundaries, or half a
// pair would stay in the text. True also means that there was nothing to delete.
bool Edit::deleteRange(size_t from, size_t to, Run run) {
    if (from >= to) return true;
    snapshotForUndo(run);
    run_ = run;
    text().erase(from, to - from);
    anchor_ = caret_ = from;
    modified_ = true;
    layout_.relayout();
    ensureCaretVisible();
    invalidate();
    return changed();
}

bool Edit::changed() {
    // When the window is gone after EN_UPDATE, EN_CHANGE is not sent.
    if (!notify(EN_UPDATE)) return false;
    return notify(EN_CHANGE);
}

void Edit::copy() {
    if (selStart() == selEnd()) return;
    SetClipboardText(text().substr(selStart(), selEnd() - selStart()));
}

bool Edit::cut() {
    if (readOnly() || selStart() == selEnd()) return true;
    copy();
    return deleteRange(selStart(), selEnd(), Run::None);
}

bool Edit::paste() {
    if (readOnly()) return true;
    std::string clip = GetClipboardText();
    if (!multiLine()) {
        size_t br = clip.find_first_of("\r\n");
        // A single-line edit takes the clipboard up to its first line break: "one\r\ntwo" inserts
        // "one", and text that begins with a break inserts nothing.
        if (br != std::string::npos) clip.resize(br);
    }
    if (clip.empty()) return true;
    run_ = Run::None;
    return replaceSelection(clip, Source::Pasted, Run::None);
}

bool Edit::undo() {
    if (!canUndo_ || readOnly()) return false;
    // Undoing twice gives the text back: the step swaps the two states.
    std::swap(text(), undoText_);
    size_t a = undoAnchor_, c = undoCaret_;
    undoAnchor_ = anchor_;
    undoCaret_ = caret_;
    // Snapped after the swap, so the saved positions are checked against the text they now belong
    // to.
    anchor_ = snap(a);
    caret_ = snap(c);
    run_ = Run::None;
    modified_ = true;
    layout_.relayout();
    ensureCaretVisible();
    invalidate();
    changed();
    return true;
}

// ---- caret and selection -------------------------------------------------------------------------

void Edit::moveCaret(size_t pos, bool extend) {
    caret_ = pos;
    if (!extend) anchor_ = pos;
    run_ = Run::None;
    ensureCaretVisible();
    invalidate();
}

// A word runs between blanks and line ends. Those are single bytes below every GBK trail byte, so
// the byte after one always starts a character: the start is found by a plain byte scan backwards,
// in time linear in the word's length.
void Edit::selectWord(size_t pos) {
    const std::string& t = text();
    auto breaksWords = [](char c) { return IsBlank(c) || c == '\r' || c == '\n'; };
    // For "ab cd", position 4 selects 3 to 5, and position 2, on the blank, selects the word
    // before it, 0 to 2. Between two blanks the selection is empty.
    size_t start = pos, end = pos;
    while (end < t.size() && !breaksWords(t[end]))
        end = nextBoundary(end);
    while (start > 0 && !breaksWords(t[start - 1]))
        --start;
    anchor_ = start;
    caret_ = end;
    run_ = Run::None;
    ensureCaretVisible();
    invalidate();
}

size_t Edit::nextBoundary(size_t pos) const {
    const std::string& t = text();
    if (pos >= t.size()) return t.size();
    if (t[pos] == '\r' && pos + 1 < t.size() && t[pos + 1] == '\n') return pos + 2;
    // The cap keeps the result inside the text even when the last character is cut short.
    return std::min(t.size(), pos + GbkCharLength(t, pos));
}

size_t Edit::prevBoundary(size_t pos) const {
    // GBK cannot be read backwards: walk the boundaries from the start.
    size_t prev = 0;
    // prev trails one boundary behind b. For the bytes 61 C4 E3 62 the boundaries are 0, 1, 3 and
    // 4, so from 3 it gives 1. The cost grows with the distance from the start of the text.
    for (size_t b = 0; b < pos;) {
        prev = b;
        b = nextBoundary(b);
    }
    return prev;
}

// Rounds down to a character boundary: in the bytes 61 C4 E3 62, position 2 lies inside the pair
// and becomes 1, while 3 stays. A position between "\r" and "\n" moves before the "\r".
size_t Edit::snap(size_t pos) const {
    const std::string& t = text();
    if (pos >= t.size()) return t.size();
    size_t b = 0;
    while (b < pos) {
        size_t n = nextBoundary(b);
        if (n > pos) return b;
        b = n;
    }
    return b;
}

// ---- caret on screen ------------------------------------------------------------------------------

void Edit::ensureCaretVisible() {
    // scrollToShow indexes the line table, so it must not run before the first relayout or after
    // the window is gone.
    if (!alive() || layout_.lines().empty()) return;
    layout_.scrollToShow(caret_);
    syncCaret();
}

// The window system's caret follows the insertion point while the edit has the focus, so code
// that asks where the caret is (GetCaretPos) gets the point the edit draws it at.
void Edit::syncCaret() {
    if (GetFocus() != hwnd()) return;
    LRESULT pos = onPosFromChar(static_cast<long>(caret_));
    // The coordinates are read back as signed 16-bit values, so a caret scrolled off to the left
    // or top keeps its negative position.
    SetCaretPos(GET_X_LPARAM(pos), GET_Y_LPARAM(pos));
}

// ---- painting ------------------------------------------------------------------------------------

UINT Edit::colourQuery() const {
    return readOnly() || !enabled() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
}

// The text is the window's; the selection, the caret and the layout decide where it shows.
void Edit::mixLook(Hash64& look) const {
    // The blink phase is mixed in because paint draws the caret itself: the look changes with each
    // blink although text and selection do not.
    look.mix2(std::uint32_t(anchor_), std::uint32_t(caret_)).mix(CaretBlinkShown(hwnd()));
    layout_.mixLook(look);
}

void Edit::paint(HDC dc, const RECT& client) {
    bool disabled = !enabled();
    // Read-only and disabled edits ask for the colours of a static.
    HBRUSH brush = parentBrush(readOnly() || disabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, dc);
    FillRect(dc, &client, brush);
    // Set after parentBrush, whose query lets the parent choose the text colour; the grey has to
    // override it.
    if (disabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    FontMetrics& fm = layout_.metrics();
    int lh = fm.lineHeight();
    RECT f = layout_.formatRect();
    // Clipping starts after the fill, so the background covers the margins too while text and
    // caret stay inside the format rectangle.
    IntersectClipRect(dc, f.left, f.top, f.right, f.bottom);
    const std::string& t = text();
    bool showSel = (focused() || (style() & ES_NOHIDESEL)) && selStart() != selEnd();
    // Without a visible selection both ends are 0, and the clamp below moves them to the line's
    // start, which leaves the whole line to the third, plain run.
    size_t s0 = showSel ? selStart() : 0, s1 = showSel ? selEnd() : 0;
    const std::vector<EditLayout::Line>& lines = layout_.lines();
    int y = layout_.textTop();
    for (size_t li = layout_.firstLine(); li < lines.size() && y < f.bottom; ++li, y += lh) {
        const EditLayout::Line& line = lines[li];
        int x = layout_.lineLeft(line);
        // Up to three runs: before, inside and after the selection.
        size_t cuts[4] = {line.start, std::clamp(s0, line.start, line.end),
                          std::clamp(s1, line.start, line.end), line.end};
        // For a line from 10 to 20 and a selection from 14 to 30 the cuts are 10, 14, 20 and 20:
        // plain, selected, and an empty last run.
        for (int r = 0; r < 3; ++r) {
            std::string_view run = std::string_view(t).substr(cuts[r], cuts[r + 1] - cuts[r]);
            int w = fm.textWidth(run);
            theme::EditRun(dc, x, y, w, lh, run, r == 1);
            x += w;
        }
        // A selected line break shows as a little highlighted room.
        if (showSel && line.next > line.end && s0 <= line.end && s1 >= line.next)
            theme::EditRun(dc, x, y, fm.averageCharWidth(), lh, " ", true);
    }
    if (focused() && CaretBlinkShown(hwnd())) {
        LRESULT pos = onPosFromChar(static_cast<long>(caret_));
        theme::Caret(dc, GET_X_LPARAM(pos), GET_Y_LPARAM(pos), lh);
    }
}

}  // namespace plat::controls
