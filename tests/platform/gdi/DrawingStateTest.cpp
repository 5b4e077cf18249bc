// The drawing state a control's look is made of: equal states of a context mix alike, every change
// of what the context would draw with shows, and a state met again, after more others than the few
// whose hashes are kept, mixes as it did the first time.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Hash64.h"
#include "platform/gdi/Surface.h"

namespace {

TEST(DrawingState, EqualStatesMixAlikeAndEveryChangeShows) {
    auto surface = std::make_shared<plat::Surface>(32, 32);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    struct Change {
        const char* name;
        std::function<void(HDC)> apply;
        HBRUSH answer = nullptr;  // the parent's colour answer
        POINT origin{};
    };
    const std::vector<Change> changes = {
        {"as made", [](HDC) {}},
        {"text colour", [](HDC dc) { SetTextColor(dc, RGB(1, 2, 3)); }},
        {"background colour", [](HDC dc) { SetBkColor(dc, RGB(1, 2, 3)); }},
        {"background mode", [](HDC dc) { SetBkMode(dc, TRANSPARENT); }},
        {"viewport origin", [](HDC dc) { SetViewportOrgEx(dc, 3, 4, nullptr); }},
        {"pen position", [](HDC dc) { MoveToEx(dc, 5, 6, nullptr); }},
        {"clip", [](HDC dc) { IntersectClipRect(dc, 1, 1, 9, 9); }},
        {"selected brush", [&](HDC dc) { SelectObject(dc, red); }},
        {"a red answer", [](HDC) {}, red},
        {"a blue answer", [](HDC) {}, blue},
        {"another place", [](HDC) {}, nullptr, POINT{2, 2}},
    };
    auto mixed = [&](const Change& c) {
        HDC dc = plat::CreateSurfaceDC(surface, c.origin, RECT{0, 0, 32, 32}, nullptr, "look");
        c.apply(dc);
        plat::Hash64 look;
        plat::MixDrawingState(dc, c.answer, look);
        plat::DestroySurfaceDC(dc);
        return look.value();
    };
    std::vector<std::uint64_t> first;
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < changes.size(); ++i) {
            SCOPED_TRACE(std::string(changes[i].name) + ", round " + std::to_string(round));
            const std::uint64_t value = mixed(changes[i]);
            if (round > 0) {
                EXPECT_EQ(value, first[i]);
                continue;
            }
            for (size_t j = 0; j < first.size(); ++j)
                EXPECT_NE(value, first[j]) << "same as " << changes[j].name;
            first.push_back(value);
        }
    DeleteObject(red);
    DeleteObject(blue);
}

}  // namespace
