#include "plenaro/pages/northarrow/CNarrowLocation.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "plenaro/pages/northarrow/DrawNorthArrowTemplate.h"

namespace {

constexpr int kDrawingId = 1050;
constexpr int kMoreStylesId = 1047;
constexpr int kColorId = 1043;
constexpr int kAngleId = 1054;
constexpr int kAngleScrollId = 1113;

// Whether the text of the angle field stands for an angle outside 0 ... 360. The integer part is
// what counts (360.5 is accepted), read from the leading digits and, when the whole text is a
// number, from its value, so "4e2" or a pasted "-0.5" is refused as well as "400".
bool AngleTextOutOfRange(const char* text) {
    long whole = plenaro::LeadingInteger(text);
    if (whole > 360 || whole < 0) return true;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    if (end == text || !end || *end != '\0' || !std::isfinite(value)) return false;
    return value < 0 || std::trunc(value) > 360;
}

// Clears a buffer that held a secret; the compiler may not drop the stores.
void WipeSecret(char* buffer, size_t size) {
    volatile char* p = buffer;
    for (size_t i = 0; i < size; ++i)
        p[i] = 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CNarrowLocation, CGUIPPropertyPage)
    ON_WM_PAINT()
    ON_WM_DRAWITEM()
    ON_WM_VSCROLL()
    ON_WM_KILLFOCUS()
    ON_EN_CHANGE(kAngleId, OnChangeAngle)
    ON_BN_CLICKED(kColorId, OnColor)
    ON_BN_CLICKED(kMoreStylesId, OnMoreStyles)
END_MESSAGE_MAP()

CNarrowLocation::CNarrowLocation(IGisDocument* document, IFrameViewPort* viewport, ICartoElement* element)
    : CGUIPPropertyPage(IDD),
      m_pElement(plenaro::HostRef<ICartoElement>::Share(element)),
      m_pViewPort(plenaro::HostRef<IFrameViewPort>::Share(viewport)),
      m_pDocument(plenaro::HostRef<IGisDocument>::Share(document)) {
    auto arrow = plenaro::QueryHost<INorthArrowElement>(m_pElement);
    if (!arrow) return;
    CNArrowTmpl* tmpl = nullptr;
    NArrowStyle_Info* style = nullptr;
    arrow->GetArrowTemplate(&tmpl);
    arrow->GetArrowStyle(&style);
    if (!tmpl || !style) return;
    m_pTmpl = tmpl;
    m_pStyle = style;
    m_lColorToWrite = style->color;
    m_fAngleToWrite = style->angle;
}

CNarrowLocation::~CNarrowLocation() = default;

void CNarrowLocation::DoDataExchange(CDataExchange* dx) {
    CGUIPPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, kAngleId, m_editAngle);
    DDX_Control(dx, kAngleScrollId, m_scrollAngle);
    DDX_Text(dx, kAngleId, m_fAngle);
}

BOOL CNarrowLocation::OnInitDialog() {
    m_lColorNo = m_lColorToWrite;
    LookUpScreenColor();
    m_fAngle = m_fAngleToWrite;
    CGUIPPropertyPage::OnInitDialog();  // members to controls
    return TRUE;
}

void CNarrowLocation::LookUpScreenColor() {
    MapColorLib* library = GetMapColorLib();
    if (!library) return;
    MapColor* color = library->GetColor(static_cast<short>(m_lColorNo));
    if (!color) return;
    BYTE r = 0, g = 0, b = 0;
    color->GetRGB(&r, &g, &b);
    m_crColor = RGB(r, g, b);
}

void CNarrowLocation::Redraw(CDC* dc) {
    if (!dc) {
        CClientDC pageDC(this);
        Redraw(&pageDC);
        return;
    }
    CWnd* frame = GetDlgItem(kDrawingId);
    if (!frame) return;
    CRect rect;
    frame->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // A frame of no width has no shape to fit the arrow into.
    if (rect.Width() <= 0) return;
    CRect inside = rect;
    inside.DeflateRect(1, 1);
    dc->FillSolidRect(&inside, ::GetSysColor(COLOR_MENU));
    double ratio = static_cast<double>(rect.Height() / rect.Width());
    DrawNorthArrowTemplate(dc, m_pTmpl, rect, ratio, m_fAngle * std::numbers::pi / 180.0, m_crColor,
                           ::GetSysColor(COLOR_MENU));
}

void CNarrowLocation::OnPaint() {
    CPaintDC dc(this);
    Redraw(&dc);
}

void CNarrowLocation::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
    if (id == kColorId && item) plenaro::DrawSwatch(*item, m_crColor, 2, 1);
    CGUIPPropertyPage::OnDrawItem(id, item);
}

// A change of the angle field. An angle outside 0 ... 360 puts the whole degrees of the current
// angle back, which is itself a change and comes through here again.
void CNarrowLocation::OnChangeAngle() {
    CString text;
    GetDlgItemText(kAngleId, text);
    if (AngleTextOutOfRange(text)) {
        char whole[32];
        std::snprintf(whole, sizeof(whole), "%d", static_cast<int>(m_fAngle));
        SetDlgItemText(kAngleId, whole);
        return;
    }
    UpdateData(TRUE);
    m_fAngleToWrite = m_fAngle;
    Redraw();
}

// The arrows step the angle by one degree, held to 0 ... 360 without wrapping.
void CNarrowLocation::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    UpdateData(TRUE);
    if (code == SB_ENDSCROLL) return;
    if (code == SB_LINEUP) m_fAngle += 1.0f;
    if (code == SB_LINEDOWN) m_fAngle -= 1.0f;
    if (m_fAngle < 0.0f) m_fAngle = 0.0f;
    if (m_fAngle > 360.0f) m_fAngle = 360.0f;
    char text[64];
    std::snprintf(text, sizeof(text), "%f", m_fAngle);
    SetDlgItemText(kAngleId, text);
    CGUIPPropertyPage::OnVScroll(code, pos, bar);
}

void CNarrowLocation::OnColor() {
    LONG chosen = m_lColorNo;
    if (PickColor(&chosen, 0) != 1) return;
    m_lColorNo = chosen;
    LookUpScreenColor();
    m_lColorToWrite = m_lColorNo;
    if (CWnd* swatch = GetDlgItem(kColorId)) swatch->Invalidate();
    Redraw();
}

// "更多样式": the user picks a map database, then a north-arrow style in it, which the style
// picker loads straight into the element's template. Every path out frees what was opened.
void CNarrowLocation::OnMoreStyles() {
    UpdateData(TRUE);
    DB_SELECT_INFO selection{};
    char user[64] = {};
    char password[64] = {};
    LONG options = 125;
    if (SelectDataBase(&selection, &options, 3, 0, "选择数据库", 1, 0) <= 0) {
        FreeDataBaseSelection(&selection);
        return;
    }
    GetServerConnectStrings(selection.server, user, password);
    CGDBServer server;
    LONG connected = server.Connect(selection.server, user, password);
    WipeSecret(user, sizeof(user));
    WipeSecret(password, sizeof(password));
    if (connected > 0) {
        CGDataBase database;
        if (database.Open(&server, selection.database) > 0) {
            if (m_pTmpl) {
                CDrs_NArrow scratch;
                LONG styleNo = 0, reserved = 0;
                if (SelectNArrowStyle(&database, m_pTmpl, &scratch, &styleNo, &reserved) >= 1) Redraw();
            }
            database.Close();
        }
        server.Close();
    }
    FreeDataBaseSelection(&selection);
}

void CNarrowLocation::OnOK() {
    if (m_pElement) {
        D_RECT before{};
        m_pElement->GetElementRect(&before);
        if (m_pStyle) {
            m_pStyle->color = m_lColorToWrite;
            m_pStyle->angle = m_fAngleToWrite;
        }
        D_RECT after{};
        m_pElement->GetElementRect(&after);
        plenaro::HostRef<ILayoutFrame> frame;
        if (m_pViewPort) m_pViewPort->GetCurrentFrame(frame.out());
        if (frame) {
            D_RECT c{};
            short flag = 0;
            frame->GetFrameRect(&c, &flag);
            c = plenaro::ScaleFrameWithExtent(c, before, after);
            frame->SetFrameRect(c.xmin, c.ymin, c.xmax, c.ymax);
            plenaro::RedrawViewRect(m_pViewPort, m_pDocument, c, flag);
        }
    }
    CGUIPPropertyPage::OnOK();
}

void CNarrowLocation::OnKillFocus(CWnd* next) {
    UpdateData(TRUE);
    m_lColorToWrite = m_lColorNo;
    m_fAngleToWrite = m_fAngle;
    CGUIPPropertyPage::OnKillFocus(next);
}
