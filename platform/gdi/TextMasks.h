// Texts kept as the alpha masks their glyphs leave, so that drawing the same text in the same face
// at the same angle again (a north arrow's letters, turned on every step of its angle, repeat the
// same glyph many times a paint; every control's label comes back whenever a sheet is opened) is
// a few masks composited over the pixels instead of a layout shown through pango and cairo.
//
// A mask is what cairo itself renders onto an empty alpha image, one per run of glyphs (pango shows
// each run with one cairo call, which composites that run's glyphs in one step; runs come one over
// the other), and compositing it with the text colour uses the arithmetic of cairo's own glyph
// compositing, so the pixels are the same as drawing the text directly. That holds because cairo
// puts glyphs at whole pixels, with images that do not depend on where the text is placed, only on
// where it rounds each glyph's origin to (the mask tests show it for the cairo in use): a text is
// kept only when every origin lies clearly away from the half pixel, so that moving the text by
// whole pixels moves its glyphs by the same whole pixels. Other texts (underlined or struck out,
// with boxes for missing glyphs, at an angle that puts an origin on a half pixel, opaque
// backgrounds) are drawn the usual way, and so is a text of several characters the first time it
// is met, since text being typed changes with every key.
#pragma once

#include <cstddef>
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

// Draws the text `ansi` in the context's font transparently at `pos` (surface pixels) from its
// mask, cut by the context's clip and `box` (may be null). `op` is what the drawing tells the
// surface, as for any text; the pixels it reaches are those of the mask. False when the text is not
// drawn from a mask (this time): the caller draws it the usual way.
bool PaintFromMask(DcObject& dc, std::string_view ansi, POINT pos, std::uint64_t op, const RECT* box);

// How many kept masks of `ansi` (in any face or angle) draw it: tests see that masks were used.
size_t UsableTextMasks(std::string_view ansi);

// What the kept masks hold, in bytes; it stays within a fixed bound.
size_t TextMaskBytes();

// Turns drawing from masks off or on (it is on); tests compare the two.
void SetTextMasksEnabled(bool enabled);

}  // namespace plat::gdi
