// Pixel memory for large images (the surfaces of top-level windows).
//
// A dialog's surface lives as long as the dialog, and the same dialogs open again and again at the
// same sizes. Freeing such a buffer lets the C library give its pages back to the system, and the
// next open then has every page faulted in and zeroed again. So the buffer of the last closed
// window is kept (one, of two megabytes at most), and the next image that fits takes it. Small images
// come from cairo as usual.
#pragma once

#include <cstddef>

typedef struct _cairo_surface cairo_surface_t;

namespace plat {

// An ARGB32 cairo image of the given size whose pixels (not cleared) come from the pool and go back
// to it when cairo destroys the image; null when the pool does not keep images of that size.
cairo_surface_t* CreatePooledImage(int width, int height);

// Bytes the pool keeps for later images now.
size_t PooledPixelBytes();

}  // namespace plat
