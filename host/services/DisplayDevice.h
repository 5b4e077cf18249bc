// The host's display device: draws line, area and text styles onto a device context, the way the
// host draws them on the layout, so style previews look like what they preview. It is created
// in-process from its class identifier with HostCreateInstance, which may fail.
#pragma once

#include <cstddef>

#include "host/HostApi.h"
#include "host/records/StyleRecords.h"
#include "platform/gdi/Gdi.h"

#pragma pack(push, 1)

// The device's parameter block (144 bytes).
struct DISPLAY_PARAMS {
    WORD flags;      // DISPLAY_PIXEL_COORDS: points are pixels of the context drawn on
    WORD quality;    // 0 draft, 1 fine
    double pxPerMm;  // pixels a millimetre of lengths in records (widths, heights, patterns)
    LONG backColor;  // colour number of the background, 0 none
    BYTE reserved[128];
};

#pragma pack(pop)

static_assert(sizeof(DISPLAY_PARAMS) == 144);
static_assert(offsetof(DISPLAY_PARAMS, flags) == 0);

// Bit 0 of the flags: points are given in pixels of the context (x right, y down). When clear they
// are page millimetres and are scaled by pxPerMm.
inline constexpr WORD DISPLAY_PIXEL_COORDS = 0x0001;

struct IDisplayParameters;

struct HOST_API IDisplayDevice : IUnknown {
    static constexpr IID Iid = HostIid(30);
    virtual HRESULT GetParameters(IDisplayParameters** params) = 0;
    virtual HRESULT BeginDraw(HDC dc, LONG mode) = 0;  // mode 1: draw straight onto the context
    virtual HRESULT EndDraw() = 0;
    // The colour of the text drawn next.
    virtual HRESULT SetDrawColour(double reserved, LONG color) = 0;
    // One line of text, its upper-left corner at (x, y), turned by `angle` degrees about it.
    // height, width and spacing are record lengths (millimetres); style is the style code.
    virtual HRESULT DrawTextLine(double x, double y, double height, double width, const WCHAR* text,
                                 short font, short style, double angle, double spacing, LONG reserved) = 0;
    // An area of `parts` closed rings; counts[i] points in ring i, taken one after another from
    // `points`. Rings inside others are holes (alternate filling).
    virtual HRESULT DrawArea(const D_DOT* points, const LONG* counts, LONG parts,
                             const PATTERN_INFOstruct* fill, LONG reserved) = 0;
    virtual HRESULT DrawLine(const D_DOT* points, LONG count, const LINSTYLE_INFOstruct* line,
                             LONG reserved) = 0;
};

struct HOST_API IDisplayParameters : IUnknown {
    static constexpr IID Iid = HostIid(31);
    virtual HRESULT GetBlock(DISPLAY_PARAMS* block) = 0;
    virtual HRESULT SetBlock(DISPLAY_PARAMS block) = 0;
};

struct HOST_API IDisplayDeviceSetup : IUnknown {
    static constexpr IID Iid = HostIid(32);
    virtual HRESULT AttachWindow(HWND window) = 0;
};

inline constexpr IID IID_IDisplayDevice = IDisplayDevice::Iid;
inline constexpr IID IID_IDisplayParameters = IDisplayParameters::Iid;
inline constexpr IID IID_IDisplayDeviceSetup = IDisplayDeviceSetup::Iid;
inline constexpr CLSID CLSID_DisplayDevice = HostClsid(1);

// Creates the host object of class `clsid` and gives its interface `iid` (one reference). On
// failure *object is null and the result is an error.
HOST_API HRESULT HostCreateInstance(const CLSID& clsid, const IID& iid, void** object);
