// One-character texts kept as the alpha mask their glyph leaves, so that drawing the same text in
// the same face at the same angle again (a north arrow's letters, turned on every step of its
// angle, repeat the same glyph many times a paint) is a mask composited over the pixels instead
// of a layout shown through pango and cairo.
//
// The mask is what cairo itself renders onto an empty alpha image, and compositing it with the
// text colour uses the arithmetic of cairo's own glyph compositing, so the pixels are the same as
// drawing the text directly. That holds because cairo puts glyphs at whole pixels, with images that
// do not depend on where the text is placed, only on where it rounds the glyph's origin to (the
// mask tests show it for the cairo in use): a text is kept only when that origin lies clearly
// away from the half pixel, so that moving it by whole pixels moves the glyph by the same whole
// pixels. Other texts (several glyphs, underlined or struck out, at an angle that puts
// the origin on a half pixel) are drawn the usual way.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gdi/Gdi.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace plat::gdi {

class DcObject;
class FontFace;

// How every text is drawn: PlaceText moves the user space's origin to the cell's top-left `pos` and
// turns it by `angle`; ShowPlacedText then widens it by the face's scale and shows `layout` (a text
// of `face`) there.
void PlaceText(cairo_t* cr, POINT pos, double angle);
void ShowPlacedText(cairo_t* cr, FontFace& face, PangoLayout* layout);

// The pixels text drawn with `layout` at `pos` (turned by `angle`, widened by `xScale`) can reach:
// its ink and its cell (`width` x `height`), with a pixel of room for antialiasing.
RECT TextReach(PangoLayout* layout, POINT pos, double angle, double xScale, int width, int height);

// Draws the text `ansi` (laid out as `layout`) transparently at `pos` (surface pixels) from its
// mask, cut by the context's clip and `box` (may be null). `op` is what the drawing tells the
// surface, as for any text; the pixels it reaches are those of the mask. False when the text
// cannot be drawn from a mask: the caller draws it the usual way.
bool PaintFromMask(DcObject& dc, std::string_view ansi, PangoLayout* layout, POINT pos, std::uint64_t op,
                   const RECT* box);

// Turns drawing from masks off or on (it is on); tests compare the two.
void SetTextMasksEnabled(bool enabled);

}  // namespace plat::gdi
