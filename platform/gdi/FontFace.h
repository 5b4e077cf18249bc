// A logical font made real with pango: its description, metrics, per-character advances and the
// layouts of recently drawn texts. Faces are shared by every font object with the same face name,
// size, weight and style, so measuring (which edit controls do on every key) costs a table look-up
// per character. The escapement is not part of a face: text is turned when it is drawn, so a
// turning drawing keeps using one face.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gdi/Gdi.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoAttrList PangoAttrList;

namespace plat::gdi {

class FontFace {
public:
    // The shared face of `lf` (made on first use); its escapement and orientation play no part.
    static std::shared_ptr<FontFace> forLogFont(const LOGFONTA& lf);
    // The UTF-8 family that fontconfig resolves `lf`'s face name to.
    static std::string resolvedFamily(const LOGFONTA& lf);

    explicit FontFace(const LOGFONTA& lf);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const TEXTMETRICA& metrics() const { return metrics_; }
    // Width of ANSI text in pixels (no line breaks, no kerning), as TextOut lays it out.
    int width(std::string_view ansi);
    // The layout of ANSI text, cached per face; valid until the next call on this face.
    PangoLayout* layout(std::string_view ansi);
    // Horizontal scale that makes the average character width equal to lfWidth.
    double xScale() const { return xScale_; }
    std::string resolvedFamily() const;
    // Tells faces apart for as long as the process runs (addresses are reused).
    std::uint64_t id() const { return id_; }

private:
    PangoLayout* newLayout() const;
    int advanceOf(std::string_view ansiChar);  // pango units
    int measure(std::string_view ansiChar);

    // Advances of the two-byte characters a face has measured, by GBK code. A face meets a few
    // hundred of the 24 000 codes, so an open-addressed table of those few stays a few kilobytes.
    class PairAdvances {
    public:
        int* find(uint16_t code);  // null when not measured yet
        void add(uint16_t code, int advance);

    private:
        struct Slot {
            uint16_t code = 0;  // 0: empty (a lead byte is 0x81 or more)
            int advance = 0;
        };
        size_t slotOf(uint16_t code) const;
        void grow();

        std::vector<Slot> slots_;
        size_t used_ = 0;
    };

    PangoFontDescription* desc_ = nullptr;
    PangoAttrList* attrs_ = nullptr;
    PangoLayout* measurer_ = nullptr;
    TEXTMETRICA metrics_{};
    double xScale_ = 1;
    std::uint64_t id_;
    std::array<int, 256> single_;  // advances of one-byte characters, -1 unknown
    PairAdvances pairs_;
    std::unordered_map<std::string, PangoLayout*> layouts_;
};

}  // namespace plat::gdi
