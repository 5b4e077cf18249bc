// The elements of a layout page: the interface every element answers, the kind-specific ones
// (an element answers only those of its kind), and the map items of a map frame. Bodies handed
// out by these interfaces belong to the element: they are not reference counted, stay valid while
// the element lives and are never freed by the caller.
#pragma once

#include "host/HostApi.h"

class CWireGraphy;
class CStringGraphy;
class CWallpaperGraphy;
class CNArrowTmpl;
class CScaleBarTmpl;
class CDrs_ScaleBar;
class CMapLegend;
class CStatChart;
struct NArrowStyle_Info;
struct MAPPARAM_INFO;
struct IMapItem;

// Element kinds reported by ICartoElement::GetKind.
enum : LONG {
    ELEMENT_LEGEND = 1,
    ELEMENT_NORTHARROW = 2,
    ELEMENT_SCALEBAR = 3,
    ELEMENT_CHART = 7,
    ELEMENT_MAPFRAME = 10,
    ELEMENT_LINE = 11,
    ELEMENT_TITLE = 12,
    ELEMENT_WALLPAPER = 13,
    ELEMENT_PICTURE = 14,
};

struct HOST_API ICartoElement : IUnknown {
    static constexpr IID Iid = HostIid(11);
    virtual HRESULT GetElementRect(D_RECT* rect) = 0;  // the element's own extent, from its body
    virtual HRESULT GetKey(LONG* key) = 0;
    virtual HRESULT GetKind(LONG* kind) = 0;
};

struct HOST_API ILineElement : IUnknown {
    static constexpr IID Iid = HostIid(12);
    virtual HRESULT GetWireGraphy(CWireGraphy** body) = 0;
};

struct HOST_API ITextElement : IUnknown {
    static constexpr IID Iid = HostIid(13);
    virtual HRESULT GetStringGraphy(CStringGraphy** body) = 0;
};

struct HOST_API IWallpaperElement : IUnknown {
    static constexpr IID Iid = HostIid(14);
    virtual HRESULT GetWallpaperGraphy(CWallpaperGraphy** body) = 0;
};

struct HOST_API INorthArrowElement : IUnknown {
    static constexpr IID Iid = HostIid(15);
    virtual HRESULT GetArrowTemplate(CNArrowTmpl** tmpl) = 0;
    virtual HRESULT GetArrowStyle(NArrowStyle_Info** style) = 0;  // the element's own record
};

struct HOST_API IScaleBarElement : IUnknown {
    static constexpr IID Iid = HostIid(16);
    virtual HRESULT GetScaleBarTemplate(CScaleBarTmpl** tmpl) = 0;
    virtual HRESULT GetScaleBarBody(CDrs_ScaleBar** body) = 0;
};

struct HOST_API ILegendElement : IUnknown {
    static constexpr IID Iid = HostIid(17);
    virtual HRESULT GetMapLegend(CMapLegend** legend) = 0;
};

// A statistic chart; its body and parts are declared in host/bodies/CStatChart.h.
struct HOST_API IChartElement : IUnknown {
    static constexpr IID Iid = HostIid(18);
    virtual HRESULT GetChart(CStatChart** chart) = 0;
};

// Answered by every element: the border switch the element keeps for itself.
struct HOST_API IElementFrame : IUnknown {
    static constexpr IID Iid = HostIid(19);
    virtual HRESULT SetBorderVisible(BOOL visible) = 0;
};

struct HOST_API IMapFrameElement : IUnknown {
    static constexpr IID Iid = HostIid(20);
    virtual HRESULT HasMapParameters(LONG* has) = 0;
    virtual HRESULT GetMapParameters(MAPPARAM_INFO** params) = 0;  // the element's own record
    virtual HRESULT GetRatioFitAllowed(LONG* allowed) = 0;
    // A copy of the map's name the caller frees with FreeHostString; null when it has none.
    virtual HRESULT GetMapName(WCHAR** name) = 0;
    // next 0: the first map item; 1: the one after the last given. Null at the end.
    virtual HRESULT EnumMapItem(LONG next, IMapItem** item) = 0;
    virtual HRESULT SetFrameSize(double width, double height) = 0;  // page millimetres
    // The extent of the map data in data units; `hasData` non-zero when the map holds data.
    virtual HRESULT GetDataRect(D_RECT* rect, LONG* hasData) = 0;
};

// A map (layer) shown in a map frame.
struct HOST_API IMapItem : IUnknown {
    static constexpr IID Iid = HostIid(21);
    virtual HRESULT GetDataRatio(double* ratio) = 0;
    virtual HRESULT GetMapParameters(MAPPARAM_INFO* params) = 0;  // fills the caller's record
};

// Answered by map items that take no part in fitting the frame (an inset, a key map).
struct HOST_API IExcludedMapItem : IUnknown {
    static constexpr IID Iid = HostIid(22);
};

inline constexpr IID IID_ICartoElement = ICartoElement::Iid;
inline constexpr IID IID_ILineElement = ILineElement::Iid;
inline constexpr IID IID_ITextElement = ITextElement::Iid;
inline constexpr IID IID_IWallpaperElement = IWallpaperElement::Iid;
inline constexpr IID IID_INorthArrowElement = INorthArrowElement::Iid;
inline constexpr IID IID_IScaleBarElement = IScaleBarElement::Iid;
inline constexpr IID IID_ILegendElement = ILegendElement::Iid;
inline constexpr IID IID_IChartElement = IChartElement::Iid;
inline constexpr IID IID_IElementFrame = IElementFrame::Iid;
inline constexpr IID IID_IMapFrameElement = IMapFrameElement::Iid;
inline constexpr IID IID_IMapItem = IMapItem::Iid;
inline constexpr IID IID_IExcludedMapItem = IExcludedMapItem::Iid;

// Frees a string the host allocated for the caller (GetMapName). Null is allowed.
HOST_API void FreeHostString(WCHAR* text);
