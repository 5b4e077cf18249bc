/*
 * Builds a toolbar window from a toolbar resource, places it along an edge of its parent and keeps
 * its buttons in step with the command handlers. LoadToolBar reads the resource and sets sizes,
 * buttons and images in that order, because the bitmap is cut up by the image size stored first.
 * When the parent sends WM_SIZEPARENT, the bar measures itself, takes its strip from the free
 * rectangle and leaves the rest to the bars after it. Idle updates, hot item notices and tip
 * requests also arrive as messages and are answered through the parent or the string table.
 */
#include "platform/afx/CToolBar.h"

#include <cstring>
#include <vector>

#include "platform/afx/ModuleState.h"
#include "platform/win/DialogTemplate.h"
#include "platform/win/Encoding.h"
#include "platform/win/controls/Toolbar.h"

namespace {

// A 16 x 15 image gives a 23 x 21 button.
constexpr SIZE kButtonGrowth{7, 6};  // a button is its image plus this
constexpr COLORREF kToolbarMask = RGB(192, 192, 192);

// A button's command UI: enabling and checking change the button, and only when they differ.
class CToolCmdUI : public CCmdUI {
public:
    explicit CToolCmdUI(CToolBarCtrl& bar) : bar_(bar) {}
    // The flag is set even when the button already has the wanted state, since it records that a
    // handler has decided. Both sides are reduced to true or false because any nonzero BOOL means
    // enabled.
    void Enable(BOOL on) override {
        m_bEnableChanged = TRUE;
        if ((bar_.IsButtonEnabled(static_cast<int>(m_nID)) != FALSE) != (on != FALSE))
            bar_.EnableButton(static_cast<int>(m_nID), on);
    }
    // A toolbar button is either checked or not, so a check of 2 (indeterminate) shows as checked.
    void SetCheck(int check) override {
        if ((bar_.IsButtonChecked(static_cast<int>(m_nID)) != FALSE) != (check != 0))
            bar_.CheckButton(static_cast<int>(m_nID), check != 0);
    }
    // The buttons carry images without labels, so a handler that sets a text changes nothing here.
    void SetText(LPCSTR) override {}

private:
    CToolBarCtrl& bar_;
};

// Reads a little-endian 16-bit value: the bytes 0x82 0x04 give 0x0482, which is 1154. The caller
// must have checked that at + 1 lies inside the data.
std::uint16_t Word(const std::vector<unsigned char>& bytes, size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

// The control sends TBN_HOTITEMCHANGE to its parent; CWnd::OnNotify there hands it back to this
// object, where the reflected entry picks it up.
BEGIN_MESSAGE_MAP(CToolBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_NOTIFY_REFLECT(TBN_HOTITEMCHANGE, OnHotItemChange)
END_MESSAGE_MAP()

CToolBar::~CToolBar() {
    // ctrl_ borrows the handle and is destroyed before the CWnd base, which still has to release
    // the window. With a null handle its destructor returns at once and leaves the handle map
    // alone.
    ctrl_.m_hWnd = nullptr;
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
    return CreateEx(parent, 0, style, CRect(0, 0, 0, 0), id);
}

// One style argument carries two sets of bits: the CBRS_ ones are kept in m_dwStyle for layout and
// tips, and masked out of what the window is created with.
BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id) {
    m_dwStyle = style & CBRS_ALL;
    m_borders = borders;
    // The control makes a tooltip only with this style, and without one no TTN_NEEDTEXTA would
    // reach WindowProc.
    if (style & CBRS_TOOLTIPS) ctrlStyle |= TBSTYLE_TOOLTIPS;
    // The bar places itself: the control must not move or size itself along its parent.
    DWORD windowStyle = (style & ~CBRS_ALL) | ctrlStyle | WS_CHILD | CCS_NOPARENTALIGN | CCS_NOMOVEY |
                        CCS_NODIVIDER | CCS_NORESIZE;
    // The window starts with an empty rectangle; OnSizeParent gives it its place.
    return CWnd::CreateEx(0, plat::controls::kToolbarClass, "", windowStyle, CRect(0, 0, 0, 0), parent, id);
}

// ---- buttons ---------------------------------------------------------------------------------

BOOL CToolBar::LoadToolBar(UINT id) {
    const auto& toolbars = plat::Resources(AfxGetResourceHandle()).toolbars;
    auto it = toolbars.find(static_cast<int>(id));
    if (!m_hWnd || it == toolbars.end()) return FALSE;
    const std::vector<unsigned char>& bytes = it->second;
    // The resource starts with four words: version (1), image width, image height and button
    // count. The size test comes first because Word does not check its range.
    if (bytes.size() < 8 || Word(bytes, 0) != 1) return FALSE;
    int width = Word(bytes, 2), height = Word(bytes, 4), count = Word(bytes, 6);
    // One word per button follows the 8-byte header, so 5 buttons need at least 18 bytes.
    if (bytes.size() < 8 + 2 * static_cast<size_t>(count)) return FALSE;
    std::vector<UINT> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(Word(bytes, 8 + 2 * static_cast<size_t>(i)));
    // Must precede LoadBitmap, which divides the bitmap by the image size stored here.
    SetSizes(SIZE{width + kButtonGrowth.cx, height + kButtonGrowth.cy}, SIZE{width, height});
    if (!SetButtons(ids.data(), count)) return FALSE;
    LoadBitmap(id);  // a toolbar without its own bitmap takes its images later
    return TRUE;
}

// Toolbars are looked up by number, so a real string name finds nothing; a MAKEINTRESOURCE value
// is turned back into its id.
BOOL CToolBar::LoadToolBar(LPCSTR name) {
    return IS_INTRESOURCE(name) ? LoadToolBar(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name)))
                                : FALSE;
}

// The bitmap is one horizontal strip of images, each m_sizeImage.cx wide, so SetSizes must have
// run for any size other than the default.
BOOL CToolBar::LoadBitmap(UINT id) {
    HBITMAP bitmap = LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(static_cast<int>(id)), IMAGE_BITMAP,
                                0, 0, LR_CREATEDIBSECTION);
    if (!bitmap) return FALSE;
    CSize image = m_sizeImage;
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    CImageList list;
    // A strip 80 pixels wide with 16-pixel images makes room for 5. The max keeps a zero image
    // width from dividing by zero, and ImageList_AddMasked answers -1 on failure.
    bool ok = list.Create(image.cx, info.bmHeight, ILC_COLOR24 | ILC_MASK,
                          info.bmWidth / std::max(1, image.cx), 0) &&
              ImageList_AddMasked(list.GetSafeHandle(), bitmap, kToolbarMask) >= 0;
    // The image list holds its own copy of the pixels, so the bitmap goes whether or not adding
    // worked.
    DeleteObject(bitmap);
    if (!ok) return FALSE;
    GetToolBarCtrl().SetImageList(&list);
    // The control owns the list now; without this the local object would destroy it on return.
    list.Detach();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    if (!m_hWnd || count < 0) return FALSE;
    CToolBarCtrl& bar = GetToolBarCtrl();
    // Deleting the first button moves the others down, so index 0 stays valid until none are left.
    while (bar.GetButtonCount() > 0)
        bar.DeleteButton(0);
    std::vector<TBBUTTON> buttons(static_cast<size_t>(count));
    // Counts commands only, since separators use no image: the ids 10, 0, 20 get image 0, none and
    // image 1.
    int image = 0;
    for (int i = 0; i < count; ++i) {
        TBBUTTON& b = buttons[static_cast<size_t>(i)];
        // A null array makes every button a separator.
        UINT command = ids ? ids[i] : 0;
        b.idCommand = static_cast<int>(command);
        b.fsStyle = command ? TBSTYLE_BUTTON : TBSTYLE_SEP;
        b.iBitmap = command ? image++ : 0;
    }
    // An empty list succeeds once the old buttons are gone, without asking the control to add
    // nothing.
    return count == 0 || bar.AddButtons(count, buttons.data());
}

void CToolBar::SetSizes(SIZE button, SIZE image) {
    m_sizeImage = image;
    CToolBarCtrl& bar = GetToolBarCtrl();
    bar.SetBitmapSize(image);
    bar.SetButtonSize(button);
}

int CToolBar::GetCount() const {
    return GetToolBarCtrl().GetButtonCount();
}

int CToolBar::CommandToIndex(UINT id) const {
    return GetToolBarCtrl().CommandToIndex(id);
}

// 0 stands for both a bad index and a separator, because SetButtons gives separators the command
// 0.
UINT CToolBar::GetItemID(int index) const {
    TBBUTTON b;
    return GetToolBarCtrl().GetButton(index, &b) ? static_cast<UINT>(b.idCommand) : 0;
}

void CToolBar::GetItemRect(int index, LPRECT rect) const {
    GetToolBarCtrl().GetItemRect(index, rect);
}

// The handle is copied on each call, so the view follows a window that was created or destroyed
// since the last one. ctrl_ is not attached: the handle map keeps naming the CToolBar, and
// messages go there.
CToolBarCtrl& CToolBar::GetToolBarCtrl() const {
    ctrl_.m_hWnd = m_hWnd;
    return ctrl_;
}

// ---- layout and command UI -------------------------------------------------------------------

CSize CToolBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
    CToolBarCtrl& bar = GetToolBarCtrl();
    CSize button = bar.GetButtonSize();
    int n = bar.GetButtonCount();
    CRect last;
    // The right edge of the last button gives the length, separators included; a bar without
    // buttons has length 0.
    int length = n > 0 && bar.GetItemRect(n - 1, &last) ? last.right : 0;
    int across = button.cy + 2 * plat::controls::Toolbar::kMargin;
    CSize size =
        horizontal ? CSize(length, across) : CSize(button.cx + 2 * plat::controls::Toolbar::kMargin, length);
    // Stretching replaces the length only; the thickness still comes from the button.
    if (stretch && GetParent()) {
        CRect client;
        GetParent()->GetClientRect(&client);
        (horizontal ? size.cx : size.cy) = horizontal ? client.Width() : client.Height();
    }
    return CSize(size.cx + m_borders.left + m_borders.right, size.cy + m_borders.top + m_borders.bottom);
}

LRESULT CToolBar::OnSizeParent(WPARAM, LPARAM lp) {
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lp);
    // A hidden bar claims no space, so the bars after it move up into its place.
    if (!layout || !(GetStyle() & WS_VISIBLE)) return 0;
    // A bar with no alignment bits counts as horizontal and is placed at the top.
    bool horizontal = (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) || !(m_dwStyle & CBRS_ALIGN_ANY);
    CSize size = CalcFixedLayout(layout->bStretch, horizontal ? TRUE : FALSE);
    // A reference: shrinking it below is what tells the next bar, and finally the caller, how much
    // room is left.
    RECT& free = layout->rect;
    CRect r = free;
    if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
        // With free.bottom at 400 and a bar 27 high, the bar starts at 373 and the free area now
        // ends there.
        r.top = free.bottom - size.cy;
        free.bottom = r.top;
    } else if (m_dwStyle & CBRS_ALIGN_LEFT) {
        r.right = free.left + size.cx;
        free.left = r.right;
    } else if (m_dwStyle & CBRS_ALIGN_RIGHT) {
        r.left = free.right - size.cx;
        free.right = r.left;
    } else {
        r.bottom = free.top + size.cy;
        free.top = r.bottom;
    }
    // An unstretched bar covers just its own length, although its strip has been taken from the
    // free area along the whole edge.
    if (horizontal && !layout->bStretch) r.right = r.left + size.cx;
    if (!horizontal && !layout->bStretch) r.bottom = r.top + size.cy;
    (horizontal ? layout->sizeTotal.cy : layout->sizeTotal.cx) += horizontal ? size.cy : size.cx;
    // Without move the caller only wants the measurements: the free rectangle and total are
    // updated and the window stays put.
    if (layout->move) MoveWindow(&r);
    return 0;
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler) {
    CToolBarCtrl& bar = GetToolBarCtrl();
    // One object serves all buttons; its index and id are set anew before each DoUpdate.
    CToolCmdUI state(bar);
    int n = bar.GetButtonCount();
    for (int i = 0; i < n; ++i) {
        TBBUTTON b;
        // Separators have no command to ask about.
        if (!bar.GetButton(i, &b) || (b.fsStyle & TBSTYLE_SEP)) continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = static_cast<UINT>(b.idCommand);
        state.DoUpdate(target, disableIfNoHandler);
    }
}

// wParam carries the flag that disables buttons without a handler. The parent is the target, so
// its command handlers decide, and a hidden bar skips the work.
LRESULT CToolBar::OnIdleUpdateCmdUI(WPARAM wp, LPARAM) {
    if (GetStyle() & WS_VISIBLE)
        if (CWnd* owner = GetParent()) OnUpdateCmdUI(owner, static_cast<BOOL>(wp));
    return 0;
}

void CToolBar::OnHotItemChange(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (!(m_dwStyle & CBRS_FLYBY)) return;
    // NMTBHOTITEM begins with the NMHDR, so the same pointer gives access to the new item's
    // command.
    auto* hot = reinterpret_cast<NMTBHOTITEM*>(header);
    if (CWnd* owner = GetParent())
        owner->SendMessage(WM_SETMESSAGESTRING,
                           hot->idNew ? static_cast<WPARAM>(hot->idNew) : AFX_IDS_IDLEMESSAGE);
}

// ---- tooltips --------------------------------------------------------------------------------

LRESULT CToolBar::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    // The base class goes first so that the control can pass the request to the parent; the string
    // table is the fallback.
    LRESULT result = CWnd::WindowProc(message, wp, lp);
    if (message == WM_NOTIFY && lp && reinterpret_cast<NMHDR*>(lp)->code == TTN_NEEDTEXTA)
        tipFromStrings(*reinterpret_cast<NMTTDISPINFOA*>(lp));
    return result;
}

void CToolBar::tipFromStrings(NMTTDISPINFOA& info) const {
    // The parent answered (it was asked first): its text stands.
    if ((info.lpszText && *info.lpszText) || info.szText[0]) return;
    char full[256];
    // For a button's tip idFrom is the command, which doubles as the string id. Without such a
    // string the request stays unanswered.
    if (!AfxLoadString(static_cast<UINT>(info.hdr.idFrom), full, sizeof full)) return;
    CString tip;
    // "Open a file\nOpen" gives "Open"; a string without a line feed is used whole.
    if (!AfxExtractSubString(tip, full, 1)) tip = full;
    // One byte is held back for the terminator written below.
    std::string_view cut = plat::GbkCut(tip.str(), sizeof info.szText - 1);
    std::memcpy(info.szText, cut.data(), cut.size());
    info.szText[cut.size()] = 0;
    // Points into the request itself, which outlives this call; full and tip do not.
    info.lpszText = info.szText;
}
