// Pens, brushes, fonts, regions and bitmaps behind HGDIOBJ handles. Internal to platform/gdi.
#pragma once

#include <memory>
#include <numbers>
#include <variant>
#include <vector>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/HandleTable.h"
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
    // The escapement in radians, counter-clockwise on the screen.
    double angle() const { return lf.lfEscapement / 10.0 * std::numbers::pi / 180.0; }
    std::shared_ptr<FontFace> shared;
};

// A region object. Polygon and elliptic regions keep their outline and build their bands on first
// use, so a region made only to be filled is filled row by row without ever being built.
struct RegionData {
    enum class Outline { None, Polygon, Ellipse };  // what builds the bands when they are not built yet

    const char* shape = "rect";  // how it was made, for the recorder
    std::vector<POINT> points;   // polygon regions
    int fillMode = ALTERNATE;    // polygon regions
    RECT box{};                  // elliptic regions

    static RegionData Built(Region region, const char* shape);
    static RegionData Polygon(const POINT* points, int count, int fillMode);
    static RegionData Ellipse(const RECT& box);

    const Region& region();
    // The outline still to be built, or None once the bands exist.
    Outline pending() const { return built_ ? Outline::None : outline_; }
    void assign(Region region, const char* shape);

private:
    Region region_;
    Outline outline_ = Outline::None;
    bool built_ = false;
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

using ObjectTable = HandleTable<GdiObject, 0x47>;

// The table of all objects, never destroyed: objects may go during static destruction. Inline so
// that the lookup every selection, fill and delete makes is a few instructions, not a call.
inline ObjectTable& Objects() {
    static ObjectTable* table = new ObjectTable;
    return *table;
}
inline GdiObject* FindObject(HGDIOBJ handle) {
    return Objects().find(handle);
}
template <typename T>
T* Find(HGDIOBJ handle) {
    GdiObject* o = FindObject(handle);
    return o ? o->as<T>() : nullptr;
}
HGDIOBJ AddObject(GdiObject&& object);
HGDIOBJ AddStockObject(GdiObject&& object);

// A brush handle, or the desktop's shorthand for a system colour brush: (HBRUSH)(COLOR_x + 1).
const BrushData* FindBrush(HBRUSH handle);

// The objects a new context starts with.
HPEN DefaultPen();
HBRUSH DefaultBrush();
HBITMAP DefaultBitmap();

// Fills the record's state from an object's own values (for object calls).
void DescribeObject(GdiObject& object, DrawRecord& record);

}  // namespace plat::gdi
