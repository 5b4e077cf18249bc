// A 64-bit running hash of drawing parameters: what paint signatures and the tags of surface tiles
// are made of. Not cryptographic; only equal inputs are meant to meet.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/gdi/Region.h"

namespace plat {

class Hash64 {
public:
    Hash64() = default;
    explicit Hash64(std::uint64_t seed) : h_(seed) {}

    std::uint64_t value() const { return h_ ? h_ : 1; }  // never 0, which tiles read as "unknown"

    Hash64& mix(std::uint64_t v) {
        std::uint64_t z = h_ ^ (v + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2));
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        h_ = z ^ (z >> 31);
        return *this;
    }
    Hash64& mix2(std::uint32_t a, std::uint32_t b) { return mix((std::uint64_t(a) << 32) | b); }
    Hash64& mixRect(const RECT& r) {
        return mix2(std::uint32_t(r.left), std::uint32_t(r.top)).mix2(std::uint32_t(r.right), std::uint32_t(r.bottom));
    }
    Hash64& mixBytes(const void* p, size_t n) {
        const auto* bytes = static_cast<const unsigned char*>(p);
        mix(n);
        for (; n >= 8; n -= 8, bytes += 8) {
            std::uint64_t v;
            std::memcpy(&v, bytes, 8);
            mix(v);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes, n);
        return mix(tail);
    }
    Hash64& mixRegion(const Region& region) {
        mix(region.bands().size());
        region.forEachRect([&](int l, int t, int r, int b) { mixRect(RECT{l, t, r, b}); });
        return *this;
    }

    static std::uint64_t Of(std::uint64_t a, std::uint64_t b) { return Hash64(a).mix(b).value(); }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

}  // namespace plat
