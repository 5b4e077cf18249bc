// Pixel memory for large images (the surfaces of top-level windows).
//
// A dialog's surface lives as long as the dialog, and the same dialogs open again and again at the
// same sizes. Freeing such a buffer lets the C library give its pages back to the system, and the
// next open then has every page faulted in and zeroed again. So the buffer of the last closed
// window is kept (one, of two megabytes at most), and the next image that fits takes it. Small images
// come from cairo as usual.
//
// The same sheet opened again paints the same pixels in the same place. So a buffer also keeps what
// its last surface knew of its pixels (a tag for each tile, see Surface.h), and a surface of the
// same size made from it starts knowing that: a repaint that brings back those pixels writes none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace plat {

// An ARGB32 cairo image of the given size whose pixels (not cleared) come from the pool and go back
// to it when cairo destroys the image; null when the pool does not keep images of that size.
cairo_surface_t* CreatePooledImage(int width, int height);

// What a surface knows of an image's pixels: a tag for each tile, for an image of that size.
struct PixelTags {
    int width = 0, height = 0;
    std::vector<std::uint64_t> tiles;
};

// Leaves `tags` with a pooled image that is about to be destroyed, for the next image made from its
// buffer. Ignored for images that are not pooled or that something else still holds (it could
// still draw on them).
void LeavePixelTags(cairo_surface_t* image, PixelTags tags);

// The tags the buffer of a new pooled image came with, when they are for an image of its size; none
// otherwise. They are given once: whatever the new owner does next, the buffer forgets them.
PixelTags TakePixelTags(cairo_surface_t* image);

// Bytes the pool keeps for later images now.
size_t PooledPixelBytes();

}  // namespace plat
