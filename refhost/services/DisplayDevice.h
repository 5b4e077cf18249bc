// The reference host's display device. It draws style records with the platform's GDI onto the
// context given to BeginDraw: lines with the colour, width and dash pattern of their line style,
// areas with their fill colour and the hatch of their pattern number, texts in the font library's
// face at their size, angle and spacing. Lengths in records are millimetres, drawn at pxPerMm of
// the parameter block (kPixelsPerMm unless changed).
#pragma once

#include <vector>

#include "host/services/DisplayDevice.h"
#include "refhost/model/ComObject.h"

namespace refhost {

class DisplayDevice final : public ComObject<IDisplayDevice, IDisplayParameters, IDisplayDeviceSetup> {
public:
    static constexpr double kPixelsPerMm = 4.0;

    explicit DisplayDevice(std::string name);

    HRESULT GetParameters(IDisplayParameters** params) override;
    HRESULT BeginDraw(HDC dc, LONG mode) override;
    HRESULT EndDraw() override;
    HRESULT SetDrawColour(double reserved, LONG color) override;
    HRESULT DrawTextLine(double x, double y, double height, double width, const WCHAR* text, short font,
                         short style, double angle, double spacing, LONG reserved) override;
    HRESULT DrawArea(const D_DOT* points, const LONG* counts, LONG parts, const PATTERN_INFOstruct* fill,
                     LONG reserved) override;
    HRESULT DrawLine(const D_DOT* points, LONG count, const LINSTYLE_INFOstruct* line,
                     LONG reserved) override;

    HRESULT GetBlock(DISPLAY_PARAMS* block) override;
    HRESULT SetBlock(DISPLAY_PARAMS block) override;

    HRESULT AttachWindow(HWND window) override;

    const DISPLAY_PARAMS& block() const { return block_; }
    HWND window() const { return window_; }

    // The dash pattern of a line style number, in millimetres (on, off, on, ...); empty is solid.
    static std::vector<double> DashPattern(LONG lineStyle);
    // The hatch style (HS_...) of a pattern number, -1 for none.
    static int HatchOf(LONG pattern);

private:
    POINT toPixels(const D_DOT& p) const;
    double lengthScale() const;

    DISPLAY_PARAMS block_{};
    HDC dc_ = nullptr;
    HWND window_ = nullptr;
    LONG textColor_ = 1;
};

}  // namespace refhost
