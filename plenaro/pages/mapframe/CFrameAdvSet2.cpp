#include "plenaro/pages/mapframe/CFrameAdvSet2.h"

#include <cmath>
#include <utility>

#include "plenaro/pages/mapframe/MapFrameTexts.h"

using namespace plenaro::mapframe;
using plenaro::HostRef;
using plenaro::QueryHost;

namespace {

enum : int {
    IDC_EDIT_HEIGHT = 1024,
    IDC_EDIT_WIDTH = 1025,
    IDC_EDIT_X = 1057,
    IDC_EDIT_Y = 1058,
    IDC_EDIT_DATA_HEIGHT = 1065,
    IDC_EDIT_DATA_WIDTH = 1066,
    IDC_EDIT_PAGE_HEIGHT = 1067,
    IDC_EDIT_PAGE_WIDTH = 1068,
    IDC_RADIO_FIT_DATA = 1112,
    IDC_RADIO_FIT_PAGE = 1113,
    IDC_COMBO_RATIO = 1320,
    IDC_BUTTON_SWAP = 1321,
    IDC_RADIO_FIT_RATIO = 1322,
    IDC_RADIO_FIT_SCALE = 1339,
    IDC_STATIC_MAP_SCALE = 1340,
    IDC_STATIC_UNIT = 1341,
    IDC_COMBO_TARGET_SCALE = 1342,
    IDC_STATIC_MAP_SCALE_LABEL = 1343,
    IDC_STATIC_TARGET_LABEL = 1344,
    IDC_STATIC_TARGET_UNIT = 1345,
};

constexpr const char* kCaption = "提示";
constexpr const char* kBadRatio = "格式不对,请正确输入,如1:5或5:1";
constexpr const char* kEmptyRatioSide = "格式不对,不能为负数";

// The ratio combo's list and the target scales, as the dialog offers them.
constexpr const char* kRatios[] = {"1:2", "1:5", "1:10", "1:20", "1:50", "1:100",
                                   "2:1", "5:1", "10:1", "20:1", "50:1", "100:1"};
constexpr const char* kTargetScales[] = {"1:5千",  "1:1万",  "1:2.5万", "1:5万",
                                         "1:10万", "1:25万", "1:50万",  "1:100万"};

// The controls of the scale row, hidden for a map that has no scale.
constexpr int kScaleControls[] = {IDC_RADIO_FIT_SCALE,   IDC_STATIC_MAP_SCALE_LABEL, IDC_STATIC_TARGET_LABEL,
                                  IDC_STATIC_MAP_SCALE,  IDC_COMBO_TARGET_SCALE,     IDC_STATIC_UNIT,
                                  IDC_STATIC_TARGET_UNIT};

// The first map item that is not excluded from fitting (insets and key maps are), or none.
HostRef<IMapItem> FindMapItem(IMapFrameElement* map) {
    HostRef<IMapItem> item;
    map->EnumMapItem(0, item.out());
    while (item && QueryHost<IExcludedMapItem>(item))
        map->EnumMapItem(1, item.out());
    return item;
}

// Whole tenths, toward zero: 12.39 becomes 12.3.
double CutToOneDecimal(double value) {
    return std::trunc(value * 10) / 10;
}

}  // namespace

BEGIN_MESSAGE_MAP(CFrameAdvSet2, CGUIPPropertyPage)
    ON_EN_CHANGE(IDC_EDIT_X, OnChangeCorner)
    ON_EN_CHANGE(IDC_EDIT_Y, OnChangeCorner)
    ON_EN_CHANGE(IDC_EDIT_HEIGHT, OnChangeSize)
    ON_EN_CHANGE(IDC_EDIT_WIDTH, OnChangeSize)
    ON_BN_CLICKED(IDC_RADIO_FIT_DATA, OnFitToData)
    ON_BN_CLICKED(IDC_RADIO_FIT_RATIO, OnFitByRatio)
    ON_BN_CLICKED(IDC_RADIO_FIT_PAGE, OnFitToPage)
    ON_BN_CLICKED(IDC_RADIO_FIT_SCALE, OnFitToScale)
    ON_CBN_SELCHANGE(IDC_COMBO_RATIO, OnRatioChanged)
    ON_CBN_KILLFOCUS(IDC_COMBO_RATIO, OnRatioChanged)
    ON_CBN_SELCHANGE(IDC_COMBO_TARGET_SCALE, OnTargetScaleChanged)
    ON_CBN_KILLFOCUS(IDC_COMBO_TARGET_SCALE, OnTargetScaleChanged)
    ON_BN_CLICKED(IDC_BUTTON_SWAP, OnSwap)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CFrameAdvSet2::CFrameAdvSet2(IFrameViewPort* viewport, IGisDocument* document, ICartoElement* element)
    : CGUIPPropertyPage(IDD) {
    m_pViewPort = QueryHost<IFrameViewPort>(viewport);
    if (m_pViewPort) m_pViewPort->GetCurrentFrame(m_pFrame.out());
    m_pDocument = QueryHost<IGisDocument>(document);
    m_pMapFrame = QueryHost<IMapFrameElement>(element);
}

CFrameAdvSet2::~CFrameAdvSet2() = default;

void CFrameAdvSet2::DoDataExchange(CDataExchange* dx) {
    CGUIPPropertyPage::DoDataExchange(dx);
    // Whatever puts the values into the controls shows the frame's size in whole tenths, and the
    // page keeps the cut value.
    if (!dx->m_bSaveAndValidate) {
        m_dFrameHeight = CutToOneDecimal(m_dFrameHeight);
        m_dFrameWidth = CutToOneDecimal(m_dFrameWidth);
    }
    DDX_Control(dx, IDC_EDIT_HEIGHT, m_editHeight);
    DDX_Control(dx, IDC_EDIT_WIDTH, m_editWidth);
    DDX_Text(dx, IDC_EDIT_X, m_dFrameX);
    DDX_Text(dx, IDC_EDIT_Y, m_dFrameY);
    // A size pasted below zero would turn the frame inside out.
    DDX_Text(dx, IDC_EDIT_HEIGHT, m_dFrameHeight);
    DDV_NonNegative(dx, m_dFrameHeight);
    DDX_Text(dx, IDC_EDIT_WIDTH, m_dFrameWidth);
    DDV_NonNegative(dx, m_dFrameWidth);
    DDX_Text(dx, IDC_EDIT_PAGE_HEIGHT, m_dPageHeight);
    DDX_Text(dx, IDC_EDIT_PAGE_WIDTH, m_dPageWidth);
    DDX_Text(dx, IDC_STATIC_MAP_SCALE, m_strMapScale);
    DDX_Text(dx, IDC_STATIC_UNIT, m_strUnit);
    DDX_CBString(dx, IDC_COMBO_TARGET_SCALE, m_strTargetScale);
}

BOOL CFrameAdvSet2::OnInitDialog() {
    FillLists();  // part of the dialog, there before its values are shown
    CGUIPPropertyPage::OnInitDialog();
    // The frame is read even when the map cannot be: fields left at 0 would be written over the
    // frame by OK.
    ReadFrame();
    if (!m_pDocument || !m_pMapFrame) {
        UpdateData(FALSE);
        return TRUE;
    }
    HostRef<IMapItem> item = FindMapItem(m_pMapFrame);
    ReadDataSize(item);
    LONG ratioFitAllowed = 1;
    m_pMapFrame->GetRatioFitAllowed(&ratioFitAllowed);
    if (ratioFitAllowed == 0) GetDlgItem(IDC_RADIO_FIT_RATIO)->EnableWindow(FALSE);
    ReadPageSize();
    ShowCurrentRatio();
    ReadMapScale(item);
    GetDlgItem(IDC_COMBO_RATIO)->EnableWindow(FALSE);
    GetDlgItem(IDC_COMBO_TARGET_SCALE)->EnableWindow(FALSE);
    UpdateData(FALSE);
    return TRUE;
}

void CFrameAdvSet2::FillLists() {
    auto* ratios = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_RATIO));
    for (const char* ratio : kRatios)
        ratios->AddString(ratio);
    auto* targets = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_TARGET_SCALE));
    for (const char* target : kTargetScales)
        targets->AddString(target);
}

void CFrameAdvSet2::ReadFrame() {
    if (!m_pFrame) return;
    D_RECT rect;
    short valid = 0;
    m_pFrame->GetFrameRect(&rect, &valid);
    if (!valid) return;
    m_dFrameX = rect.xmin;
    m_dFrameY = rect.ymin;
    m_dFrameHeight = rect.ymax - rect.ymin;
    m_dFrameWidth = rect.xmax - rect.xmin;
}

// The data edits show the extent in data units; the fits work with it divided by the map item's
// data ratio.
void CFrameAdvSet2::ReadDataSize(IMapItem* item) {
    D_RECT data;
    LONG hasData = 0;
    m_pMapFrame->GetDataRect(&data, &hasData);
    m_dDataHeight = data.ymax - data.ymin;
    m_dDataWidth = data.xmax - data.xmin;
    CString text;
    text.Format("%f", m_dDataHeight);
    SetDlgItemText(IDC_EDIT_DATA_HEIGHT, text);
    text.Format("%f", m_dDataWidth);
    SetDlgItemText(IDC_EDIT_DATA_WIDTH, text);
    double ratio = 1.0;
    if (item) item->GetDataRatio(&ratio);
    if (ratio > 1e-18) {
        m_dDataHeight /= ratio;
        m_dDataWidth /= ratio;
    }
}

void CFrameAdvSet2::ReadPageSize() {
    HostRef<IDocumentPage> page = QueryHost<IDocumentPage>(m_pDocument);
    if (!page) return;
    HostRef<ILayoutFrame> paper;
    page->GetPaperFrame(paper.out());
    if (!paper) return;
    D_RECT rect;
    short valid = 0;
    paper->GetFrameRect(&rect, &valid);
    m_dPageHeight = rect.ymax - rect.ymin;
    m_dPageWidth = rect.xmax - rect.xmin;
}

void CFrameAdvSet2::ShowCurrentRatio() {
    std::string text = CurrentRatioText(m_dDataWidth, m_dDataHeight, m_dFrameWidth, m_dFrameHeight);
    if (!text.empty()) GetDlgItem(IDC_COMBO_RATIO)->SetWindowText(text.c_str());
}

// The map's scale comes from the element's own record, or else from the one the map item fills.
void CFrameAdvSet2::ReadMapScale(IMapItem* item) {
    MAPPARAM_INFO filled{};
    const MAPPARAM_INFO* record = nullptr;
    LONG hasOwn = 0;
    m_pMapFrame->HasMapParameters(&hasOwn);
    if (hasOwn) {
        MAPPARAM_INFO* own = nullptr;
        m_pMapFrame->GetMapParameters(&own);
        record = own;
    } else if (item) {
        item->GetMapParameters(&filled);
        record = &filled;
    }
    if (!record) return;
    if (record->kind == 1) {  // a map without a scale
        for (int id : kScaleControls)
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        return;
    }
    const double denominator = record->scale;
    MapScale scale = plenaro::mapframe::ReadMapScale(denominator);
    m_strMapScale = scale.text;
    m_strTargetScale.Empty();
    m_bScaleValid = scale.valid;
    if (scale.valid) {
        m_strUnit = MapUnitName(record->unit);
        m_nUnitCode = record->unit;
        m_dMapScale = denominator;
    } else {
        m_strUnit.Empty();
        GetDlgItem(IDC_COMBO_TARGET_SCALE)->EnableWindow(FALSE);
    }
    UpdateData(FALSE);
}

// The first size sent keeps the extent it replaces, which Cancel puts back. After Cancel nothing
// is sent: a combo that loses the focus only as the sheet closes (Escape) would undo it.
void CFrameAdvSet2::SetFrameSize() {
    if (!m_pMapFrame || m_bCancelled) return;
    if (!m_bSizeSent) {
        if (HostRef<ICartoElement> element = QueryHost<ICartoElement>(m_pMapFrame)) {
            element->GetElementRect(&m_extentBeforeSize);
            m_bSizeSent = true;
        }
    }
    m_pMapFrame->SetFrameSize(m_dFrameWidth, m_dFrameHeight);
}

// The sizes sent while the sheet was open are taken back and the layout page is redrawn. The map
// keeps its corner and takes the size, so its far edges come back to the last bit wherever the
// corner plus the old size gives them (always for the halves and quarters of a layout).
void CFrameAdvSet2::OnCancel() {
    if (m_bSizeSent && m_pMapFrame) {
        const D_RECT& e = m_extentBeforeSize;
        m_pMapFrame->SetFrameSize(e.xmax - e.xmin, e.ymax - e.ymin);
        UpdateLayoutPage();
    }
    m_bSizeSent = false;
    m_bCancelled = true;
    CGUIPPropertyPage::OnCancel();
}

// The corner does not change the size: the size held is sent again, without reading the fields.
void CFrameAdvSet2::OnChangeCorner() {
    SetFrameSize();
    m_nOneToOne = 0;
}

void CFrameAdvSet2::OnChangeSize() {
    if (!UpdateData(TRUE)) return;
    SetFrameSize();
    m_nOneToOne = 0;
}

void CFrameAdvSet2::OnFitToData() {
    GetDlgItem(IDC_COMBO_RATIO)->EnableWindow(FALSE);
    GetDlgItem(IDC_COMBO_TARGET_SCALE)->EnableWindow(FALSE);
    m_dFrameX = 0;
    m_dFrameY = 0;
    m_dFrameHeight = m_dDataHeight;
    m_dFrameWidth = m_dDataWidth;
    UpdateData(FALSE);
    SetFrameSize();
    m_nOneToOne = 1;
}

void CFrameAdvSet2::OnFitByRatio() {
    GetDlgItem(IDC_COMBO_RATIO)->EnableWindow(TRUE);
    GetDlgItem(IDC_COMBO_TARGET_SCALE)->EnableWindow(FALSE);
    ApplyRatio();
}

void CFrameAdvSet2::OnFitToPage() {
    GetDlgItem(IDC_COMBO_RATIO)->EnableWindow(FALSE);
    GetDlgItem(IDC_COMBO_TARGET_SCALE)->EnableWindow(FALSE);
    m_dFrameX = 0;
    m_dFrameY = 0;
    m_dFrameHeight = m_dPageHeight;
    m_dFrameWidth = m_dPageWidth;
    UpdateData(FALSE);
    SetFrameSize();
    m_nOneToOne = 0;
}

void CFrameAdvSet2::OnFitToScale() {
    GetDlgItem(IDC_COMBO_RATIO)->EnableWindow(FALSE);
    if (!m_bScaleValid) return;
    GetDlgItem(IDC_COMBO_TARGET_SCALE)->EnableWindow(TRUE);
    ApplyScale();
}

void CFrameAdvSet2::OnRatioChanged() {
    ApplyRatio();
}

void CFrameAdvSet2::OnTargetScaleChanged() {
    ApplyScale();
}

// Height and width change places as they are held; the fields are not read first.
void CFrameAdvSet2::OnSwap() {
    std::swap(m_dFrameHeight, m_dFrameWidth);
    UpdateData(FALSE);
    m_nOneToOne = 0;
}

// The frame takes the data size times a:b, the ratio picked from the list or typed in the combo.
void CFrameAdvSet2::ApplyRatio() {
    if (!UpdateData(TRUE)) return;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO_RATIO));
    CString text;
    int selected = combo->GetCurSel();
    if (selected >= 0)
        combo->GetLBText(selected, text);
    else
        combo->GetWindowText(text);
    Ratio ratio = ParseRatio(text.str());
    if (ratio.error != Ratio::kNone) {
        ShowMessage(ratio.error == Ratio::kEmptySide ? kEmptyRatioSide : kBadRatio);
        return;
    }
    double width = m_dDataWidth * ratio.a / ratio.b;
    double height = m_dDataHeight * ratio.a / ratio.b;
    if (!std::isfinite(width) || !std::isfinite(height)) {
        ShowMessage(kBadRatio);
        return;
    }
    m_dFrameWidth = width;
    m_dFrameHeight = height;
    UpdateData(FALSE);
    SetFrameSize();
    m_nOneToOne = 0;
}

// The frame takes the data size at the target scale. Data units become millimetres by the map's
// own scale and the unit's length; units that are not lengths are taken as they are.
void CFrameAdvSet2::ApplyScale() {
    if (!UpdateData(TRUE)) return;
    if (m_strTargetScale.IsEmpty()) return;
    double factor = 1;
    if (double millimetres = MillimetresPerUnit(m_nUnitCode); millimetres > 0)
        factor = m_dMapScale * millimetres;
    double denominator = TargetScaleDenominator(m_strTargetScale.str());
    double width = m_dDataWidth * factor / denominator;
    double height = m_dDataHeight * factor / denominator;
    // A target without a number ("1:万") or values beyond a double would size the frame infinite.
    if (!(denominator > 0) || !std::isfinite(width) || !std::isfinite(height)) return;
    m_dFrameWidth = width;
    m_dFrameHeight = height;
    UpdateData(FALSE);
    SetFrameSize();
    m_nOneToOne = 0;
}

void CFrameAdvSet2::ShowMessage(const char* text) {
    ::MessageBox(nullptr, text, kCaption, MB_OK | MB_ICONINFORMATION);
}

HBRUSH CFrameAdvSet2::OnCtlColor(CDC* dc, CWnd* control, UINT ctlType) {
    HBRUSH brush = CGUIPPropertyPage::OnCtlColor(dc, control, ctlType);
    if (control && control->GetDlgCtrlID() == IDC_STATIC_MAP_SCALE)
        dc->SetTextColor(m_bScaleValid ? RGB(0, 0, 0) : RGB(255, 0, 0));
    return brush;
}

// Writes the rectangle when it changed, then tells the viewport about the 1:1 output and has the
// layout page updated. An unchanged rectangle writes and tells nothing.
void CFrameAdvSet2::OnOK() {
    m_bSizeSent = false;  // the sizes sent are confirmed
    if (!UpdateData(TRUE)) return;
    const D_RECT rect{m_dFrameX, m_dFrameY, m_dFrameX + m_dFrameWidth, m_dFrameY + m_dFrameHeight};
    if (m_pFrame) {
        D_RECT old;
        short valid = 0;
        m_pFrame->GetFrameRect(&old, &valid);
        if (old.xmin == rect.xmin && old.ymin == rect.ymin && old.xmax == rect.xmax && old.ymax == rect.ymax)
            return;
        m_pFrame->SetFrameRect(rect.xmin, rect.ymin, rect.xmax, rect.ymax);
    }
    if (HostRef<IViewPortOutput> output = QueryHost<IViewPortOutput>(m_pViewPort))
        output->SetOneToOneOutput(m_nOneToOne);
    UpdateLayoutPage();
    CGUIPPropertyPage::OnOK();
}

void CFrameAdvSet2::UpdateLayoutPage() {
    if (!m_pDocument) return;
    HostRef<ILayoutView> view;
    m_pDocument->GetActiveLayoutView(view.out());
    if (!view) return;
    HostRef<ILayoutPage> page;
    view->GetPage(page.out());
    if (page) page->UpdatePage();
}
