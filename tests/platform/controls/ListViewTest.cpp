// The report list view: selection and focus with their notifications, the selection mark, row
// rectangles and scrolling, owner-drawn rows, clicks, and the in-place editor's three endings.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/win/DialogTemplate.h"
#include "platform/win/controls/ListView.h"
#include "tests/support/ControlTestSupport.h"

using namespace ctltest;
using namespace plat::dialog;

namespace {

enum : int { kList = 500, kOther = 501 };
constexpr int kRowHeight = 20;

// What the host heard from the list, one line each: "changed ROW OLD>NEW", "click ROW",
// "dblclick ROW", "begin ROW COL", "end ROW COL TEXT" (TEXT "null" when cancelled).
std::vector<std::string> g_list;
LRESULT g_acceptEdit = TRUE;

LRESULT ListHook(HWND, UINT msg, WPARAM, LPARAM lp) {
    if (msg == WM_MEASUREITEM) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = kRowHeight;
        return TRUE;
    }
    if (msg != WM_NOTIFY) return 0;
    auto* h = reinterpret_cast<NMHDR*>(lp);
    if (h->idFrom != kList) return 0;
    auto* lv = reinterpret_cast<NMLISTVIEW*>(lp);
    auto* di = reinterpret_cast<NMLVDISPINFOA*>(lp);
    switch (h->code) {
        case LVN_ITEMCHANGED:
            g_list.push_back("changed " + std::to_string(lv->iItem) + " " + std::to_string(lv->uOldState) +
                             ">" + std::to_string(lv->uNewState));
            return 0;
        case NM_CLICK:
            g_list.push_back("click " + std::to_string(lv->iItem));
            return 0;
        case NM_DBLCLK:
            g_list.push_back("dblclick " + std::to_string(lv->iItem));
            return 0;
        case LVN_BEGINLABELEDITA:
            g_list.push_back("begin " + std::to_string(di->item.iItem) + " " +
                             std::to_string(di->item.iSubItem));
            return 0;
        case LVN_ENDLABELEDITA:
            g_list.push_back("end " + std::to_string(di->item.iItem) + " " +
                             std::to_string(di->item.iSubItem) + " " +
                             (di->item.pszText ? di->item.pszText : "null"));
            return g_acceptEdit;
        default:
            return 0;
    }
}

class ListViewTest : public ::testing::Test {
protected:
    Fixture fixture;
    HWND dlg = nullptr;
    HWND list = nullptr;

    void SetUp() override {
        g_list.clear();
        g_acceptEdit = TRUE;
        g_hostHook = ListHook;
        // The legend editor's lists: report view, single selection, selection always shown,
        // owner-drawn fixed rows; 108 x 100 dialog units hold the header and 7 rows of 20 pixels.
        dlg = OpenHost({ReportList(kList, 10, 10, 108, 100, LVS_OWNERDRAWFIXED),
                        Control("Edit", "", kOther, 150, 10, 60, 14, WS_TABSTOP)});
        list = GetDlgItem(dlg, kList);
        column(0, "名称", 100);
        column(1, "说明", 60);
    }
    void TearDown() override { g_hostHook = nullptr; }

    void column(int index, const char* title, int width) {
        LVCOLUMNA c;
        c.mask = LVCF_TEXT | LVCF_WIDTH;
        c.pszText = const_cast<char*>(title);
        c.cx = width;
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&c));
    }
    int insert(int index, const char* text) {
        LVITEMA item;
        item.mask = LVIF_TEXT;
        item.iItem = index;
        item.pszText = const_cast<char*>(text);
        return static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    }
    void rows(int n) {
        for (int i = 0; i < n; ++i)
            insert(i, ("行" + std::to_string(i)).c_str());
    }
    void setState(int row, UINT state, UINT mask = LVIS_SELECTED | LVIS_FOCUSED) {
        LVITEMA item;
        item.state = state;
        item.stateMask = mask;
        SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
    UINT state(int row) {
        return static_cast<UINT>(
            SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED | LVIS_FOCUSED));
    }
    int mark() { return static_cast<int>(SendMessageA(list, LVM_GETSELECTIONMARK, 0, 0)); }
    int top() { return static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0)); }
    RECT rowRect(int row) {
        RECT r{};
        r.left = LVIR_BOUNDS;
        SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    std::string cell(int row, int column) {
        char buffer[64] = "";
        LVITEMA item;
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        return buffer;
    }
    int headerHeight() {
        RECT r{};
        GetWindowRect(reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0)), &r);
        return r.bottom - r.top;
    }
    // A click in the middle of a row's first cell.
    void clickRow(int row) {
        RECT r = rowRect(row);
        Click(list, 20, (r.top + r.bottom) / 2);
    }
    static constexpr UINT kBoth = LVIS_SELECTED | LVIS_FOCUSED;
    static std::string changed(int row, UINT from, UINT to) {
        return "changed " + std::to_string(row) + " " + std::to_string(from) + ">" + std::to_string(to);
    }
};

TEST_F(ListViewTest, SingleSelectionMovesStatesAndNotifiesEveryRowThatChanged) {
    rows(3);
    EXPECT_EQ(mark(), -1);
    setState(1, kBoth);
    EXPECT_EQ(g_list, std::vector<std::string>{changed(1, 0, kBoth)});
    // The first row a program focuses while nothing is marked becomes the mark; later ones do not.
    EXPECT_EQ(mark(), 1);

    g_list.clear();
    setState(2, kBoth);
    EXPECT_EQ(g_list, (std::vector<std::string>{changed(1, kBoth, LVIS_FOCUSED), changed(1, LVIS_FOCUSED, 0),
                                                changed(2, 0, kBoth)}));
    EXPECT_EQ(state(1), 0u);
    EXPECT_EQ(state(2), kBoth);
    EXPECT_EQ(mark(), 1);
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 2);

    // Clearing only the selection keeps the focus.
    g_list.clear();
    setState(2, 0, LVIS_SELECTED);
    EXPECT_EQ(g_list, std::vector<std::string>{changed(2, kBoth, LVIS_FOCUSED)});
    EXPECT_EQ(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0), 0);
}

TEST_F(ListViewTest, ClicksChooseTheRowMarkItAndReportItOrMinusOneBesideTheRows) {
    rows(3);
    setState(2, kBoth);
    g_list.clear();
    clickRow(0);
    EXPECT_EQ(GetFocus(), list);
    EXPECT_EQ(state(0), kBoth);
    EXPECT_EQ(state(2), 0u);
    EXPECT_EQ(mark(), 0);
    EXPECT_EQ(g_list.back(), "click 0");

    // Below the last row: nothing is selected, the focused row keeps the focus and the mark stays.
    g_list.clear();
    Click(list, 20, rowRect(2).bottom + 30);
    EXPECT_EQ(g_list, (std::vector<std::string>{changed(0, kBoth, LVIS_FOCUSED), "click -1"}));
    EXPECT_EQ(mark(), 0);

    // A double click: the first click chooses and reports, the second reports the double click.
    g_list.clear();
    RECT r = rowRect(1);
    POINT p = ScreenPoint(list, 20, (r.top + r.bottom) / 2);
    plat::Screen::instance().mouseDoubleClick(p.x, p.y);
    plat::PumpPending();
    EXPECT_EQ(g_list, (std::vector<std::string>{changed(0, LVIS_FOCUSED, 0), changed(1, 0, kBoth), "click 1",
                                                "dblclick 1"}));
    EXPECT_EQ(mark(), 1);
}

TEST_F(ListViewTest, TheMarkAndTheFocusFollowTheirRowsThroughInsertAndDelete) {
    rows(3);
    clickRow(1);
    insert(0, "新行");  // before the marked row
    EXPECT_EQ(mark(), 2);
    EXPECT_EQ(state(2), kBoth);
    EXPECT_EQ(cell(2, 0), "行1");
    insert(10, "末行");  // past the end: appended
    EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 5);
    EXPECT_EQ(cell(4, 0), "末行");

    SendMessageA(list, LVM_DELETEITEM, 0, 0);
    EXPECT_EQ(mark(), 1);
    SendMessageA(list, LVM_DELETEITEM, 1, 0);  // the marked, focused row itself
    EXPECT_EQ(mark(), -1);
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), -1);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 0);
}

TEST_F(ListViewTest, RowsAreAsHighAsTheParentMeasuredAndScrollByWholeRows) {
    rows(12);
    int header = headerHeight();
    EXPECT_GT(header, 10);
    RECT r0 = rowRect(0);
    EXPECT_EQ(r0.top, header);
    EXPECT_EQ(r0.bottom - r0.top, kRowHeight);
    EXPECT_EQ(r0.right - r0.left, 160);  // both columns
    RECT client;
    GetClientRect(list, &client);
    int perPage = (client.bottom - header) / kRowHeight;
    EXPECT_EQ(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0), perPage);

    // Twelve rows overflow: the scroll bar shows at the right, and scrolling moves by rows.
    HWND bar = nullptr;
    for (HWND c = GetWindow(list, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (IsWindowVisible(c) && plat::FromHandle(c)->className == "ScrollBar") bar = c;
    ASSERT_NE(bar, nullptr);
    SendMessageA(list, LVM_SCROLL, 0, kRowHeight);
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(rowRect(1).top, header);
    EXPECT_EQ(rowRect(0).top, header - kRowHeight);  // above the view
    SendMessageA(list, LVM_SCROLL, 0, -9);           // less than half a row: no move
    EXPECT_EQ(top(), 1);
    SendMessageA(list, LVM_SCROLL, 0, 1000);  // clamped to the last page
    EXPECT_EQ(top(), 12 - perPage);
    SendMessageA(list, LVM_ENSUREVISIBLE, 0, FALSE);
    EXPECT_EQ(top(), 0);

    // The bar's lower arrow scrolls too, and so does the keyboard, which keeps its row in view.
    RECT b;
    GetClientRect(bar, &b);
    Click(bar, b.right / 2, b.bottom - 3);
    EXPECT_EQ(top(), 1);
    SetFocus(list);
    Press(VK_END);
    EXPECT_EQ(state(11), kBoth);
    EXPECT_EQ(top(), 12 - perPage);

    // Deleting rows until they fit hides the bar again.
    while (SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > 2)
        SendMessageA(list, LVM_DELETEITEM, 0, 0);
    EXPECT_EQ(top(), 0);
    EXPECT_FALSE(IsWindowVisible(bar));
}

TEST_F(ListViewTest, OwnerDrawnRowsAreDrawnByTheParentWithTheirStatesAndAskForTheirHeightAgain) {
    rows(2);
    setState(1, kBoth);
    SetFocus(list);
    g_heard.clear();
    InvalidateRect(list, nullptr, TRUE);
    plat::PumpPending();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"draw 500 0",
                                                 "draw 500 " + std::to_string(ODS_SELECTED | ODS_FOCUS)}));
    EXPECT_EQ(g_lastDraw.CtlType, ODT_LISTVIEW);
    EXPECT_EQ(g_lastDraw.itemID, 1u);
    EXPECT_EQ(g_lastDraw.rcItem.top, rowRect(1).top);

    // A selected row stays selected to the parent when the list loses the focus (always shown).
    SetFocus(GetDlgItem(dlg, kOther));
    g_heard.clear();
    plat::PumpPending();
    EXPECT_EQ(g_heard.back(), "draw 500 " + std::to_string(ODS_SELECTED));

    // The parent changes its answer; the list asks again when it is told its position changed.
    g_hostHook = [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
        if (msg == WM_MEASUREITEM) {
            reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = 30;
            return TRUE;
        }
        return ListHook(h, msg, wp, lp);
    };
    WINDOWPOS pos;
    SendMessageA(list, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    EXPECT_EQ(rowRect(0).bottom - rowRect(0).top, 30);
}

struct EditEnding {
    const char* name;
    void (*end)(HWND other);
    const char* heard;  // the end notification
    const char* cell;   // the cell's text afterwards
};

class ListViewEditTest : public ListViewTest, public ::testing::WithParamInterface<EditEnding> {};

TEST_P(ListViewEditTest, TheCellEditorEndsWithItsTextOrWithoutIt) {
    const EditEnding& ending = GetParam();
    rows(3);
    HWND edit = reinterpret_cast<HWND>(SendMessageA(list, LVM_EDITSUBITEMA, 2, 1));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(list, LVM_GETEDITCONTROL, 0, 0)), edit);
    RECT er, lr;
    GetWindowRect(edit, &er);
    GetWindowRect(list, &lr);
    POINT origin = ScreenPoint(list, 0, 0);
    EXPECT_EQ(er.left - origin.x, 100);  // over the second column of row 2
    EXPECT_EQ(er.top - origin.y, rowRect(2).top);
    Type("组");
    ending.end(GetDlgItem(dlg, kOther));
    EXPECT_EQ(g_list, (std::vector<std::string>{"begin 2 1", ending.heard}));
    EXPECT_EQ(cell(2, 1), ending.cell);
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(SendMessageA(list, LVM_GETEDITCONTROL, 0, 0), 0);
    // Enter and Escape belonged to the editor: the dialog's OK and Cancel never heard them.
    EXPECT_EQ(CountOf("cmd 1 0") + CountOf("cmd 2 0"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ListViewEditTest,
    ::testing::Values(EditEnding{"Enter", [](HWND) { Press(VK_RETURN); }, "end 2 1 组", "组"},
                      EditEnding{"Escape", [](HWND) { Press(VK_ESCAPE); }, "end 2 1 null", ""},
                      EditEnding{"FocusLoss", [](HWND other) { SetFocus(other); }, "end 2 1 组", "组"},
                      EditEnding{"Tab", [](HWND) { Press(VK_TAB); }, "end 2 1 组", "组"}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows whose state did not change keep their pixels: a selection that moves down one row draws
// those two rows, and the other rows are not drawn again.
TEST_F(ListViewTest, ASelectionThatMovesDrawsOnlyTheRowsItLeavesAndReaches) {
    rows(5);
    setState(1, kBoth);
    plat::PumpPending();
    setState(2, kBoth);
    g_heard.clear();
    plat::PumpPending();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"draw 500 0",
                                                 "draw 500 " + std::to_string(ODS_SELECTED | ODS_FOCUS)}));
    EXPECT_EQ(g_lastDraw.itemID, 2u);
}

TEST_F(ListViewTest, AParentThatRefusesTheTextOrTheEditKeepsTheCell) {
    rows(1);
    g_acceptEdit = FALSE;
    SendMessageA(list, LVM_EDITLABELA, 0, 0);
    Type("x");
    Press(VK_RETURN);
    EXPECT_EQ(cell(0, 0), "行0");
    EXPECT_EQ(GetFocus(), list);  // the focus goes back to the list

    g_hostHook = [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
        if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lp)->code == LVN_BEGINLABELEDITA) return TRUE;
        return ListHook(h, msg, wp, lp);
    };
    EXPECT_EQ(SendMessageA(list, LVM_EDITLABELA, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LVM_EDITSUBITEMA, 0, 5), 0);  // no such column
}

}  // namespace
