#include "plenaro/pages/legend/CDlgLegendItemSet.h"

#include <cstring>
#include <vector>

#include "platform/win/Encoding.h"
#include "plenaro/pages/legend/FitFrameToLegend.h"
#include "plenaro/pages/legend/LegendGroups.h"
#include "plenaro/pages/legend/LegendItemList.h"

namespace {

enum : int {
    IDC_LIST_ITEMS = 1119,
    IDC_LIST_GROUPS = 1324,
    IDC_COMBO_SYMBOL_TYPE = 1334,
};

enum : UINT {
    ID_ITEM_DELETE = 32771,
    ID_ITEM_UP = 32772,
    ID_ITEM_DOWN = 32773,
    ID_GROUP_DELETE = 32776,
    ID_GROUP_UP = 32777,
    ID_GROUP_DOWN = 32778,
};

enum : UINT {
    IDR_GROUP_TOOLBAR = 1154,
    IDR_ITEM_TOOLBAR = 1156,
    IDB_GROUP_BUTTONS = 1159,
    IDB_GROUP_BUTTONS_DISABLED = 1160,
    IDB_ITEM_BUTTONS = 1161,
    IDB_ITEM_BUTTONS_DISABLED = 1162,
};

constexpr COLORREF kHighlight = RGB(49, 106, 197);
constexpr COLORREF kConnectorColour = RGB(150, 181, 218);
constexpr int kRowHeight = 20;
constexpr int kScrollStep = 20;    // pixels a move scrolls the item list when its row is near an edge
constexpr int kToolBarAbove = 25;  // how far above its list a toolbar's top sits
constexpr int kButtonWidth = 16;
constexpr UINT kMarked = LVIS_SELECTED | LVIS_FOCUSED;

// The symbol types in the order of the type box.
enum SymbolEntry : int { kPointEntry = 0, kLineEntry = 1, kAreaEntry = 2 };

int RowCount(const CListCtrl& list) {
    return list.GetItemCount();
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgLegendItemSet, CGUIPPropertyPage)
    ON_COMMAND(ID_ITEM_DELETE, OnDeleteItem)
    ON_COMMAND(ID_ITEM_UP, OnItemUp)
    ON_COMMAND(ID_ITEM_DOWN, OnItemDown)
    ON_COMMAND(ID_GROUP_DELETE, OnDeleteGroup)
    ON_COMMAND(ID_GROUP_UP, OnGroupUp)
    ON_COMMAND(ID_GROUP_DOWN, OnGroupDown)
    ON_UPDATE_COMMAND_UI(ID_ITEM_DELETE, OnUpdateDeleteItem)
    ON_UPDATE_COMMAND_UI(ID_ITEM_UP, OnUpdateItemUp)
    ON_UPDATE_COMMAND_UI(ID_ITEM_DOWN, OnUpdateItemDown)
    ON_UPDATE_COMMAND_UI(ID_GROUP_DELETE, OnUpdateDeleteGroup)
    ON_UPDATE_COMMAND_UI(ID_GROUP_UP, OnUpdateGroupUp)
    ON_UPDATE_COMMAND_UI(ID_GROUP_DOWN, OnUpdateGroupDown)
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 0, OnToolTipText)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_MESSAGE(LIST_LASTROW_TITLED, OnGroupTitled)
    ON_NOTIFY(NM_CLICK, IDC_LIST_GROUPS, OnClickGroupList)
    ON_NOTIFY(NM_CLICK, IDC_LIST_ITEMS, OnClickItemList)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST_ITEMS, OnDblClickItemList)
END_MESSAGE_MAP()

CDlgLegendItemSet::CDlgLegendItemSet(ICartoElement* element, IFrameViewPort* viewPort, IGisDocument* document)
    : CGUIPPropertyPage(IDD),
      m_viewPort(plenaro::HostRef<IFrameViewPort>::Share(viewPort)),
      m_document(plenaro::HostRef<IGisDocument>::Share(document)) {
    m_pLegend = GetLegendBody(element);
    m_groupHeader = ReadGroupHeader(m_pLegend);
}

CDlgLegendItemSet::~CDlgLegendItemSet() = default;

void CDlgLegendItemSet::DoDataExchange(CDataExchange* dx) {
    CGUIPPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST_GROUPS, m_listGroup);
    DDX_Control(dx, IDC_LIST_ITEMS, m_listItem);
    DDX_Control(dx, IDC_COMBO_SYMBOL_TYPE, m_comboSymbolType);
}

// ---- set-up ---------------------------------------------------------------------------------------

BOOL CDlgLegendItemSet::OnInitDialog() {
    CGUIPPropertyPage::OnInitDialog();

    CRect client;
    const int textColumn[] = {0};
    const LPCSTR groupTitles[] = {"分组标题"};
    m_listGroup.InsertColumns(nullptr, 0, nullptr, 0, textColumn, 1, groupTitles);
    m_listGroup.GetClientRect(&client);
    m_listGroup.SetColumnWidth(0, client.Width());
    m_listGroup.SetHilightClr(kHighlight);
    m_listGroup.SetItemHeight(kRowHeight);

    const int symbolColumn[] = {legend_items::kSymbolColumn}, nameColumn[] = {legend_items::kNameColumn};
    const LPCSTR itemTitles[] = {"条目符号", "条目名称"};
    m_listItem.InsertColumns(nullptr, 0, symbolColumn, 1, nameColumn, 1, itemTitles);
    m_listItem.GetClientRect(&client);
    m_listItem.SetColumnWidth(0, client.Width() * 3 / 10);
    m_listItem.SetColumnWidth(1, client.Width() * 7 / 10);
    m_listItem.SetHilightClr(kHighlight);
    m_listItem.SetItemHeight(kRowHeight);

    if (!CreateToolBar(m_wndGroupToolBar, IDR_GROUP_TOOLBAR, IDB_GROUP_BUTTONS, IDB_GROUP_BUTTONS_DISABLED))
        return -1;
    if (!CreateToolBar(m_wndItemToolBar, IDR_ITEM_TOOLBAR, IDB_ITEM_BUTTONS, IDB_ITEM_BUTTONS_DISABLED))
        return -1;
    RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0);
    PlaceToolBar(m_wndGroupToolBar, m_listGroup);
    PlaceToolBar(m_wndItemToolBar, m_listItem);

    m_listGroup.InsertItem(0, "");
    m_listItem.InsertItem(0, "");
    LoadGroups();

    m_tooltip.Create(this);
    m_tooltip.AddTool(&m_listItem, "请双击列表末项添加图例条目");
    m_tooltip.AddTool(&m_listGroup, "请双击列表末项添加分组标题");
    m_tooltip.SetDelayTime(TTDT_AUTOMATIC, 100);

    m_comboSymbolType.AddString("点图元");
    m_comboSymbolType.AddString("线图元");
    m_comboSymbolType.AddString("面图元");
    m_comboSymbolType.SetCurSel(kLineEntry);
    return TRUE;
}

BOOL CDlgLegendItemSet::CreateToolBar(CTrueColorToolBar& bar, UINT toolbarId, UINT normal, UINT disabled) {
    const DWORD style =
        WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (!bar.CreateEx(this, TBSTYLE_FLAT, style, CRect(0, 0, 0, 0), AFX_IDW_CONTROLBAR_FIRST)) return FALSE;
    if (!bar.LoadToolBar(toolbarId)) return FALSE;
    bar.LoadTrueColorToolBar(kButtonWidth, normal, normal, disabled);  // the resource's own images otherwise
    return TRUE;
}

// Over the list: its left and right edges, 25 pixels above its top, as high as the layout made it.
void CDlgLegendItemSet::PlaceToolBar(CTrueColorToolBar& bar, const CWnd& list) {
    CRect listRect, barRect;
    list.GetWindowRect(&listRect);
    ScreenToClient(&listRect);
    bar.GetWindowRect(&barRect);
    bar.MoveWindow(listRect.left, listRect.top - kToolBarAbove, listRect.Width(), barRect.Height());
}

BOOL CDlgLegendItemSet::OnSetActive() {
    return CGUIPPropertyPage::OnSetActive();
}

// A property page gets no idle updates of its own: every message that passes through it brings
// the tooltip its mouse moves and the toolbars their buttons' states.
BOOL CDlgLegendItemSet::PreTranslateMessage(MSG* msg) {
    if (m_tooltip.m_hWnd) m_tooltip.RelayEvent(msg);
    UpdateToolBars();
    UpdateDialogControls(this, FALSE);
    return CGUIPPropertyPage::PreTranslateMessage(msg);
}

void CDlgLegendItemSet::UpdateToolBars() {
    if (m_wndGroupToolBar.m_hWnd && m_wndGroupToolBar.IsWindowVisible())
        m_wndGroupToolBar.OnUpdateCmdUI(this, TRUE);
    if (m_wndItemToolBar.m_hWnd && m_wndItemToolBar.IsWindowVisible())
        m_wndItemToolBar.OnUpdateCmdUI(this, TRUE);
}

// Pre-translation sees a click before the page handles it; the buttons also follow what the
// page's handlers just changed, so they are right before the mouse moves on.
LRESULT CDlgLegendItemSet::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    LRESULT result = CGUIPPropertyPage::WindowProc(message, wp, lp);
    if (message == WM_NOTIFY || message == WM_COMMAND || message == LIST_LASTROW_TITLED) UpdateToolBars();
    return result;
}

LRESULT CDlgLegendItemSet::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    UpdateDialogControls(this, FALSE);
    return 0;
}

// ---- the model: loading and committing ------------------------------------------------------------

CMyPtrList* CDlgLegendItemSet::GroupRecords(int row) const {
    if (row < 0 || row >= RowCount(m_listGroup)) return nullptr;
    return reinterpret_cast<CMyPtrList*>(m_listGroup.GetItemData(row));
}

void CDlgLegendItemSet::Mark(CListCtrl& list, int row) {
    list.SetItemState(row, kMarked, kMarked);
}

void CDlgLegendItemSet::LoadGroups() {
    if (!m_pLegend) return;
    int row = 0;
    for (POSITION pos = m_pLegend->m_groups.GetHeadPosition(); pos; ++row) {
        const auto* group = static_cast<const CDrs_Legend*>(m_pLegend->m_groups.GetNext(pos));
        CString title(group->m_title, static_cast<int>(strnlen(group->m_title, sizeof group->m_title)));
        m_listGroup.InsertItem(row, title);
        m_listGroup.SetItemData(row, reinterpret_cast<DWORD_PTR>(ReadGroupRecords(*group)));
    }
    Mark(m_listGroup, 0);
    ClickGroupRow(0);
}

BOOL CDlgLegendItemSet::CommitItemList(bool freeCells, std::string_view trim) {
    CMyPtrList* records = GroupRecords(m_nShownGroup);
    if (!records) return FALSE;
    legend_items::Commit(m_listItem, *records, trim, freeCells);
    return TRUE;
}

// ---- groups -----------------------------------------------------------------------------------------

void CDlgLegendItemSet::OnClickGroupList(NMHDR* header, LRESULT* result) {
    ClickGroupRow(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem);
    *result = 0;
}

//   row clicked            item list                                   selected = shown  current item
//   a group                its items, the last one marked              the row           its last item
//   a group with no items  the placeholder row marked                  the row           -1
//   the placeholder, none  only the placeholder row                    -1                -1
void CDlgLegendItemSet::ClickGroupRow(int row) {
    m_nSelectedGroup = row;
    if (m_nShownGroup != -1 && !CommitItemList(true, legend_items::kTrimOnGroupClick)) return;
    const int placeholder = RowCount(m_listGroup) - 1;
    if (row == placeholder || row < 0) {
        if (row == placeholder) Mark(m_listGroup, row);
        legend_items::Reset(m_listItem);
        m_nCurrentItem = m_nSelectedGroup = m_nShownGroup = -1;
        return;
    }
    ShowGroupItems(row);
    const int items = RowCount(m_listItem) - 1;
    if (items >= 1) {
        Mark(m_listItem, items - 1);
        m_nCurrentItem = items - 1;
    }
    m_nShownGroup = row;
    ComputeConnector();
}

// The item list shows the group's records with the placeholder row marked and no current item.
void CDlgLegendItemSet::ShowGroupItems(int group) {
    legend_items::Reset(m_listItem);
    Mark(m_listItem, 0);
    m_nCurrentItem = -1;
    if (CMyPtrList* records = GroupRecords(group)) legend_items::Fill(m_listItem, *records);
}

// The user has titled the placeholder row: it becomes an empty group and a new placeholder follows.
LRESULT CDlgLegendItemSet::OnGroupTitled(WPARAM, LPARAM) {
    const int row = RowCount(m_listGroup) - 1;
    m_listGroup.InsertItem(row + 1, "");
    Mark(m_listGroup, row);
    m_listGroup.SetItemData(row, reinterpret_cast<DWORD_PTR>(new CMyPtrList));
    if (m_nShownGroup != -1 && !CommitItemList(true, legend_items::kTrimAtOk)) return 0;
    legend_items::Reset(m_listItem);
    m_nCurrentItem = -1;
    m_nSelectedGroup = m_nShownGroup = row;
    ComputeConnector();
    return 1;
}

//   after deleting group s     selected group
//   one group left             row 0
//   s was the last group       the new last group
//   otherwise                  the group that moved into row s
void CDlgLegendItemSet::OnDeleteGroup() {
    CMyPtrList* records = GroupRecords(m_nSelectedGroup);
    if (m_nSelectedGroup == -1 || !records) return;
    delete records;  // and its records
    legend_items::Reset(m_listItem);
    m_listGroup.DeleteItem(m_nSelectedGroup);
    const int rows = RowCount(m_listGroup);
    if (rows == 2)
        m_nSelectedGroup = 0;
    else if (m_nSelectedGroup == rows - 1)
        m_nSelectedGroup = rows - 2;
    if (m_nSelectedGroup >= 0) Mark(m_listGroup, m_nSelectedGroup);
    ShowGroupItems(m_nSelectedGroup);
    Mark(m_listItem, 0);
    m_nCurrentItem = RowCount(m_listItem) > 1 ? 0 : -1;
    m_nShownGroup = m_nSelectedGroup;
    if (m_nShownGroup >= 0) ComputeConnector();
}

void CDlgLegendItemSet::SwapGroupRows(int a, int b) {
    CString titleA = m_listGroup.GetItemText(a, 0), titleB = m_listGroup.GetItemText(b, 0);
    m_listGroup.SetItemText(a, 0, titleB);
    m_listGroup.SetItemText(b, 0, titleA);
    DWORD_PTR recordsA = m_listGroup.GetItemData(a);
    m_listGroup.SetItemData(a, m_listGroup.GetItemData(b));
    m_listGroup.SetItemData(b, recordsA);
    // The item list still shows the same group, which now sits at row b.
    m_nSelectedGroup = m_nShownGroup = b;
    Mark(m_listGroup, b);
    ComputeConnector();
}

void CDlgLegendItemSet::OnGroupUp() {
    if (m_nSelectedGroup == 0 || m_nSelectedGroup == -1) return;
    SwapGroupRows(m_nSelectedGroup, m_nSelectedGroup - 1);
}

void CDlgLegendItemSet::OnGroupDown() {
    if (m_nSelectedGroup == -1 || m_nSelectedGroup >= RowCount(m_listGroup) - 2) return;
    SwapGroupRows(m_nSelectedGroup, m_nSelectedGroup + 1);
}

// ---- items ------------------------------------------------------------------------------------------

void CDlgLegendItemSet::OnClickItemList(NMHDR* header, LRESULT* result) {
    const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
    m_nCurrentItem = row == RowCount(m_listItem) - 1 ? -1 : row;
    *result = 0;
}

// A double-click on the placeholder row asks for a symbol; the new item takes that row, with an
// empty name for the user to type, and the placeholder moves down.
void CDlgLegendItemSet::OnDblClickItemList(NMHDR* header, LRESULT* result) {
    *result = 0;
    const int mark = m_listGroup.GetSelectionMark();
    const int groupRows = RowCount(m_listGroup);
    if (mark == -1 || (mark == groupRows - 1 && groupRows > 1)) return;
    const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
    if (row != RowCount(m_listItem) - 1 || !PickSymbol()) return;
    auto* cell = new display_Info{};
    cell->type = m_nPickedType;
    cell->style = m_pickedStyle;
    const LPCSTR noName[] = {""};
    m_listItem.SetItem(row, nullptr, 0, &cell, 1, noName, 1);
    m_listItem.SetItemState(row + 1, 0, kMarked);
    Mark(m_listItem, row);
    m_nCurrentItem = row;
}

//   symbol type   dialog             record prepared with
//   点图元        PointStyleDialog   symbol 1, height and width 10, pen width 1, colour 1
//   线图元        LineStyleDialog    line style 0, width 1, colour 5, X and Y factors 10
//   面图元        AreaStyleDialog    pattern 0, height and width 10, colour 5, pen width 1
BOOL CDlgLegendItemSet::PickSymbol() {
    SYMBOL_STYLE style{};
    switch (m_comboSymbolType.GetCurSel()) {
        case kPointEntry:
            style.point.symbol = 1;
            style.point.height = 10.0f;
            style.point.width = 10.0f;
            style.point.penWidth = 1.0f;
            style.point.color = 1;
            if (PointStyleDialog(&style.point, 0, 0, 0, 0, 0) != 1) return FALSE;
            m_nPickedType = SYMBOL_POINT;
            break;
        case kLineEntry:
            style.line.lineStyle = 0;
            style.line.width = 1.0f;
            style.line.color = 5;
            style.line.xCoef = 10.0f;
            style.line.yCoef = 10.0f;
            if (LineStyleDialog(&style.line, 0, nullptr, 0, 0, 0) != 1) return FALSE;
            m_nPickedType = SYMBOL_LINE;
            break;
        case kAreaEntry:
            style.area.pattern = 0;
            style.area.patHeight = 10.0f;
            style.area.patWidth = 10.0f;
            style.area.patColor = 5;
            style.area.penWidth = 1.0f;
            if (AreaStyleDialog(&style.area, 0, nullptr, 0, 0, 0) != 1) return FALSE;
            m_nPickedType = SYMBOL_AREA;
            break;
        default:
            return FALSE;
    }
    m_pickedStyle = style;
    return TRUE;
}

//   after deleting item c      current item
//   no item left               none; the placeholder row marked
//   c was the last item        the new last item
//   otherwise                  the item that moved into row c
void CDlgLegendItemSet::OnDeleteItem() {
    display_Info* cell = m_listItem.GetItem(m_nCurrentItem, legend_items::kSymbolColumn);
    if (m_nCurrentItem == -1 || !cell) return;
    m_listItem.SetItem(m_nCurrentItem, legend_items::kSymbolColumn, nullptr);
    delete cell;
    m_listItem.DeleteItem(m_nCurrentItem);
    const int rows = RowCount(m_listItem);
    if (rows == 1) {
        m_nCurrentItem = -1;
        Mark(m_listItem, 0);
        return;
    }
    if (m_nCurrentItem == rows - 1) m_nCurrentItem = rows - 2;
    Mark(m_listItem, m_nCurrentItem);
}

void CDlgLegendItemSet::MoveItem(int from, int to) {
    Mark(m_listItem, to);
    legend_items::SwapRows(m_listItem, from, to);
    m_listItem.Invalidate();
    m_nCurrentItem = to;
    Mark(m_listItem, to);
}

// A row near the top (or bottom) edge scrolls the list by a row first, so the moved item stays seen.
void CDlgLegendItemSet::OnItemUp() {
    if (m_nCurrentItem == -1 || m_nCurrentItem == 0) return;
    CRect row;
    m_listItem.GetItemRect(m_nCurrentItem, &row, LVIR_BOUNDS);
    if (row.top - kScrollStep <= kScrollStep) m_listItem.Scroll(CSize(0, -kScrollStep));
    MoveItem(m_nCurrentItem, m_nCurrentItem - 1);
}

void CDlgLegendItemSet::OnItemDown() {
    if (m_nCurrentItem == -1 || m_nCurrentItem == RowCount(m_listItem) - 2) return;
    CRect row, client;
    m_listItem.GetItemRect(m_nCurrentItem, &row, LVIR_BOUNDS);
    m_listItem.GetClientRect(&client);
    if (row.bottom + kScrollStep >= client.bottom) m_listItem.Scroll(CSize(0, kScrollStep));
    MoveItem(m_nCurrentItem, m_nCurrentItem + 1);
}

// ---- enabling ---------------------------------------------------------------------------------------
//
//   button         enabled when (s selected group, c current item, n rows with the placeholder)
//   delete group   s != -1 and n is neither 1 nor 2
//   group up       s != -1, n != 1, n != 2 and s != 0
//   group down     s != -1, n != 1, n != 2 and s != n - 2
//   delete item    c != -1 and n != 1
//   item up        c != -1, n != 2 and c != 0
//   item down      c != -1, n != 2 and c != n - 2
// So the last remaining group can be neither deleted nor moved, and a lone item cannot be moved.

void CDlgLegendItemSet::OnUpdateDeleteGroup(CCmdUI* ui) {
    const int n = RowCount(m_listGroup);
    ui->Enable(m_nSelectedGroup != -1 && n != 1 && n != 2);
}

void CDlgLegendItemSet::OnUpdateGroupUp(CCmdUI* ui) {
    const int n = RowCount(m_listGroup);
    ui->Enable(m_nSelectedGroup != -1 && n != 2 && m_nSelectedGroup != 0 && n != 1);
}

void CDlgLegendItemSet::OnUpdateGroupDown(CCmdUI* ui) {
    const int n = RowCount(m_listGroup);
    ui->Enable(m_nSelectedGroup != -1 && n != 2 && m_nSelectedGroup != n - 2 && n != 1);
}

void CDlgLegendItemSet::OnUpdateDeleteItem(CCmdUI* ui) {
    ui->Enable(m_nCurrentItem != -1 && RowCount(m_listItem) != 1);
}

void CDlgLegendItemSet::OnUpdateItemUp(CCmdUI* ui) {
    ui->Enable(m_nCurrentItem != -1 && RowCount(m_listItem) != 2 && m_nCurrentItem != 0);
}

void CDlgLegendItemSet::OnUpdateItemDown(CCmdUI* ui) {
    const int n = RowCount(m_listItem);
    ui->Enable(m_nCurrentItem != -1 && n != 2 && m_nCurrentItem != n - 2);
}

// ---- tooltips ---------------------------------------------------------------------------------------

// A toolbar button's tip is its command's string (the part after a line feed, when there is one).
BOOL CDlgLegendItemSet::OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
    UINT command = static_cast<UINT>(header->idFrom);
    if (info->uFlags & TTF_IDISHWND)
        command = static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom)));
    if (command == 0) return FALSE;
    CString text;
    if (text.LoadString(command)) {
        const int newline = text.Find('\n');
        if (newline >= 0) text = text.Mid(newline + 1);
    }
    plat::CopyToField(info->szText, sizeof info->szText, text.str());
    *result = 0;
    ::SetWindowPos(header->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
    return TRUE;
}

// ---- the connector ----------------------------------------------------------------------------------

void CDlgLegendItemSet::ComputeConnector() {
    CRect items, header, row;
    m_listItem.GetWindowRect(&items);
    ScreenToClient(&items);
    if (CHeaderCtrl* h = m_listItem.GetHeaderCtrl()) {
        h->GetWindowRect(&header);
        ScreenToClient(&header);
    }
    m_listGroup.GetItemRect(m_nSelectedGroup, &row, LVIR_BOUNDS);
    m_listGroup.MapWindowPoints(this, &row);
    m_connector.computed = true;
    m_connector.x = header.left - 5;
    m_connector.top = items.top + header.Height() + 5;
    m_connector.bottom = items.bottom - 5;
    m_connector.anchorX = row.right + 5;
    m_connector.anchorY = row.top + 15;
    Invalidate(TRUE);
}

//   anchor ── h ──┐            h = (x - anchor x) / 2
//                 ├─ h ── top
//                 └─ h ── bottom
void CDlgLegendItemSet::OnPaint() {
    CPaintDC dc(this);
    if (!m_connector.computed) return;
    const Connector& c = m_connector;
    const int h = (c.x - c.anchorX) / 2;
    CPen pen(PS_SOLID, 1, kConnectorColour);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(c.anchorX, c.anchorY);
    dc.LineTo(c.anchorX + h, c.anchorY);
    dc.MoveTo(c.x - h, c.top);
    dc.LineTo(c.x, c.top);
    dc.MoveTo(c.x - h, c.bottom);
    dc.LineTo(c.x, c.bottom);
    dc.MoveTo(c.x - h, c.top);
    dc.LineTo(c.x - h, c.bottom);
    dc.SelectObject(old);
}

// ---- OK and the end ---------------------------------------------------------------------------------

void CDlgLegendItemSet::OnOK() {
    if (m_nShownGroup == -1 || CommitItemList(false, legend_items::kTrimAtOk)) WriteBack();
    CGUIPPropertyPage::OnOK();
}

// Rebuilds the legend's groups from the rows, refits the element's frame and redraws it.
void CDlgLegendItemSet::WriteBack() {
    if (!m_pLegend || !m_viewPort) return;
    std::vector<LegendGroupRow> rows;
    const int groups = RowCount(m_listGroup) - 1;
    for (int row = 0; row < groups; ++row)
        rows.push_back({m_listGroup.GetItemText(row, 0), GroupRecords(row)});
    D_RECT before{}, after{};
    m_pLegend->CalRect(before);
    const size_t written = WriteBackGroups(*m_pLegend, rows, m_groupHeader);
    // The written rows' record lists now belong to the legend's groups (their records were copied
    // and freed); rows after a row without a list keep theirs until the page goes.
    for (size_t row = 0; row < written; ++row)
        m_listGroup.SetItemData(static_cast<int>(row), 0);
    m_pLegend->CalRect(after);

    plenaro::HostRef<ILayoutFrame> frame;
    m_viewPort->GetCurrentFrame(frame.out());
    if (!frame) return;
    plenaro::HostRef<IViewFrame> viewFrame;
    m_viewPort->GetViewFrame(viewFrame.out());
    plenaro::HostRef<ILayoutView> layoutView;
    if (m_document) m_document->GetLayoutView(layoutView.out());
    FitFrameToLegend(before, after, frame, viewFrame, layoutView);
}

// The lists are still there while the page goes: give back every record they hold.
void CDlgLegendItemSet::OnDestroy() {
    FreeWorkingCopies();
    CGUIPPropertyPage::OnDestroy();
}

void CDlgLegendItemSet::FreeWorkingCopies() {
    if (m_listItem.m_hWnd) legend_items::FreeCells(m_listItem);
    if (!m_listGroup.m_hWnd) return;
    for (int row = 0; row < RowCount(m_listGroup); ++row) {
        delete GroupRecords(row);
        m_listGroup.SetItemData(row, 0);
    }
}
