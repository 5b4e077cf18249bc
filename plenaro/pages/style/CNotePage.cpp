#include "plenaro/pages/style/CNotePage.h"

#include <cmath>
#include <string>

#include "platform/win/Encoding.h"

namespace {

enum : int {
    IDC_EDIT_TITLE = 1000,
    IDC_EDIT_FONTNAME = 1001,
    IDC_EDIT_ANGLE = 1002,
    IDC_BUTTON_FONT = 1009,
    IDC_BUTTON_MORE = 1010,
    IDC_BUTTON_COLOR = 1011,
    IDC_EDIT_SPACING = 1101,
    IDC_PREVIEW = 1109,
};

constexpr long kMaxAngle = 360;
constexpr int kFontNameSize = 256;
// The preview shows this sample whatever the title is.
constexpr const char* kSample = "Quindarel";

// The text the angle field is put back to: the whole part of the angle. An angle that is itself
// out of range (a host's -30, or 720 from the style dialog) is first turned into 0 to 360, the
// same direction, so that the text written is accepted and does not send the field back here
// for ever.
CString AngleFallbackText(float angle) {
    double whole = std::isfinite(angle) ? std::trunc(static_cast<double>(angle)) : 0.0;
    if (whole < 0 || whole > kMaxAngle) {
        whole = std::fmod(whole, 360.0);
        if (whole < 0) whole += 360.0;
    }
    return CString(std::to_string(static_cast<long>(whole)).c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CNotePage, plenaro::CPreviewPage)
    ON_EN_CHANGE(IDC_EDIT_ANGLE, OnChangeAngle)
    ON_EN_CHANGE(IDC_EDIT_SPACING, OnChangeSpacing)
    ON_BN_CLICKED(IDC_BUTTON_COLOR, OnColor)
    ON_BN_CLICKED(IDC_BUTTON_FONT, OnFont)
    ON_BN_CLICKED(IDC_BUTTON_MORE, OnMoreStyles)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CNotePage::CNotePage(IGisDocument* document, IFrameViewPort* viewport, ICartoElement* element)
    : CPreviewPage(IDD) {
    if (!document || !viewport || !element) return;
    m_pDocument = document;
    m_pViewPort = viewport;
    m_pElement = element;
    if (auto text = plenaro::QueryHost<ITextElement>(element)) {
        text->GetStringGraphy(&m_pString);
        if (m_pString) m_pInfo = m_pString->GetTextInfo();
        if (m_pInfo) m_info = *m_pInfo;
    }
    CreateDisplay();
}

CNotePage::~CNotePage() = default;

void CNotePage::DoDataExchange(CDataExchange* dx) {
    CPreviewPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_EDIT_TITLE, m_strTitle);
    DDX_Control(dx, IDC_EDIT_ANGLE, m_editAngle);
    DDX_Text(dx, IDC_EDIT_ANGLE, m_fAngle);
    DDX_Control(dx, IDC_EDIT_SPACING, m_editSpace);
    DDX_Text(dx, IDC_EDIT_SPACING, m_fSpace);
    DDX_Control(dx, IDC_BUTTON_COLOR, m_btnColor);
    DDX_Control(dx, IDC_PREVIEW, m_preview);
}

BOOL CNotePage::OnInitDialog() {
    CPreviewPage::OnInitDialog();
    if (!m_pString || !m_pInfo) return TRUE;  // not a text: the page shows and writes nothing
    m_strTitle = m_pString->GetTitle();
    m_nFont = m_pInfo->font;
    ShowFontName(m_nFont);
    m_fAngle = m_pInfo->angle;
    m_fSpace = m_pInfo->spacing;
    AttachDisplay();
    UpdateData(FALSE);
    return TRUE;
}

void CNotePage::ShowFontName(short font) {
    MapFontLib* fonts = GetMapFontLib();
    if (!fonts) return;
    char name[kFontNameSize] = {};
    fonts->GetFontName(font, name, kFontNameSize);
    name[kFontNameSize - 1] = '\0';
    SetDlgItemText(IDC_EDIT_FONTNAME, name);
    DrawPreview();
}

// An angle from 0 to 360 is taken; any other entry puts the field back to the current angle's
// whole part, and that text comes back here as a change of its own.
void CNotePage::OnChangeAngle() {
    CString text;
    GetDlgItemText(IDC_EDIT_ANGLE, text);
    long typed = plenaro::LeadingInteger(text);
    if (typed > kMaxAngle || typed < 0) {
        SetDlgItemText(IDC_EDIT_ANGLE, AngleFallbackText(m_fAngle));
        return;
    }
    UpdateData(TRUE);
    m_info.angle = m_fAngle;
    Invalidate();
}

void CNotePage::OnChangeSpacing() {
    UpdateData(TRUE);
    m_info.spacing = m_fSpace;
    Invalidate();
}

void CNotePage::OnColor() {
    LONG colour = m_info.color;
    if (PickColor(&colour, 0) != 1) return;
    m_info.color = colour;
    m_btnColor.Invalidate();
    DrawPreview();
}

// The picker always starts on font 0, whatever the text's font is.
void CNotePage::OnFont() {
    LONG font = 0;
    if (PickFont(&font, 0, 0) == 1) m_nFont = static_cast<short>(font & 0xFFFF);
    m_info.font = m_nFont;
    ShowFontName(m_nFont);
}

// The host's text-style dialog edits the whole style, the character size included, which has no
// field of its own here.
void CNotePage::OnMoreStyles() {
    UpdateData(TRUE);
    TEXT_INFO style{};
    style.font = m_nFont;
    style.font2 = m_info.font2;
    style.style = m_info.style;
    style.height = m_info.height;
    style.width = m_info.width;
    style.spacing = m_fSpace;
    style.angle = m_fAngle;
    style.color = m_info.color;
    if (ui_StrInfDlg(&style, 0, nullptr, nullptr, nullptr, 0) == 1) {
        m_fAngle = m_info.angle = style.angle;
        m_fSpace = m_info.spacing = style.spacing;
        m_nFont = m_info.font = style.font;
        m_info.font2 = style.font2;
        m_info.height = style.height;
        m_info.width = style.width;
        m_info.color = style.color;
        m_info.style = static_cast<signed char>(style.style & 0xFF);
    }
    m_btnColor.Invalidate();
    UpdateData(FALSE);
    ShowFontName(m_nFont);
    DrawPreview();
}

void CNotePage::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
    if (item && id == IDC_BUTTON_COLOR) plenaro::DrawSwatch(*item, plenaro::ScreenColour(m_info.color));
    CPreviewPage::OnDrawItem(id, item);
}

// The sample text in the working style, its top half its height above the middle of the
// preview area, clipped to the area inside the frame.
void CNotePage::DrawPreview() {
    if (!m_pInfo) return;
    DrawOnPreview([&](CDC& dc, CRect& area) {
        area.DeflateRect(1, 1);
        CRgn clip;
        clip.CreateRectRgnIndirect(&area);
        dc.SelectClipRgn(&clip);
        FillMenuColour(dc, area);

        std::u16string sample = plat::AnsiToUtf16(kSample);
        m_pDisplay->SetDrawColour(0.0, m_info.color);
        double y = area.top + (area.bottom - area.top) / 2 - m_info.height * 0.5;
        double x = area.left;
        m_pDisplay->DrawTextLine(x, y, m_info.height, m_info.width, sample.c_str(), m_info.font,
                                 static_cast<short>(m_info.style), m_info.angle, m_info.spacing, 0);
        dc.SelectClipRgn(nullptr);
    });
}

void CNotePage::OnOK() {
    if (m_pString && m_pInfo) {
        m_info.angle = m_fAngle;
        m_info.spacing = m_fSpace;
        *m_pInfo = m_info;
        m_pString->SetTextInfo(m_pInfo);
        plenaro::HostRef<ILayoutFrame> frame;
        m_pViewPort->GetCurrentFrame(frame.out());
        if (frame) {
            m_pString->SetTitle(m_strTitle);
            FitFrame(frame);
        }
    }
    CPreviewPage::OnOK();
}

void CNotePage::FitFrame(ILayoutFrame* frame) {
    D_RECT r;
    m_pElement->GetElementRect(&r);
    frame->SetFrameRect(r.xmin, r.ymin, r.xmax, r.ymax);
    plenaro::RedrawViewRect(m_pViewPort, m_pDocument, r, 0);
}
