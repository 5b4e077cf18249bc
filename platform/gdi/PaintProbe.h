// Watches what one device context draws, so that the window system can repaint a window by putting
// back the pixels of its last paint when the paint would draw exactly the same.
//
// Every drawing call on a watched context adds its effective geometry and state (surface pixels,
// colours, text, font, clip) to a signature. A context with a signing probe draws nothing else. A
// context with a capturing probe draws as usual and also notes which pixels it set, and whether
// any of them depend on pixels the paint did not set itself (text blended onto what was there, a
// transparent hatch, a copy from elsewhere). Such a paint cannot be replayed from its pixels
// alone, so it is not cacheable.
//
// A control that can say what it shows (its look: text, state, colours, font, size, place and
// clip, as a hash) is not signed call by call: a describing probe watches a paint that only makes
// that hash, and a capturing probe takes it down beside the pixels. Equal looks mean equal pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/Hash64.h"
#include "platform/gdi/Region.h"

namespace plat {

class PaintProbe {
public:
    enum class Mode { Sign, Capture, Describe };
    explicit PaintProbe(Mode mode) : mode_(mode) {}

    // Signing and describing contexts draw nothing.
    bool signing() const { return mode_ != Mode::Capture; }
    bool describing() const { return mode_ == Mode::Describe; }
    bool used() const { return used_; }
    void markUsed() { used_ = true; }
    bool cacheable() const { return cacheable_; }
    std::uint64_t signature() const { return hash_.value(); }
    // The pixels the paint set (capturing), once it is over.
    const Region& drawn();

    // ---- signing: what each call adds to the signature. A drawing call while describing means
    // the look does not tell everything the paint draws.
    Hash64& sign() {
        if (describing()) lookKnown_ = false;
        return hash_;
    }
    // The context's clip, which every signature starts with (and which it mixes again when it
    // changes). A describing probe makes no signature: the look tells its clip.
    void signClip(const Region& clip) {
        if (!describing()) hash_.mixRegion(clip);
    }

    // ---- the look (describing, capturing)
    Hash64& look() { return look_; }
    // The paint showed that its look is not what decides its pixels.
    void lookUnknown() { lookKnown_ = false; }
    // The paint has made its look.
    void lookTaken() { lookTaken_ = true; }
    // The look, or 0 when it is not known.
    std::uint64_t lookKey() const { return lookTaken_ && lookKnown_ ? look_.value() : 0; }
    // Colour queries (WM_CTLCOLOR*) the paint made.
    int colourQueries = 0;

    // ---- capturing (rectangles in surface pixels, already cut to the clip)
    // Pixels set to values that depend only on the call (solid fills).
    void opaque(const RECT& r);
    // Pixels somewhere in r set to values that may depend on what r held; fine when the paint
    // itself set every pixel of r before.
    void blend(const RECT& r);
    // Something that no pixel record can replay: a read of the surface, a copy.
    void uncacheable() { cacheable_ = false; }

private:
    void merge();  // folds the rectangles noted since into drawn_

    Mode mode_;
    bool used_ = false;
    bool cacheable_ = true;
    Hash64 hash_;
    Hash64 look_;
    bool lookKnown_ = true;
    bool lookTaken_ = false;
    Region drawn_;
    std::vector<RECT> newRects_;
};

}  // namespace plat
