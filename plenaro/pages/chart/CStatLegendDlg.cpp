/*
 * Moves the legend's settings out of the legend part into edit fields and a list, and back again.
 * OnInitDialog takes the copy and fills the list, DoDataExchange carries the numbers between
 * members and edits, and OnOK writes the lot. List rows stand in the order of the part's items,
 * and that shared index is what later matches a row with its item and chart colour. Bind has to
 * come before the window is made; with no legend part the list keeps only its columns and OnOK
 * does nothing.
 */
#include "plenaro/pages/chart/CStatLegendDlg.h"

#include <cstring>

#include "platform/win/Encoding.h"

namespace {

enum : int {
    IDC_EDIT_ROWS = 1000,
    IDC_EDIT_COLUMNS = 1005,
    IDC_LIST_ITEMS = 1124,
    IDC_EDIT_SYMBOL_HEIGHT = 1263,
    IDC_EDIT_SYMBOL_WIDTH = 1264,
    IDC_EDIT_ROW_SPACING = 1265,
    IDC_EDIT_SYMBOL_TO_TEXT = 1267,
    IDC_EDIT_COLUMN_SPACING = 1270,
    IDC_BUTTON_FONT = 1277,
};

constexpr int kColourColumn = 0, kNameColumn = 1;
constexpr int kRowHeight = 20;
constexpr COLORREF kHighlight = RGB(49, 106, 197);
constexpr int kDecimals = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CStatLegendDlg, CDialog)
    ON_BN_CLICKED(IDC_BUTTON_FONT, OnFont)
END_MESSAGE_MAP()

CStatLegendDlg::CStatLegendDlg() = default;
CStatLegendDlg::~CStatLegendDlg() = default;

// The controls are attached before the values move. Each check follows its own field's transfer,
// so that a refusal concerns the field just read.
void CStatLegendDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_SYMBOL_HEIGHT, m_editSymbolHeight);
    DDX_Control(dx, IDC_EDIT_SYMBOL_WIDTH, m_editSymbolWidth);
    DDX_Control(dx, IDC_EDIT_SYMBOL_TO_TEXT, m_editSymbolToText);
    DDX_Control(dx, IDC_EDIT_ROW_SPACING, m_editRowSpacing);
    DDX_Control(dx, IDC_EDIT_COLUMN_SPACING, m_editColumnSpacing);
    DDX_Control(dx, IDC_LIST_ITEMS, m_listItems);
    DDX_Text(dx, IDC_EDIT_SYMBOL_HEIGHT, m_dSymbolHeight);
    DDV_NonNegative(dx, m_dSymbolHeight);
    DDX_Text(dx, IDC_EDIT_SYMBOL_WIDTH, m_dSymbolWidth);
    DDV_NonNegative(dx, m_dSymbolWidth);
    DDX_Text(dx, IDC_EDIT_ROW_SPACING, m_dRowSpacing);
    DDV_NonNegative(dx, m_dRowSpacing);
    DDX_Text(dx, IDC_EDIT_SYMBOL_TO_TEXT, m_dSymbolToText);
    DDV_NonNegative(dx, m_dSymbolToText);
    DDX_Text(dx, IDC_EDIT_COLUMN_SPACING, m_dColumnSpacing);
    DDV_NonNegative(dx, m_dColumnSpacing);
    DDX_Text(dx, IDC_EDIT_ROWS, m_nRows);
    DDV_NonNegative(dx, m_nRows);
    DDX_Text(dx, IDC_EDIT_COLUMNS, m_nColumns);
    DDV_NonNegative(dx, m_nColumns);
}

BOOL CStatLegendDlg::OnInitDialog() {
    // The base call attaches the controls through DoDataExchange, so the list is usable in
    // FillItems; the values read afterwards need the second UpdateData below to appear.
    CDialog::OnInitDialog();
    if (m_pLegendTeam) {
        m_pLegendTeam->GetLegendTeamInfo(&m_info);
        m_nColumns = m_info.columns;
        m_nRows = m_info.rows;
        m_dSymbolHeight = m_info.symbolHeight;
        m_dSymbolWidth = m_info.symbolWidth;
        m_dRowSpacing = m_info.rowSpacing;
        m_dSymbolToText = m_info.symbolToText;
        m_dColumnSpacing = m_info.columnSpacing;
        m_itemText = m_pLegendTeam->m_itemText;
    }
    FillItems();
    UpdateData(FALSE);
    // After the values: the edits keep a text put in from code as given.
    for (CDigitalEdit* edit : {&m_editSymbolHeight, &m_editSymbolWidth, &m_editSymbolToText,
                               &m_editRowSpacing, &m_editColumnSpacing})
        edit->SetBitsAfterDot(kDecimals);
    return TRUE;
}

// A colour column and a name column, a third and two thirds of the list's width; a row per item.
void CStatLegendDlg::FillItems() {
    const int colourColumn[] = {kColourColumn}, nameColumn[] = {kNameColumn};
    const LPCSTR titles[] = {"条目颜色", "条目名称"};
    m_listItems.InsertColumns(nullptr, 0, colourColumn, 1, nameColumn, 1, titles);
    CRect client;
    m_listItems.GetClientRect(&client);
    // Whole-pixel division: a client width of 200 gives 66 and 133, leaving one pixel over.
    m_listItems.SetColumnWidth(kColourColumn, client.Width() / 3);
    m_listItems.SetColumnWidth(kNameColumn, client.Width() * 2 / 3);
    m_listItems.SetItemHeight(kRowHeight);
    m_listItems.SetHilightClr(kHighlight);
    // The list was handed raw pointers to the cells, so its rows go before the cells are freed.
    m_listItems.DeleteAllItems();
    m_cells.clear();
    if (!m_pLegendTeam) return;
    for (const ChartLegend_Item& item : m_pLegendTeam->m_items) {
        auto cell = std::make_unique<display_Info>();
        cell->type = SYMBOL_COLOR;
        cell->style.color = item.color;
        display_Info* cells[] = {cell.get()};
        // The length is bounded by the field, so a name that fills it without a closing zero is
        // still read correctly.
        CString name(item.name, static_cast<int>(strnlen(item.name, sizeof item.name)));
        LPCSTR texts[] = {name};
        // The row number is the count of cells stored so far, so the cell is pushed only after
        // this call: the first item lands in row 0.
        m_listItems.SetItem(static_cast<int>(m_cells.size()), nullptr, 0, cells, 1, texts, 1);
        m_cells.push_back(std::move(cell));
    }
}

void CStatLegendDlg::OnFont() {
    ui_StrInfDlg(&m_itemText, 0, nullptr, nullptr, nullptr, 0);
}

void CStatLegendDlg::OnOK() {
    // A refused field ends the call before anything reaches the part. CDialog::OnOK is not called,
    // so the panel is not closed from here.
    if (!m_pLegendTeam || !UpdateData(TRUE)) return;
    m_info.columns = m_nColumns;
    m_info.rows = m_nRows;
    m_info.symbolHeight = m_dSymbolHeight;
    m_info.symbolWidth = m_dSymbolWidth;
    m_info.rowSpacing = m_dRowSpacing;
    m_info.symbolToText = m_dSymbolToText;
    m_info.columnSpacing = m_dColumnSpacing;
    m_pLegendTeam->SetLegendTeamInfo(&m_info);
    m_pLegendTeam->m_itemText = m_itemText;
    WriteItems();
    // The frame is calculated last, when the new spacings, text attributes and names are already
    // in the part.
    m_pLegendTeam->SetFrameRect(m_pLegendTeam->CalcFrameRect());
}

// Each item takes its row's colour, which the chart part's colour list follows where it has that
// entry, and its row's name, cut to the name field between two characters.
void CStatLegendDlg::WriteItems() {
    std::vector<ChartLegend_Item>& items = m_pLegendTeam->m_items;
    const int rows = m_listItems.GetItemCount();
    // The shorter of the two sequences sets the end: with five items and three rows, items 3 and 4
    // stay untouched.
    for (int i = 0; i < static_cast<int>(items.size()) && i < rows; ++i) {
        ChartLegend_Item& item = items[static_cast<size_t>(i)];
        // A row without a colour cell leaves the item's colour as it was, and that colour still
        // goes to the chart.
        if (const display_Info* cell = m_listItems.GetItem(i, kColourColumn)) item.color = cell->style.color;
        if (m_pChartTeam && static_cast<size_t>(i) < m_pChartTeam->m_colors.size())
            m_pChartTeam->m_colors[static_cast<size_t>(i)] = item.color;
        CString name = m_listItems.GetItemText(i, kNameColumn);
        plat::CopyToField(item.name, sizeof item.name, name.str());
    }
}
