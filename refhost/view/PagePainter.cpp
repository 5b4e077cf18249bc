/*
 * Paints a page in layers: the desk and shadow when asked for, the paper, the wallpapers, then the
 * other elements. paintOnDesk ends in paint, which calls paintElement for each frame that holds an
 * element. That in turn draws background, body and border, with paintBody choosing the painter by
 * the element's class. Each of these steps opens its own PaintContext on the same device context,
 * one after another.
 */
#include "refhost/view/PagePainter.h"

#include "refhost/elements/ChartElement.h"
#include "refhost/elements/LegendElement.h"
#include "refhost/elements/LineElement.h"
#include "refhost/elements/MapFrameElement.h"
#include "refhost/elements/NorthArrowElement.h"
#include "refhost/elements/PictureElement.h"
#include "refhost/elements/ScaleBarElement.h"
#include "refhost/elements/TextElement.h"
#include "refhost/elements/WallpaperElement.h"
#include "refhost/services/ColorLibrary.h"
#include "refhost/view/ChartPainter.h"
#include "refhost/view/FramePainter.h"
#include "refhost/view/LegendPainter.h"
#include "refhost/view/LinePainter.h"
#include "refhost/view/MapFramePainter.h"
#include "refhost/view/NorthArrowPainter.h"
#include "refhost/view/OutlinePainter.h"
#include "refhost/view/ScaleBarPainter.h"
#include "refhost/view/TitlePainter.h"
#include "refhost/view/WallpaperPainter.h"

namespace refhost::view {

namespace {

const COLORREF kPaper = RGB(255, 255, 255);
const COLORREF kDesk = RGB(118, 124, 132);
const COLORREF kShadow = RGB(70, 74, 80);
constexpr int kShadowOffset = 4;

void FillSolid(HDC dc, const RECT& r, COLORREF color) {
    // Empty and reversed rectangles are skipped, which lets paintOnDesk pass strips without
    // checking them: with the paper's top above the client's, the strip over it comes out reversed
    // and vanishes.
    if (r.right <= r.left || r.bottom <= r.top) return;
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// What shows through where a picture is transparent: the frame's background, or the paper.
COLORREF Behind(const FrameState& frame) {
    // Only fill mode 0 is taken as one plain colour. Other modes, and colours ScreenColor cannot
    // resolve, fall back to the paper's white.
    if (frame.showBackground && frame.background.fillMode == 0)
        if (auto color = ScreenColor(frame.background.fillColor)) return *color;
    return kPaper;
}

}  // namespace

PagePainter::PagePainter(Document& document, std::filesystem::path documentFolder)
    : document_(document), pictures_(std::move(documentFolder)) {}

void PagePainter::paintOnDesk(HDC dc, const RECT& client, const PageMapping& mapping) {
    RECT paper = mapping.toClient(document_.pageRect());
    const int s = kShadowOffset;
    // The paper and its shadow cover [left, right + s) x [top, bottom + s); the desk is the rest.
    FillSolid(dc, {client.left, client.top, client.right, paper.top}, kDesk);
    FillSolid(dc, {client.left, paper.bottom + s, client.right, client.bottom}, kDesk);
    FillSolid(dc, {client.left, paper.top, paper.left, paper.bottom + s}, kDesk);
    FillSolid(dc, {paper.right + s, paper.top, client.right, paper.bottom + s}, kDesk);
    // The shadow is shifted right and down, so two small squares beside it still show the desk: at
    // the paper's top-right corner and at its bottom-left.
    FillSolid(dc, {paper.right, paper.top, paper.right + s, paper.top + s}, kDesk);
    FillSolid(dc, {paper.left, paper.bottom, paper.left + s, paper.bottom + s}, kDesk);
    // The shadow is an L of two strips that meet without overlapping. For paper [100, 300) by [50,
    // 350) and s = 4, the right strip is [300, 304) by [54, 354) and the lower one [104, 300) by
    // [350, 354).
    FillSolid(dc, {paper.right, paper.top + s, paper.right + s, paper.bottom + s}, kShadow);
    FillSolid(dc, {paper.left + s, paper.bottom, paper.right, paper.bottom + s}, kShadow);
    paint(dc, mapping);
}

void PagePainter::paint(HDC dc, const PageMapping& mapping) {
    CallLogPause pause;  // bodies computing their extents for the view are not the library's calls
    FillSolid(dc, mapping.toClient(document_.pageRect()), kPaper);
    // Two passes over the same page order: wallpapers first, the rest second. A page of title,
    // wallpaper, line is therefore drawn as wallpaper, title, line. Frames without an element are
    // skipped and get no background or border either.
    for (bool backdrop : {true, false})
        for (const auto& frame : document_.frames())
            if (frame->element() && (frame->element()->kind() == ELEMENT_WALLPAPER) == backdrop)
                paintElement(dc, mapping, *frame);
}

void PagePainter::paintElement(HDC dc, const PageMapping& mapping, const LayoutFrame& frame) {
    Element* element = frame.element();
    if (element == nullptr) return;
    // Taken here as well because paintElement is public and can be called without paint.
    CallLogPause pause;
    const FrameState& state = frame.state();
    {
        // With the frame's rectangle as both extent and frame, nothing is stretched. The block
        // ends this context's drawing before the body's context begins its own on the same dc.
        PaintContext decoration(dc, mapping, state.rect, state.rect);
        PaintFrameBackground(decoration, state);
    }
    paintBody(dc, mapping, frame, *element);
    PaintContext decoration(dc, mapping, state.rect, state.rect);
    PaintFrameBorder(decoration, state);
}

void PagePainter::paintBody(HDC dc, const PageMapping& mapping, const LayoutFrame& frame, Element& element) {
    const FrameState& state = frame.state();
    // A map frame's frame is where its map shows: the map is laid out in it, not stretched to it.
    D_RECT extent = element.kind() == ELEMENT_MAPFRAME ? state.rect : element.extent();
    // For other kinds the body is drawn in its own extent and stretched onto the frame, so a body
    // 50 wide in a frame 100 wide is drawn at twice its width.
    PaintContext pc(dc, mapping, extent, state.rect);
    // The first matching class wins and returns, so a new class derived from one listed here must
    // be tested before its base.
    if (auto* text = dynamic_cast<TextElement*>(&element)) return PaintTitle(pc, text->text());
    if (auto* arrow = dynamic_cast<NorthArrowElement*>(&element)) return PaintNorthArrow(pc, *arrow);
    if (auto* bar = dynamic_cast<ScaleBarElement*>(&element)) return PaintScaleBar(pc, *bar);
    if (auto* line = dynamic_cast<LineElement*>(&element)) return PaintLine(pc, line->wire());
    if (auto* wall = dynamic_cast<WallpaperElement*>(&element)) return PaintWallpaper(pc, wall->wallpaper());
    if (auto* map = dynamic_cast<MapFrameElement*>(&element)) return PaintMapFrame(pc, *map);
    if (auto* legend = dynamic_cast<LegendElement*>(&element)) return PaintLegend(pc, *legend);
    if (auto* chart = dynamic_cast<ChartElement*>(&element)) return PaintChart(pc, *chart);
    if (auto* picture = dynamic_cast<PictureElement*>(&element))
        return pictures_.paint(pc, *picture, Behind(state));
    // Reached when no class above matched, so an element without a painter still shows where it
    // is.
    PaintOutline(pc, element, state.valid != 0);
}

}  // namespace refhost::view
