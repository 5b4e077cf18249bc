#include "plenaro/pages/legend/CDlgLegendSet.h"

#include <cstring>
#include <utility>

#include "platform/win/Encoding.h"
#include "plenaro/pages/legend/CDlgSetLayerTitle.h"
#include "plenaro/pages/legend/CDlgTitle.h"
#include "plenaro/pages/legend/FitFrameToLegend.h"
#include "plenaro/pages/legend/LegendTextStyle.h"

using plenaro::HostRef;
using plenaro::QueryHost;

namespace {

enum : int {
    IDC_EDIT_GROUP_ROW_DISTANCE = 1000,
    IDC_EDIT_GROUP_COLUMN_DISTANCE = 1001,
    IDC_EDIT_TITLE_TO_GROUPS = 1002,
    IDC_EDIT_GROUP_COLUMNS = 1003,
    IDC_EDIT_ITEM_ROW_DISTANCE = 1004,
    IDC_EDIT_GROUP_TITLE_TO_ITEMS = 1005,
    IDC_EDIT_ITEM_HEIGHT = 1006,
    IDC_EDIT_SYMBOL_WIDTH = 1007,
    IDC_EDIT_SYMBOL_TO_TEXT = 1008,
    IDC_BUTTON_TITLE = 1009,
    IDC_BUTTON_GROUP_TITLE = 1010,
    IDC_BUTTON_ITEM_TEXT = 1011,
};

constexpr int kMinDistance = 1;
constexpr int kMaxDistance = 100;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgLegendSet, CGUIPPropertyPage)
    ON_BN_CLICKED(IDC_BUTTON_TITLE, OnTitle)
    ON_BN_CLICKED(IDC_BUTTON_GROUP_TITLE, OnGroupTitle)
    ON_BN_CLICKED(IDC_BUTTON_ITEM_TEXT, OnItemText)
END_MESSAGE_MAP()

CDlgLegendSet::CDlgLegendSet(ICartoElement* element) : CGUIPPropertyPage(IDD) {
    m_pLegend = GetLegendBody(element);
    if (!m_pLegend) return;
    CopyFromLegend();
    FindFrame(element);
    if (m_pFrame) FindViewPort();
}

CDlgLegendSet::~CDlgLegendSet() = default;  // gives back the viewport, then the frame

void CDlgLegendSet::CopyFromLegend() {
    const CMapLegend& l = *m_pLegend;
    m_nGroupTitleToItems = l.m_groupTitleToItems;
    m_nGroupColumnDistance = l.m_groupColumnDistance;
    m_nGroupRowDistance = l.m_groupRowDistance;
    m_nItemRowDistance = l.m_itemRowDistance;
    m_nTitleToGroups = l.m_titleToGroups;
    m_nSymbolWidth = l.m_symbolWidth;
    m_nItemHeight = l.m_itemHeight;
    m_nSymbolToText = l.m_symbolToText;
    m_nGroupColumns = l.m_groupColumns;
    m_nTitleShown = static_cast<signed char>(l.m_titleShown);
    m_nTitleAlign = static_cast<signed char>(l.m_titleAlign);
    m_titleStyle = l.m_titleStyle;
    // The legend's title field holds up to 127 bytes, the page's 49: a longer title is shown cut
    // between characters, and kept whole unless the user changes it.
    std::string_view title(l.m_title, strnlen(l.m_title, sizeof(l.m_title)));
    plat::CopyToField(m_szTitle, sizeof(m_szTitle), title);
    m_bTitleShortened = std::strlen(m_szTitle) < title.size();
    m_groupHeader = ReadGroupHeader(m_pLegend);
}

// The frame on the current document's page whose key is the element's.
void CDlgLegendSet::FindFrame(ICartoElement* element) {
    HostRef<IDocumentPage> page = QueryHost<IDocumentPage>(g_GetDocument());
    if (!page) return;
    LONG key = 0;
    element->GetKey(&key);
    for (LONG next = 0;; next = 1) {
        HostRef<ILayoutFrame> frame;
        page->EnumFrame(next, frame.out());
        if (!frame) return;
        LONG frameKey = 0;
        frame->GetKey(&frameKey);
        if (frameKey == key) {
            m_pFrame = std::move(frame);
            return;
        }
    }
}

// The viewport of the current document's layout page whose current frame is the element's.
void CDlgLegendSet::FindViewPort() {
    HostRef<IGisDocument> document = QueryHost<IGisDocument>(g_GetDocument());
    if (!document) return;
    HostRef<ILayoutView> view;
    document->GetLayoutView(view.out());
    if (!view) return;
    HostRef<ILayoutPage> page;
    view->GetPage(page.out());
    if (!page) return;
    for (LONG i = 0;; ++i) {
        HostRef<IFrameViewPort> viewport;
        page->GetViewPortAt(i, viewport.out());
        if (!viewport) return;
        HostRef<ILayoutFrame> current;
        viewport->GetCurrentFrame(current.out());
        if (current.get() == m_pFrame.get()) {
            m_pViewPort = std::move(viewport);
            return;
        }
    }
}

void CDlgLegendSet::DoDataExchange(CDataExchange* dx) {
    CGUIPPropertyPage::DoDataExchange(dx);
    if (!m_pLegend) return;  // nothing to show or check
    struct Distance {
        int id;
        int CDlgLegendSet::*member;
    };
    static constexpr Distance kDistances[] = {
        {IDC_EDIT_GROUP_TITLE_TO_ITEMS, &CDlgLegendSet::m_nGroupTitleToItems},
        {IDC_EDIT_GROUP_COLUMN_DISTANCE, &CDlgLegendSet::m_nGroupColumnDistance},
        {IDC_EDIT_GROUP_ROW_DISTANCE, &CDlgLegendSet::m_nGroupRowDistance},
        {IDC_EDIT_ITEM_ROW_DISTANCE, &CDlgLegendSet::m_nItemRowDistance},
        {IDC_EDIT_TITLE_TO_GROUPS, &CDlgLegendSet::m_nTitleToGroups},
        {IDC_EDIT_SYMBOL_WIDTH, &CDlgLegendSet::m_nSymbolWidth},
        {IDC_EDIT_ITEM_HEIGHT, &CDlgLegendSet::m_nItemHeight},
        {IDC_EDIT_SYMBOL_TO_TEXT, &CDlgLegendSet::m_nSymbolToText},
    };
    for (const Distance& d : kDistances) {
        DDX_Text(dx, d.id, this->*d.member);
        DDV_MinMaxInt(dx, this->*d.member, kMinDistance, kMaxDistance);
    }
    DDX_Text(dx, IDC_EDIT_GROUP_COLUMNS, m_nGroupColumns);
    ValidateColumns(dx);
}

// At most as many columns as the legend has groups. A legend without groups takes no count at
// all: the range prompt would read "between 1 and 0", so it is told in plain words.
void CDlgLegendSet::ValidateColumns(CDataExchange* dx) {
    const int groups = m_pLegend->GetItemNum();
    if (groups >= 1) {
        DDV_MinMaxInt(dx, m_nGroupColumns, 1, groups);
        return;
    }
    if (!dx->m_bSaveAndValidate) return;
    dx->m_hWndFocusAtFailure = ::GetFocus();
    dx->m_bFocusKnown = true;
    AfxMessageBox("图例中还没有分组，无法设置分组列数。", MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

BOOL CDlgLegendSet::OnInitDialog() {
    CGUIPPropertyPage::OnInitDialog();  // members to controls
    if (!m_pLegend)                     // an element without a legend body: nothing to edit
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            ::EnableWindow(child, FALSE);
    return TRUE;
}

void CDlgLegendSet::OnTitle() {
    CDlgTitle dialog(m_szTitle, m_nTitleShown, m_nTitleAlign, m_titleStyle);
    if (dialog.DoModal() != IDOK) return;
    // The dialog gives the text back whole; the member keeps what fits, cut between characters.
    plat::CopyToField(m_szTitle, sizeof(m_szTitle), dialog.m_strTitle.str());
    m_bTitleShortened = false;
    m_titleStyle = dialog.m_titleStyle;
    m_nTitleShown = dialog.m_nShown;
    m_nTitleAlign = dialog.m_nAlign;
}

void CDlgLegendSet::OnGroupTitle() {
    CDlgSetLayerTitle dialog(m_groupHeader.titleShown, m_groupHeader.titleAlign, m_groupHeader.titleStyle);
    if (dialog.DoModal() != IDOK) return;
    m_groupHeader.titleStyle = dialog.m_titleStyle;
    m_groupHeader.titleShown = dialog.m_nShown != 0 ? 1 : 0;
    m_groupHeader.titleAlign = dialog.m_nAlign;
}

void CDlgLegendSet::OnItemText() {
    EditTextStyle(m_groupHeader.itemStyle);
}

BOOL CDlgLegendSet::OnApply() {
    if (m_pLegend) WriteToLegend();
    return CGUIPPropertyPage::OnApply();
}

// The header settings go into every group the legend has now, so they also reach the groups the
// group editor (applied before this page) has just rebuilt.
void CDlgLegendSet::WriteToLegend() {
    HostRef<IGisDocument> document = QueryHost<IGisDocument>(g_GetDocument());
    CMapLegend& l = *m_pLegend;
    D_RECT before{};
    l.CalRect(before);
    l.m_groupTitleToItems = m_nGroupTitleToItems;
    l.m_groupColumnDistance = m_nGroupColumnDistance;
    l.m_groupRowDistance = m_nGroupRowDistance;
    l.m_itemRowDistance = m_nItemRowDistance;
    l.m_titleToGroups = m_nTitleToGroups;
    l.m_symbolWidth = m_nSymbolWidth;
    l.m_itemHeight = m_nItemHeight;
    l.m_symbolToText = m_nSymbolToText;
    l.m_groupColumns = m_nGroupColumns;
    l.m_titleStyle = m_titleStyle;
    WriteGroupHeaders(l, m_groupHeader);
    l.m_titleShown = static_cast<BYTE>(m_nTitleShown);
    l.m_titleAlign = static_cast<BYTE>(m_nTitleAlign);
    if (!m_bTitleShortened) plat::CopyToField(l.m_title, sizeof(l.m_title), m_szTitle);
    D_RECT after{};
    l.CalRect(after);
    if (!m_pFrame) return;
    HostRef<IViewFrame> viewFrame;
    if (m_pViewPort) m_pViewPort->GetViewFrame(viewFrame.out());
    HostRef<ILayoutView> layoutView;
    if (document) document->GetLayoutView(layoutView.out());
    FitFrameToLegend(before, after, m_pFrame, viewFrame, layoutView);
}
