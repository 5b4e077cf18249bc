// Pens, brushes, fonts, regions and bitmaps behind HGDIOBJ handles. Internal to platform/gdi.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/Surface.h"

namespace plat {
struct DrawRecord;
}

namespace plat::gdi {

struct PenData {
    int style = PS_SOLID;
    int width = 1;  // as created; 0 draws one pixel wide
    COLORREF color = 0;
};

struct BrushData {
    UINT style = BS_SOLID;
    COLORREF color = 0xFFFFFF;
    int hatch = 0;
};

struct FontData {
    LOGFONTA lf{};
    // Made on first use: creating a font costs nothing until something draws or measures with it.
    FontFace& face() {
        if (!shared) shared = FontFace::forLogFont(lf);
        return *shared;
    }
    std::shared_ptr<FontFace> shared;
};

struct RegionData {
    Region region;
    const char* shape = "rect";  // how it was made, for the recorder
    std::vector<POINT> points;   // polygon regions
};

struct BitmapData {
    std::shared_ptr<Surface> surface;
    HDC selectedIn = nullptr;  // the memory context it is selected into
};

struct GdiObject {
    int type = 0;  // OBJ_PEN, OBJ_BRUSH, ...
    bool stock = false;
    int selections = 0;  // contexts it is selected into; such an object cannot be deleted
    std::variant<PenData, BrushData, FontData, RegionData, BitmapData> data;

    template <typename T>
    T* as() {
        return std::get_if<T>(&data);
    }
};

GdiObject* FindObject(HGDIOBJ handle);
template <typename T>
T* Find(HGDIOBJ handle) {
    GdiObject* o = FindObject(handle);
    return o ? o->as<T>() : nullptr;
}
HGDIOBJ AddObject(GdiObject object);
HGDIOBJ AddStockObject(GdiObject object);

// A brush handle, or the desktop's shorthand for a system colour brush: (HBRUSH)(COLOR_x + 1).
const BrushData* FindBrush(HBRUSH handle);

// The objects a new context starts with.
HPEN DefaultPen();
HBRUSH DefaultBrush();
HBITMAP DefaultBitmap();

// Fills the record's state from an object's own values (for object calls).
void DescribeObject(GdiObject& object, DrawRecord& record);

}  // namespace plat::gdi
