// A device context behind an HDC handle: selected objects, attributes, clipping, the cairo context
// that rasterizes onto its surface (made when something first needs it: solid fills go straight to
// the pixels), the recorder it reports to and the paint probe that watches it. Internal to
// platform/gdi.
//
// Coordinates: logical (what callers pass) + viewport origin = device (the window's pixels);
// device + origin = surface pixels. Clip regions are kept in surface pixels.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/DrawRecorder.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/HandleTable.h"
#include "platform/gdi/PaintProbe.h"

typedef struct _cairo cairo_t;

namespace plat::gdi {

struct DcState {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;  // memory contexts only
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int polyFillMode = ALTERNATE;
    POINT position{};
    POINT viewportOrg{};
    std::optional<Region> appClip;  // device pixels; none = no clipping beyond the context's own
};

// Pixel coordinates are held to a range that keeps their arithmetic in int.
inline LONG Saturate(long long v) {
    return static_cast<LONG>(std::clamp<long long>(v, -(1 << 30), 1 << 30));
}

class DcObject {
public:
    DcObject(std::shared_ptr<Surface> surface, POINT origin, RECT clip, DrawRecorder* recorder,
             std::string target);
    ~DcObject();
    DcObject(const DcObject&) = delete;
    DcObject& operator=(const DcObject&) = delete;

    // Starts over as a new context made with these arguments would, keeping the objects selected
    // (a context taken for reuse holds the defaults).
    void reset(std::shared_ptr<Surface> surface, POINT origin, RECT clip, DrawRecorder* recorder,
               std::string target);
    // Lets go of the surface and of whatever watched or recorded the drawing (a context kept for reuse).
    void release();
    // Draws onto `surface` from now on (memory contexts selecting a bitmap): its whole area.
    void retarget(std::shared_ptr<Surface> surface);
    // Recomputes the effective clip after the app clip or the viewport changed.
    void updateClip();

    // Inline: every point drawn comes through here.
    POINT toDevice(LONG x, LONG y) const {
        return {Saturate(static_cast<long long>(x) + state.viewportOrg.x),
                Saturate(static_cast<long long>(y) + state.viewportOrg.y)};
    }
    POINT toSurface(LONG x, LONG y) const {
        const POINT d = toDevice(x, y);
        return {Saturate(static_cast<long long>(d.x) + origin_.x),
                Saturate(static_cast<long long>(d.y) + origin_.y)};
    }
    RECT toSurface(const RECT& logical) const;
    // The surface offset of logical (0, 0).
    POINT logicalOrigin() const { return toSurface(0, 0); }

    // True when raster output is possible and the clip is not empty (a signing context answers as
    // if it drew, and draws nothing).
    bool canDraw() const { return surface_ != nullptr && !clip_.empty(); }
    // The cairo context, for a call that sets pixels somewhere inside `bounds` (surface pixels): the
    // surface and the probe learn of it first. `op` is a hash of everything that decides the call's
    // pixels (0: it cannot say); null when the surface holds that result already and nothing
    // needs drawing.
    cairo_t* drawing(const RECT& bounds, std::uint64_t op);
    // As drawing, for a call that writes the surface's pixels itself: no cairo context is made.
    // False when the surface holds that result already.
    bool writing(const RECT& bounds, std::uint64_t op);
    Surface* surface() const { return surface_.get(); }
    const std::shared_ptr<Surface>& sharedSurface() const { return surface_; }
    const Region& clip() const { return clip_; }
    // A hash of the clip, made when first asked for.
    std::uint64_t clipHash() {
        if (!clipHash_) clipHash_ = Hash64().mixRegion(clip_).value();
        return clipHash_;
    }
    POINT origin() const { return origin_; }

    PenData& pen() const;
    BrushData& brush() const;
    FontData& font() const;

    // A record of a call with the context's state, or nothing when no recorder listens.
    bool recording() const { return recorder_ != nullptr; }
    DrawRecord record(const char* op, unsigned parts, std::vector<int> args = {}) const;
    void add(DrawRecord record) const;

    DrawRecorder* recorder() const { return recorder_; }
    const std::string& target() const { return target_; }

    // Watches the drawing from now on (null: nothing watches); a signing probe turns drawing off.
    void setProbe(PaintProbe* probe);
    PaintProbe* probe() const { return probe_; }
    // True while drawing calls only sign.
    bool signing() const { return probe_ && probe_->signing(); }
    // Adds a drawing call (a hash of what decides its pixels) to the probe's signature; true when
    // the call should draw nothing, the probe only signing.
    bool signs(std::uint64_t op) {
        if (!probe_) return false;
        probe_->sign().mix(op);
        return probe_->signing();
    }
    PaintProbe* capturing() const { return probe_ && !probe_->signing() ? probe_ : nullptr; }

    DcState state;
    std::vector<DcState> saved;
    bool memory = false;
    HDC self = nullptr;     // its own handle
    HWND window = nullptr;  // the window it draws for, if the window system made it

private:
    void attach(std::shared_ptr<Surface> surface);

    std::shared_ptr<Surface> surface_;
    POINT origin_{};
    Region systemClip_;
    Region clip_;
    cairo_t* cr_ = nullptr;
    bool crClipStale_ = true;  // the clip changed since cr_ last took it
    std::uint64_t clipHash_ = 0;
    DrawRecorder* recorder_ = nullptr;
    std::string target_;
    PaintProbe* probe_ = nullptr;
};

using DcTable = HandleTable<DcObject, 0x44>;

// The table of all contexts, never destroyed: contexts may end during static destruction. Inline,
// as FindObject's, because every drawing call looks its context up.
inline DcTable& Contexts() {
    static DcTable* table = new DcTable;
    return *table;
}
inline DcObject* FindDc(HDC dc) {
    return Contexts().find(dc);
}

// Selects `obj` into the state `s`, keeping the selection counts; returns the previous object.
HGDIOBJ Select(DcObject& dc, DcState& s, HGDIOBJ obj);
// The same for the object `o` of `obj`, found already.
HGDIOBJ Select(DcObject& dc, DcState& s, HGDIOBJ obj, GdiObject* o);

}  // namespace plat::gdi
