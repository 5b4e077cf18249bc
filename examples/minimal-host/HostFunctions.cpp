// The host functions libplenaro.so imports, as far as a host with only line elements needs them.
//
// The library leaves these symbols undefined and takes them from the process that loads it; the
// program is linked with --export-dynamic (CMake's ENABLE_EXPORTS) so the library sees them. The
// program loads the library with RTLD_LAZY: a function is looked up on its first call, so the
// functions of element kinds this host does not have (legend, scale bar, text, ...) may stay
// undefined. A call to one that is missing would end the process with "symbol lookup error";
// docs/host-integration.md lists every import and which of them each sheet calls.
//
// Every sheet builds the pages of every kind, so the scale-bar bodies, the legend lists and the chart
// page's numeric edits its pages hold by value are constructed and destroyed even for a line: their
// constructors and destructors (and, for the controls, what their virtual tables name) are needed
// here.
#include "LinePage.h"
#include "host/controls/CDigitalEdit.h"
#include "host/controls/CPatSymListCtrl.h"

namespace {
minimal::LineDocument* g_document = nullptr;

// A small colour library: colour numbers 1..8.
constexpr COLORREF kColours[] = {RGB(0, 0, 0),     RGB(255, 0, 0),   RGB(0, 128, 0),   RGB(0, 0, 255),
                                 RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255), RGB(128, 128, 128)};
}  // namespace

void minimal::SetCurrentDocument(LineDocument* document) {
    g_document = document;
}

// ---- the message manager ------------------------------------------------------------------------

IUnknown* g_GetDocument() {
    return g_document ? static_cast<IUnknown*>(g_document) : nullptr;
}

// ---- the line element's body (surround-graphics library) -----------------------------------------

CWireGraphy::CWireGraphy() : m_lin{}, m_ownerKey(0) {}
CWireGraphy::~CWireGraphy() = default;
LINSTYLE_INFOstruct CWireGraphy::GetLinInfo() const {
    return m_lin;
}
void CWireGraphy::SetLinInfo(const LINSTYLE_INFOstruct* info) {
    if (info) m_lin = *info;
}

// ---- bodies the scale-bar pages hold by value (drawing-template library) ---------------------------

CScaleBarTmpl::CScaleBarTmpl()
    : m_tickCount(0),
      m_subTickCount(0),
      m_tickHeight(0),
      m_subTickHeight(0),
      m_tickLineFreq(0),
      m_valueFreq(0),
      m_barStyle(0),
      m_barHeight(0),
      m_showUnit(0) {}
CScaleBarTmpl::~CScaleBarTmpl() = default;

CDrs_ScaleBar::CDrs_ScaleBar()
    : m_unit(0),
      m_unitDistance(0),
      m_tickLineColor(0),
      m_tickLineWidth(0),
      m_barFillColor(0),
      m_barLineColor(0),
      m_barLineWidth(0),
      m_valueFont(0),
      m_valueFont2(0),
      m_valueToBar(0),
      m_valueHeight(0),
      m_valueWidth(0),
      m_valueColor(0),
      m_mapScale(0) {}
CDrs_ScaleBar::~CDrs_ScaleBar() = default;

// ---- the legend page's symbol lists (common-controls library) ---------------------------------------

// Never shown by this host: a plain list whose owner-drawn rows stay blank.
BEGIN_MESSAGE_MAP(CPatSymListCtrl, CListCtrl)
END_MESSAGE_MAP()
CPatSymListCtrl::CPatSymListCtrl() = default;
CPatSymListCtrl::~CPatSymListCtrl() = default;
void CPatSymListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
void CPatSymListCtrl::MeasureItem(LPMEASUREITEMSTRUCT item) {
    item->itemHeight = itemHeight_;
}
LRESULT CPatSymListCtrl::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    return CListCtrl::WindowProc(message, wp, lp);
}

// ---- the chart pages' numeric edits (common-controls library) ---------------------------------------

// Never shown by this host: a plain edit.
BEGIN_MESSAGE_MAP(CDigitalEdit, CEdit)
END_MESSAGE_MAP()
CDigitalEdit::CDigitalEdit() : m_bitsAfterDot(-1) {}
CDigitalEdit::~CDigitalEdit() = default;

// ---- services --------------------------------------------------------------------------------------

// The colour library in one call: the swatch and the preview ask for screen colours.
HRESULT GetCOLORREFByColorNo(LONG colorNo, COLORREF* color, const char*) {
    if (!color || colorNo < 1 || colorNo > static_cast<LONG>(std::size(kColours))) return E_INVALIDARG;
    *color = kColours[colorNo - 1];
    return S_OK;
}

// No display device: the pages show no preview.
HRESULT HostCreateInstance(const CLSID&, const IID&, void** object) {
    if (object) *object = nullptr;
    return E_NOTIMPL;
}

// The pickers and style dialogs behind the buttons of the line sheet. This host has none of them:
// refusing (anything but 1) changes nothing. (StoreLineStyleOption follows a confirmed
// LineStyleDialog only, so it is never called here.)
LONG PickColor(LONG*, LONG) {
    return 0;
}
LONG PickSymbol(LONG, LONG*, LONG, LONG) {
    return 0;
}
short LineStyleDialog(LINSTYLE_INFOstruct*, LONG, HWND, LONG, LONG, LONG) {
    return 0;
}
short AreaStyleDialog(PATTERN_INFOstruct*, LONG, HWND, LONG, LONG, LONG) {
    return 0;
}
