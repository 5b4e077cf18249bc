// The edit control ("Edit"): single- and multi-line text editing over ANSI (GBK) bytes.
//
// Positions in its messages are byte offsets, always snapped to character boundaries; the caret
// moves, deletes and selects by character (a GBK lead/trail pair, and a "\r\n" line break, are one
// character). Every change of the text, typed or set by code, sends EN_UPDATE then EN_CHANGE.
// Typed characters come as WM_CHAR (a GBK pair in one message, lead byte in bits 8-15); the
// control characters 3, 22, 24 and 26 copy, paste, cut and undo. The context menu (right click)
// pastes with WM_PASTE, so filters on WM_CHAR do not see what it inserts. Where the lines break and
// where each character stands on screen is the edit's layout (EditLayout.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/win/controls/Control.h"
#include "platform/win/controls/EditLayout.h"

namespace plat::controls {

class Edit : public Control {
public:
    explicit Edit(HWND hwnd);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    enum class Run { None, Typing, Deleting };  // what the undo step being built is made of
    enum class Source { Typed, Pasted, Code };  // how text arrives: typing is refused when it does not fit

    // ---- messages ----
    LRESULT onChar(UINT code);
    LRESULT onKeyDown(UINT vk);
    void onMouseDown(POINT p, bool shift);
    void onMouseMove(POINT p);
    void onDoubleClick(POINT p);
    void onContextMenu(LPARAM screenPoint);
    void paint(HDC dc, const RECT& client) override;
    UINT colourQuery() const override;
    void mixLook(Hash64& look) const override;
    LRESULT onSetText(const char* text);
    LRESULT onGetSel(WPARAM wp, LPARAM lp) const;
    void onSetSel(long start, long end);
    LRESULT onCharFromPos(POINT p);
    LRESULT onPosFromChar(long index);
    LRESULT dialogCode(const MSG* msg) override;
    LRESULT lineMessage(UINT msg, WPARAM wp);

    // ---- editing ----
    // Replaces the selection with `insert`; false when the window did not survive the notifications.
    bool replaceSelection(std::string_view insert, Source source, Run run);
    bool deleteRange(size_t from, size_t to, Run run);
    void copy();
    bool cut();
    bool paste();
    bool undo();
    bool changed();  // EN_UPDATE, EN_CHANGE
    void snapshotForUndo(Run run);
    bool fits(std::string_view candidate);

    // ---- caret and selection ----
    void moveCaret(size_t pos, bool extend);
    void selectWord(size_t pos);
    size_t nextBoundary(size_t pos) const;
    size_t prevBoundary(size_t pos) const;
    size_t snap(size_t pos) const;
    size_t selStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    size_t selEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool readOnly() const;
    bool multiLine() const;

    // ---- caret on screen ----
    void ensureCaretVisible();  // scrolls the caret into view
    void syncCaret();

    std::string& text() const;

    size_t anchor_ = 0;
    size_t caret_ = 0;
    EditLayout layout_;  // lines, positions on screen, scrolling

    std::string undoText_;
    size_t undoAnchor_ = 0, undoCaret_ = 0;
    bool canUndo_ = false;
    Run run_ = Run::None;

    size_t limit_ = 0x7FFFFFFE;
    bool modified_ = false;
    bool dragging_ = false;
    HWND menu_ = nullptr;
};

}  // namespace plat::controls
