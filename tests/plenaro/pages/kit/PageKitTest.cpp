// The page kit: host references given back on every path, the leading integer of a text (the same
// as strtol in the "C" locale, for a table of edge cases), screen colours and the rectangle outline.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "plenaro/pages/PageKit.h"
#include "refhost/services/ColorLibrary.h"

namespace {

using plenaro::HostRef;
using plenaro::QueryHost;

// An object that counts its references and answers for IUnknown and ILayoutFrame's identifier.
class Counted final : public IUnknown {
public:
    // Accepts two identifiers and refuses the rest with a null result and no reference taken.
    // Success adds one reference, which the caller then owns and must give back.
    HRESULT QueryInterface(const IID& iid, void** out) override {
        if (!(iid == IID_IUnknown || iid == IID_ILayoutFrame)) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = this;
        AddRef();
        return S_OK;
    }
    // The count starts at 0 and Release deletes nothing, because the object lives on the test's
    // stack. The count can therefore still be read after the last reference is gone, and one
    // release too many would show as -1.
    ULONG AddRef() override { return static_cast<ULONG>(++refs); }
    ULONG Release() override { return static_cast<ULONG>(--refs); }
    int refs = 0;
};

TEST(HostRef, GivesBackWhatItHoldsOnEveryPath) {
    Counted object;
    {
        HostRef<IUnknown> held = QueryHost<IUnknown>(&object);
        EXPECT_EQ(object.refs, 1);
        EXPECT_EQ(held.get(), &object);
        // A move hands the reference over without touching the count: the source becomes null, so
        // its destructor has nothing left to release.
        HostRef<IUnknown> moved = std::move(held);
        EXPECT_EQ(held.get(), nullptr);
        EXPECT_EQ(object.refs, 1);
        IUnknown** slot = moved.out();  // what a getter writes over is given back first
        EXPECT_EQ(object.refs, 0);
        *slot = &object;
        // Plays the getter's part: a pointer stored in the slot comes with a reference of its own.
        // The holder gives it back at the closing brace; without this AddRef the count would end
        // at -1.
        object.AddRef();
    }
    EXPECT_EQ(object.refs, 0);
    {
        auto shared = HostRef<IUnknown>::Share(&object);
        EXPECT_EQ(object.refs, 1);
        // After reset the holder is empty, so leaving the scope must not release again; the count
        // checked at the end of the test would otherwise be -1.
        shared.reset();
        EXPECT_EQ(object.refs, 0);
        EXPECT_FALSE(shared);
    }
    EXPECT_FALSE(QueryHost<IUnknown>(nullptr));
    EXPECT_FALSE(QueryHost<IViewFrame>(&object)) << "an interface the object does not have";
    EXPECT_EQ(object.refs, 0);
}

// Blanks are the six of isspace in the "C" locale; values beyond a long stop at its ends.
TEST(LeadingInteger, ReadsAsStrtolDoes) {
    // Built from the platform's own limits, so that adding a "0" overflows whether long has 32 or
    // 64 bits.
    const std::string longMax = std::to_string(LONG_MAX);
    const std::string longMin = std::to_string(LONG_MIN);
    // The bytes before the digit 5 are a separate literal because a hex escape takes as many hex
    // digits as follow: "\xc85" would be read as one escape.
    const std::string texts[] = {"",
                                 "0",
                                 "360",
                                 "361",
                                 "-1",
                                 "+5",
                                 "-0",
                                 "  42",
                                 "\t7",
                                 "\n8",
                                 "\v9",
                                 "\f10",
                                 "\r11",
                                 " \t\v\f400x",
                                 "12abc",
                                 "12.9",
                                 "4e2",
                                 "-0.5",
                                 ".5",
                                 "+-5",
                                 "-+5",
                                 "- 5",
                                 "--5",
                                 "abc",
                                 "0x1A",
                                 "00012",
                                 "\xb6\xc8"
                                 "5",  // GBK "度" before the digits
                                 "5\xb6\xc8",
                                 longMax,
                                 longMin,
                                 longMax + "0",
                                 longMin + "0",
                                 "9223372036854775808",
                                 "-9223372036854775809",
                                 "99999999999999999999999999"};
    // The library's strtol in base 10 supplies the expected values: "4e2" gives 4, "0x1A" gives 0,
    // and "- 5" gives 0 because a blank may not follow the sign.
    for (const std::string& text : texts)
        EXPECT_EQ(plenaro::LeadingInteger(text.c_str()), std::strtol(text.c_str(), nullptr, 10)) << text;
    // Null is checked apart from the table, since strtol itself must not be given a null text.
    EXPECT_EQ(plenaro::LeadingInteger(nullptr), 0);
    EXPECT_EQ(plenaro::LeadingInteger("99999999999999999999"), LONG_MAX);
    EXPECT_EQ(plenaro::LeadingInteger("-99999999999999999999"), LONG_MIN);
}

TEST(ScreenColour, TheTableColourOrTheOneForNone) {
    refhost::SetColorLibraryAvailable(true);
    EXPECT_EQ(plenaro::ScreenColour(3), refhost::ScreenColor(3).value());
    // Index -999 has no table colour: the result is white unless the caller passes its own colour
    // for that case.
    EXPECT_EQ(plenaro::ScreenColour(-999), RGB(255, 255, 255));
    EXPECT_EQ(plenaro::ScreenColour(-999, RGB(1, 2, 3)), RGB(1, 2, 3));
}

TEST(RectOutline, ClosedRingFromTheTopLeftClockwise) {
    // Five points, the last equal to the first. Screen y grows downwards, so going from (1, 2) to
    // (30, 2) and then down to (30, 40) is clockwise.
    auto ring = plenaro::RectOutline(CRect(1, 2, 30, 40));
    const double expected[5][2] = {{1, 2}, {30, 2}, {30, 40}, {1, 40}, {1, 2}};
    for (size_t i = 0; i < ring.size(); ++i) {
        EXPECT_EQ(ring[i].x, expected[i][0]) << i;
        EXPECT_EQ(ring[i].y, expected[i][1]) << i;
    }
}

}  // namespace
