#include "plenaro/pages/chart/CStatChartPage.h"

#include <algorithm>

#include "plenaro/pages/chart/CBarDlg.h"
#include "plenaro/pages/chart/CChartSheet.h"
#include "plenaro/pages/chart/CPieDlg.h"

using plenaro::HostRef;

namespace {

enum : int {
    IDC_EDIT_X = 1000,
    IDC_EDIT_Y = 1001,
    IDC_EDIT_WIDTH = 1003,
    IDC_EDIT_HEIGHT = 1004,
    IDC_BUTTON_RECALCULATE = 1009,
    IDC_LIST_PARTS = 1122,
    IDC_CHECK_FIT_TO_FRAME = 1125,
    IDC_CHECK_SHOW_FRAME = 1126,
    IDC_BUTTON_TITLE_FONT = 1276,
};

// The parts in the list, in part order, with their icons.
struct PartEntry {
    const char* label;
    int icon;
};
constexpr PartEntry kPartEntries[] = {{"标题", 1033}, {"图例", 1032}, {"图表", 1034}};

constexpr int kIconSize = 30;
constexpr int kDecimals = 2;
constexpr double kTitleMargins = 10;  // the title keeps this many margins from the chart's edge

// A new size and the factor the contents scale by in one direction. A part that has no size in
// that direction keeps it: nothing can be scaled from nothing.
struct Scaled {
    double size, factor;
};
Scaled ScaleTo(double wanted, double old) {
    if (old == 0) return {old, 1};
    return {wanted, wanted / old};
}

}  // namespace

BEGIN_MESSAGE_MAP(CStatChartPage, CGUIPPropertyPage)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST_PARTS, OnPartChanged)
    ON_BN_CLICKED(IDC_CHECK_FIT_TO_FRAME, OnFitToFrame)
    ON_BN_CLICKED(IDC_BUTTON_RECALCULATE, OnRecalculateRange)
END_MESSAGE_MAP()

CStatChartPage::CStatChartPage(IGisDocument* document, IFrameViewPort* viewport, ICartoElement* element)
    : CGUIPPropertyPage(IDD),
      m_pElement(HostRef<ICartoElement>::Share(element)),
      m_pViewPort(HostRef<IFrameViewPort>::Share(viewport)),
      m_pDocument(HostRef<IGisDocument>::Share(document)) {
    if (CChartSheet* sheet = CChartSheet::Current()) m_pChart = sheet->GetChart();
    if (!m_pChart) return;
    m_titleDlg.Bind(static_cast<CTitleTeam*>(Part(CHART_TEAM_TITLE)));
    m_legendDlg.Bind(static_cast<CLegendTeam*>(Part(CHART_TEAM_LEGEND)),
                     static_cast<CChartTeam*>(Part(CHART_TEAM_CHART)));
}

CStatChartPage::~CStatChartPage() = default;  // the panels go first, then the references

void CStatChartPage::DoDataExchange(CDataExchange* dx) {
    CGUIPPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_X, m_editX);
    DDX_Control(dx, IDC_EDIT_Y, m_editY);
    DDX_Control(dx, IDC_EDIT_WIDTH, m_editWidth);
    DDX_Control(dx, IDC_EDIT_HEIGHT, m_editHeight);
    DDX_Control(dx, IDC_LIST_PARTS, m_listParts);
    DDX_Text(dx, IDC_EDIT_X, m_dX);
    DDX_Text(dx, IDC_EDIT_Y, m_dY);
    DDX_Text(dx, IDC_EDIT_HEIGHT, m_dHeight);
    DDV_NonNegative(dx, m_dHeight);
    DDX_Text(dx, IDC_EDIT_WIDTH, m_dWidth);
    DDV_NonNegative(dx, m_dWidth);
    DDX_Check(dx, IDC_CHECK_SHOW_FRAME, m_bShowFrame);
}

// ---- set-up ---------------------------------------------------------------------------------------

BOOL CStatChartPage::OnInitDialog() {
    m_titleDlg.Create(CStatTitleDlg::IDD, this);
    m_legendDlg.Create(CStatLegendDlg::IDD, this);
    if (m_pChart) {
        ReadParts();
        CreateChartPanel();
    }
    m_titleDlg.ShowWindow(SW_SHOW);
    if (CWnd* font = m_titleDlg.GetDlgItem(IDC_BUTTON_TITLE_FONT)) font->EnableWindow(TRUE);
    m_nCurrentPart = CHART_TEAM_TITLE;

    CGUIPPropertyPage::OnInitDialog();  // members to controls
    ShowDecimals();
    CheckDlgButton(IDC_CHECK_FIT_TO_FRAME, BST_UNCHECKED);
    EnableFields(false);
    FillPartList();
    return TRUE;
}

// The part table, the fields from the title, and the show-frame option from the chart part.
void CStatChartPage::ReadParts() {
    for (int i = 0; i < kParts; ++i) {
        CBaseTeam* part = Part(i);
        if (!part) continue;
        D_DOT pos = part->GetXYPos();
        D_RECT frame = part->GetFrameRect();
        m_parts[i] = PartBox{pos.x, pos.y, frame.xmax - frame.xmin, frame.ymax - frame.ymin};
    }
    const PartBox& title = m_parts[CHART_TEAM_TITLE];
    m_dX = title.x;
    m_dY = title.y;
    m_dWidth = title.width;
    m_dHeight = title.height;
    if (CBaseTeam* chart = Part(CHART_TEAM_CHART)) m_bShowFrame = chart->m_showFrame;
}

// The panel of the chart part's type: bars and broken lines share one, both pies the other.
void CStatChartPage::CreateChartPanel() {
    auto* chart = static_cast<CChartTeam*>(Part(CHART_TEAM_CHART));
    if (!chart) return;
    switch (chart->m_chartType) {
        case CHART_BAR:
        case CHART_STACKED_BAR:
        case CHART_LINE:
        case CHART_LINE_MARKED:
        case CHART_POINTS:
            m_pChartDlg = std::make_unique<CBarDlg>(chart);
            m_pChartDlg->Create(CBarDlg::IDD, this);
            break;
        case CHART_PIE:
        case CHART_3DPIE:
            m_pChartDlg = std::make_unique<CPieDlg>(chart);
            m_pChartDlg->Create(CPieDlg::IDD, this);
            break;
        default:
            break;
    }
}

void CStatChartPage::FillPartList() {
    m_imageList.Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 1, 1);
    for (const PartEntry& entry : kPartEntries) {
        HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(entry.icon));
        m_imageList.Add(icon);
        if (icon) ::DestroyIcon(icon);
    }
    m_listParts.SetImageList(&m_imageList, LVSIL_NORMAL);
    for (int i = 0; i < kParts; ++i)
        m_listParts.InsertItem(i, kPartEntries[i].label, i);
}

// ---- handlers -------------------------------------------------------------------------------------

CDialog* CStatChartPage::PanelOf(int part) {
    switch (part) {
        case CHART_TEAM_TITLE:
            return &m_titleDlg;
        case CHART_TEAM_LEGEND:
            return &m_legendDlg;
        case CHART_TEAM_CHART:
            return m_pChartDlg.get();
        default:
            return nullptr;
    }
}

// Told for every entry whose state changed, also the one losing the selection; the last one told
// is the entry chosen. Values typed in the fields are dropped: they show the part's stored ones.
void CStatChartPage::OnPartChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    int part = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
    if (part < 0 || part >= kParts) return;
    m_nCurrentPart = part;
    for (int i = 0; i < kParts; ++i)
        if (CDialog* panel = PanelOf(i)) panel->ShowWindow(SW_HIDE);
    if (CDialog* panel = PanelOf(part)) panel->ShowWindow(SW_SHOW);
    UpdateData(TRUE);
    ShowFields(m_parts[part]);
}

void CStatChartPage::ShowFields(const PartBox& box) {
    m_dX = box.x;
    m_dY = box.y;
    m_dWidth = box.width;
    m_dHeight = box.height;
    UpdateData(FALSE);
    ShowDecimals();
}

// The fields show two decimals also after a value was put in from code, which they keep as given.
void CStatChartPage::ShowDecimals() {
    for (CDigitalEdit* edit : {&m_editX, &m_editY, &m_editWidth, &m_editHeight})
        edit->SetBitsAfterDot(kDecimals);
}

void CStatChartPage::OnFitToFrame() {
    EnableFields(IsDlgButtonChecked(IDC_CHECK_FIT_TO_FRAME) != 0);
}

void CStatChartPage::EnableFields(bool enable) {
    for (CDigitalEdit* edit : {&m_editX, &m_editY, &m_editWidth, &m_editHeight})
        edit->EnableWindow(enable);
}

// The data range is drawn only into frame 1071, which the layout keeps hidden: nothing changes.
void CStatChartPage::OnRecalculateRange() {}

// ---- confirmation ---------------------------------------------------------------------------------

BOOL CStatChartPage::OnApply() {
    if (!UpdateData(TRUE)) return FALSE;
    const bool fit = IsDlgButtonChecked(IDC_CHECK_FIT_TO_FRAME) != 0;
    if (m_pChart && !fit && !PanelsRead()) return FALSE;
    D_RECT before{};
    if (m_pElement) m_pElement->GetElementRect(&before);
    if (m_pChart) {
        for (int i = 0; i < kParts; ++i)
            if (CBaseTeam* part = Part(i)) part->m_showFrame = m_bShowFrame;
        if (fit) {
            FitPartsToFrame();
        } else {
            WritePanels();
            PlaceTitle();
        }
    }
    FollowExtent(before);
    return CGUIPPropertyPage::OnApply();
}

// A panel field that does not read is refused before anything is written: the panel comes
// forward with the field focused, and the sheet stays open.
bool CStatChartPage::PanelsRead() {
    for (int part : {CHART_TEAM_CHART, CHART_TEAM_TITLE, CHART_TEAM_LEGEND}) {
        CDialog* panel = PanelOf(part);
        if (!panel || !panel->GetSafeHwnd() || panel->UpdateData(TRUE)) continue;
        HWND refused = ::GetFocus();
        m_listParts.SetItemState(part, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        if (refused && ::IsWindow(refused)) AfxGotoDlgCtrl(refused);
        return false;
    }
    return true;
}

void CStatChartPage::WritePanels() {
    if (m_pChartDlg) m_pChartDlg->OnOK();
    m_titleDlg.OnOK();
    m_legendDlg.OnOK();
}

// Left and right alignments keep ten margins from the chart's edges; another value leaves x.
void CStatChartPage::PlaceTitle() {
    auto* title = static_cast<CTitleTeam*>(Part(CHART_TEAM_TITLE));
    if (!title) return;
    D_RECT r = title->GetFrameRect();
    D_RECT e = m_pChart->GetChartRect();
    double margin = m_pChart->m_margin;
    D_DOT p = title->GetXYPos();
    switch (title->m_align) {
        case 0:
            p.x = kTitleMargins * margin;
            break;
        case 1:
            p.x = (e.xmax - r.xmax) * 0.5;
            break;
        case 2:
            p.x = e.xmax - r.xmax - kTitleMargins * margin;
            break;
        default:
            break;
    }
    title->SetXYPos(p);
}

// Every part at its row's position and size, held inside the chart's frame; its contents scale
// with its frame.
void CStatChartPage::FitPartsToFrame() {
    UpdateData(TRUE);
    m_parts[m_nCurrentPart] = PartBox{m_dX, m_dY, m_dWidth, m_dHeight};
    const double cw = m_pChart->m_frame.xmax - m_pChart->m_frame.xmin;
    const double ch = m_pChart->m_frame.ymax - m_pChart->m_frame.ymin;
    for (int i = 0; i < kParts; ++i) {
        CBaseTeam* part = Part(i);
        if (!part) continue;
        PartBox& row = m_parts[i];
        row.width = std::min(row.width, cw);
        row.height = std::min(row.height, ch);
        part->SetXYPos(D_DOT{std::min(row.x, cw - row.width), std::min(row.y, ch - row.height)});
        D_RECT old = part->GetFrameRect();
        Scaled x = ScaleTo(row.width, old.xmax - old.xmin);
        Scaled y = ScaleTo(row.height, old.ymax - old.ymin);
        part->SetFrameRect(0, 0, x.size, y.size);
        part->ZoomData(x.factor, y.factor);
    }
}

// The element's box keeps its lower-left corner and scales with the element's extent.
void CStatChartPage::FollowExtent(const D_RECT& before) {
    D_RECT after{};
    if (m_pElement) m_pElement->GetElementRect(&after);
    HostRef<ILayoutFrame> frame;
    if (m_pViewPort) m_pViewPort->GetCurrentFrame(frame.out());
    if (!frame) return;
    D_RECT box{};
    short valid = 0;
    frame->GetFrameRect(&box, &valid);
    D_RECT fitted = plenaro::ScaleFrameWithExtent(box, before, after);
    frame->SetFrameRect(fitted.xmin, fitted.ymin, fitted.xmax, fitted.ymax);
    plenaro::RedrawViewRect(m_pViewPort, m_pDocument, fitted, valid);
}
