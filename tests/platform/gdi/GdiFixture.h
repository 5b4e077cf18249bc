// A small surface with a context that rasterizes and records, and pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecorder.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"

// Gives a drawing test a surface filled with one grey and a device context on it, then reads the
// pixels back to count, bound or list what was drawn. SetUp makes 64 x 48 pixels; calling make()
// again replaces both surface and context. The readers look at the surface itself, so their
// coordinates ignore the context's origin. Anything drawn in kPaper is invisible to ink() by
// default.
inline constexpr COLORREF kPaper = RGB(200, 200, 200);

class GdiFixture : public ::testing::Test {
protected:
    void SetUp() override { make(64, 48); }
    void TearDown() override {
        if (dc) plat::DestroySurfaceDC(dc);
    }

    // The old context goes before its surface is replaced. The recorder is not reset, so every
    // context made in one test shares it.
    void make(int w, int h, POINT origin = {}, RECT clip = {0, 0, 10000, 10000}) {
        if (dc) plat::DestroySurfaceDC(dc);
        surface = std::make_shared<plat::Surface>(w, h);
        surface->fill(kPaper);
        dc = plat::CreateSurfaceDC(surface, origin, clip, &recorder, "test");
    }

    COLORREF at(int x, int y) const { return surface->pixel(x, y); }

    // Pixels of `color` inside [l, r) x [t, b) of the surface.
    int count(COLORREF color, RECT r) const {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += at(x, y) == color;
        return n;
    }
    int count(COLORREF color) const { return count(color, {0, 0, surface->width(), surface->height()}); }

    // Bounding box of the pixels that differ from `background`.
    RECT ink(COLORREF background = kPaper) const {
        // Starts inside out: an untouched 64 x 48 surface gives 64,48,-1,-1. Right and bottom are
        // exclusive, so a single pixel at (3, 4) gives 3,4,4,5.
        RECT b{surface->width(), surface->height(), -1, -1};
        for (int y = 0; y < surface->height(); ++y)
            for (int x = 0; x < surface->width(); ++x)
                if (at(x, y) != background) {
                    b.left = std::min<LONG>(b.left, x);
                    b.top = std::min<LONG>(b.top, y);
                    b.right = std::max<LONG>(b.right, x + 1);
                    b.bottom = std::max<LONG>(b.bottom, y + 1);
                }
        return b;
    }

    std::set<COLORREF> colors() const {
        std::set<COLORREF> c;
        for (int y = 0; y < surface->height(); ++y)
            for (int x = 0; x < surface->width(); ++x)
                c.insert(at(x, y));
        return c;
    }

    std::shared_ptr<plat::Surface> surface;
    plat::DrawRecorder recorder;
    HDC dc = nullptr;
};

inline std::string Show(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}
