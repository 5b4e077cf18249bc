#include "plenaro/pages/common/CPosSizePage.h"

#include <algorithm>

using plenaro::HostRef;
using plenaro::QueryHost;

namespace {

enum : int {
    IDC_EDIT_X = 1000,
    IDC_EDIT_Y = 1001,
    IDC_EDIT_WIDTH = 1002,
    IDC_EDIT_HEIGHT = 1003,
    IDC_CHECK_CENTRE = 1007,
};

// The host's current document; the message manager gives it without a reference.
HostRef<IGisDocument> CurrentDocument() {
    return QueryHost<IGisDocument>(g_GetDocument());
}

}  // namespace

BEGIN_MESSAGE_MAP(CPosSizePage, CGUIPPropertyPage)
    ON_EN_CHANGE(IDC_EDIT_X, OnChangeField)
    ON_EN_CHANGE(IDC_EDIT_Y, OnChangeField)
    ON_EN_CHANGE(IDC_EDIT_HEIGHT, OnChangeField)
    ON_EN_CHANGE(IDC_EDIT_WIDTH, OnChangeField)
    ON_BN_CLICKED(IDC_CHECK_CENTRE, OnCentre)
END_MESSAGE_MAP()

CPosSizePage::CPosSizePage(IFrameViewPort* viewport) : CGUIPPropertyPage(IDD) {
    m_pViewPort = QueryHost<IFrameViewPort>(viewport);
    if (m_pViewPort) m_pViewPort->GetCurrentFrame(m_pFrame.out());
    if (!m_pFrame) return;
    D_RECT rect;
    short valid = 0;
    m_pFrame->GetFrameRect(&rect, &valid);
    if (!valid) return;
    m_fX = static_cast<float>(rect.xmin);
    m_fY = static_cast<float>(rect.ymin);
    m_fHeight = static_cast<float>(rect.ymax - rect.ymin);
    m_fWidth = static_cast<float>(rect.xmax - rect.xmin);
}

CPosSizePage::~CPosSizePage() = default;

void CPosSizePage::DoDataExchange(CDataExchange* dx) {
    CGUIPPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_X, m_editX);
    DDX_Control(dx, IDC_EDIT_Y, m_editY);
    DDX_Control(dx, IDC_EDIT_HEIGHT, m_editHeight);
    DDX_Control(dx, IDC_EDIT_WIDTH, m_editWidth);
    DDX_Text(dx, IDC_EDIT_X, m_fX);
    DDX_Text(dx, IDC_EDIT_Y, m_fY);
    // A size typed or pasted below zero would turn the frame inside out.
    DDX_Text(dx, IDC_EDIT_HEIGHT, m_fHeight);
    DDV_NonNegative(dx, m_fHeight);
    DDX_Text(dx, IDC_EDIT_WIDTH, m_fWidth);
    DDV_NonNegative(dx, m_fWidth);
}

BOOL CPosSizePage::OnInitDialog() {
    CGUIPPropertyPage::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

// Every keystroke reads the fields, so a text that is not a number is refused as it is typed.
void CPosSizePage::OnChangeField() {
    UpdateData(TRUE);
}

void CPosSizePage::OnOK() {
    m_bCentred = false;  // the centring is confirmed
    UpdateData(TRUE);    // a refused field keeps its last good value, which is what gets written
    Apply();
    CGUIPPropertyPage::OnOK();
}

// Puts a centred frame back and redraws both its places.
void CPosSizePage::OnCancel() {
    if (m_bCentred && m_pFrame) {
        D_RECT centred;
        short valid = 0;
        m_pFrame->GetFrameRect(&centred, &valid);
        const D_RECT& old = m_rectBeforeCentring;
        m_pFrame->SetFrameRect(old.xmin, old.ymin, old.xmax, old.ymax);
        HostRef<IGisDocument> document = CurrentDocument();
        D_RECT both{std::min(old.xmin, centred.xmin), std::min(old.ymin, centred.ymin),
                    std::max(old.xmax, centred.xmax), std::max(old.ymax, centred.ymax)};
        plenaro::RedrawViewRect(m_pViewPort, document, both, m_validBeforeCentring);
    }
    m_bCentred = false;
    CGUIPPropertyPage::OnCancel();
}

// Writes the fields into the frame. A text element keeps its frame's size (its text decides it)
// and only moves, taking its start point along.
void CPosSizePage::Apply() {
    HostRef<IGisDocument> document = CurrentDocument();
    if (!m_pFrame) return;
    D_RECT rect;
    short valid = 0;
    m_pFrame->GetFrameRect(&rect, &valid);
    const D_RECT old = rect;
    HostRef<ICartoElement> element;
    m_pFrame->GetFramedElement(element.out());
    if (!element) return;

    if (HostRef<ITextElement> text = QueryHost<ITextElement>(element)) {
        rect.xmax = m_fX + (old.xmax - old.xmin);
        rect.ymax = m_fY + (old.ymax - old.ymin);
        rect.xmin = m_fX;
        rect.ymin = m_fY;
        MoveTextStart(text, m_fX - old.xmin, m_fY - old.ymin);
    } else {
        rect.xmin = m_fX;
        rect.ymin = m_fY;
        rect.xmax = static_cast<double>(m_fX) + m_fWidth;
        rect.ymax = static_cast<double>(m_fY) + m_fHeight;
    }
    m_pFrame->SetFrameRect(rect.xmin, rect.ymin, rect.xmax, rect.ymax);
    plenaro::RedrawViewRect(m_pViewPort, document, rect, valid);
}

void CPosSizePage::MoveTextStart(ITextElement* text, double dx, double dy) {
    CStringGraphy* body = nullptr;
    text->GetStringGraphy(&body);
    if (!body) return;
    double x = 0, y = 0;
    body->GetStartPos(&x, &y);
    body->SetStartPos(x + dx, y + dy);
    body->CalcDataRect();
}

// Each click, whether it sets or clears the check mark, centres the frame on the page at once.
// The shift is worked out from the frame's current size, the new corner from the size fields.
void CPosSizePage::OnCentre() {
    UpdateData(TRUE);
    HostRef<IGisDocument> document = CurrentDocument();
    if (!document || !m_pFrame) return;
    HostRef<ILayoutView> view;
    document->GetLayoutView(view.out());
    if (!view) return;
    HostRef<ILayoutPage> page;
    view->GetPage(page.out());
    if (!page) return;
    HostRef<IPageFrame> pageFrame;
    page->GetPageFrame(pageFrame.out());
    if (!pageFrame) return;
    D_RECT paper;
    pageFrame->GetPageRect(&paper);

    D_RECT rect;
    short valid = 0;
    m_pFrame->GetFrameRect(&rect, &valid);
    if (!m_bCentred) {
        m_rectBeforeCentring = rect;
        m_validBeforeCentring = valid;
        m_bCentred = true;
    }
    double dx = (rect.xmin + rect.xmax) * 0.5 - (paper.xmin + paper.xmax) * 0.5;
    double dy = (rect.ymin + rect.ymax) * 0.5 - (paper.ymin + paper.ymax) * 0.5;
    double left = rect.xmin - dx;
    double bottom = rect.ymin - dy;
    m_pFrame->SetFrameRect(left, bottom, left + m_fWidth, bottom + m_fHeight);
    m_fX = static_cast<float>(left);
    m_fY = static_cast<float>(bottom);
    UpdateData(FALSE);
}
