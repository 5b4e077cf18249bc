#include "plenaro/pages/common/CPosSizePage.h"

#include <algorithm>

namespace {

enum : int {
    IDC_EDIT_X = 1000,
    IDC_EDIT_Y = 1001,
    IDC_EDIT_WIDTH = 1002,
    IDC_EDIT_HEIGHT = 1003,
    IDC_CHECK_CENTRE = 1007,
};

// Holds one host reference and gives it back when it goes.
template <class I>
class HostRef {
public:
    HostRef() = default;
    HostRef(const HostRef&) = delete;
    HostRef& operator=(const HostRef&) = delete;
    ~HostRef() {
        if (p_) p_->Release();
    }
    I** out() { return &p_; }
    I* operator->() const { return p_; }
    I* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    I* p_ = nullptr;
};

template <class I>
void Query(IUnknown* from, HostRef<I>& to) {
    if (from) from->QueryInterface(I::Iid, reinterpret_cast<void**>(to.out()));
}

// The host's current document; the message manager gives it without a reference.
void CurrentDocument(HostRef<IGisDocument>& document) {
    Query(g_GetDocument(), document);
}

// A size typed or pasted below zero would turn the frame inside out; it is refused like a text
// that is not a number.
void RefuseNegative(CDataExchange* dx, float value) {
    if (!dx->m_bSaveAndValidate || value >= 0) return;
    dx->m_hWndFocusAtFailure = ::GetFocus();
    dx->m_bFocusKnown = true;
    AfxMessageBox("请输入一个不小于 0 的数。", MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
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
    if (!viewport) return;
    viewport->QueryInterface(IID_IFrameViewPort, reinterpret_cast<void**>(&m_pViewPort));
    if (m_pViewPort) m_pViewPort->GetCurrentFrame(&m_pFrame);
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

CPosSizePage::~CPosSizePage() {
    if (m_pFrame) m_pFrame->Release();
    if (m_pViewPort) m_pViewPort->Release();
}

void CPosSizePage::DoDataExchange(CDataExchange* dx) {
    CGUIPPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_X, m_editX);
    DDX_Control(dx, IDC_EDIT_Y, m_editY);
    DDX_Control(dx, IDC_EDIT_HEIGHT, m_editHeight);
    DDX_Control(dx, IDC_EDIT_WIDTH, m_editWidth);
    DDX_Text(dx, IDC_EDIT_X, m_fX);
    DDX_Text(dx, IDC_EDIT_Y, m_fY);
    DDX_Text(dx, IDC_EDIT_HEIGHT, m_fHeight);
    RefuseNegative(dx, m_fHeight);
    DDX_Text(dx, IDC_EDIT_WIDTH, m_fWidth);
    RefuseNegative(dx, m_fWidth);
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
        HostRef<IGisDocument> document;
        CurrentDocument(document);
        D_RECT both{std::min(old.xmin, centred.xmin), std::min(old.ymin, centred.ymin),
                    std::max(old.xmax, centred.xmax), std::max(old.ymax, centred.ymax)};
        RedrawView(document.get(), both, m_validBeforeCentring);
    }
    m_bCentred = false;
    CGUIPPropertyPage::OnCancel();
}

// Writes the fields into the frame. A text element keeps its frame's size (its text decides it)
// and only moves, taking its start point along.
void CPosSizePage::Apply() {
    HostRef<IGisDocument> document;
    CurrentDocument(document);
    if (!m_pFrame) return;
    D_RECT rect;
    short valid = 0;
    m_pFrame->GetFrameRect(&rect, &valid);
    const D_RECT old = rect;
    HostRef<ICartoElement> element;
    m_pFrame->GetFramedElement(element.out());
    if (!element) return;

    HostRef<ITextElement> text;
    Query(element.get(), text);
    if (text) {
        rect.xmax = m_fX + (old.xmax - old.xmin);
        rect.ymax = m_fY + (old.ymax - old.ymin);
        rect.xmin = m_fX;
        rect.ymin = m_fY;
        MoveTextStart(text.get(), m_fX - old.xmin, m_fY - old.ymin);
    } else {
        rect.xmin = m_fX;
        rect.ymin = m_fY;
        rect.xmax = static_cast<double>(m_fX) + m_fWidth;
        rect.ymax = static_cast<double>(m_fY) + m_fHeight;
    }
    m_pFrame->SetFrameRect(rect.xmin, rect.ymin, rect.xmax, rect.ymax);
    RedrawView(document.get(), rect, valid);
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

// Asks the view to redraw the frame's new place, in view coordinates.
void CPosSizePage::RedrawView(IGisDocument* document, const D_RECT& rect, short flag) {
    HostRef<IViewFrame> viewFrame;
    if (m_pViewPort) m_pViewPort->GetViewFrame(viewFrame.out());
    if (!document) return;
    HostRef<ILayoutView> view;
    document->GetLayoutView(view.out());
    if (!view) return;
    HostRef<ICoordTransform> transform;
    view->GetTransform(2, transform.out());
    if (!viewFrame || !transform) return;
    D_RECT area;
    transform->TransformPoint(rect.xmin, rect.ymin, &area.xmin, &area.ymin);
    transform->TransformPoint(rect.xmax, rect.ymax, &area.xmax, &area.ymax);
    viewFrame->SetViewRect(&area, &flag);
}

// Each click, whether it sets or clears the check mark, centres the frame on the page at once.
// The shift is worked out from the frame's current size, the new corner from the size fields.
void CPosSizePage::OnCentre() {
    UpdateData(TRUE);
    HostRef<IGisDocument> document;
    CurrentDocument(document);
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
