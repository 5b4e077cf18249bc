// The number reading of data exchange: what reads as a number is finite and within its limits,
// and the text shown for a value reads back to a value that is shown the same way.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/afx/NumberText.h"

namespace {

void CheckReals(const std::string& text) {
    double d = 0;
    if (afx::ParseDouble(text.c_str(), &d)) {
        if (!std::isfinite(d)) fuzz::Fail("a double read that is not finite");
        std::string shown = afx::FormatDouble(d);
        double back = 0;
        if (!afx::ParseDouble(shown.c_str(), &back)) fuzz::Fail("a shown double does not read back");
        if (afx::FormatDouble(back) != shown) fuzz::Fail("a shown double changes when read back");
    }
    float f = 0;
    if (afx::ParseFloat(text.c_str(), &f)) {
        if (!std::isfinite(f)) fuzz::Fail("a float read that is not finite");
        std::string shown = afx::FormatFloat(f);
        float back = 0;
        if (!afx::ParseFloat(shown.c_str(), &back)) fuzz::Fail("a shown float does not read back");
        if (afx::FormatFloat(back) != shown) fuzz::Fail("a shown float changes when read back");
    }
}

void CheckIntegers(fuzz::FuzzInput& in, const std::string& text) {
    long long low = in.take<long long>(), high = in.take<long long>();
    if (low > high) std::swap(low, high);
    long long s = 0;
    if (afx::ParseSigned(text.c_str(), low, high, &s) && (s < low || s > high))
        fuzz::Fail("a signed integer read outside its limits");
    unsigned long long most = in.take<unsigned long long>(), u = 0;
    if (afx::ParseUnsigned(text.c_str(), most, &u) && u > most)
        fuzz::Fail("an unsigned integer read above its limit");
}

}  // namespace

// Input: two signed limits and an unsigned one (8 bytes each), then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput in(data, size);
    fuzz::FuzzInput limits = in;
    in.take<long long>();
    in.take<long long>();
    in.take<unsigned long long>();
    std::string text(in.rest());
    CheckReals(text);
    CheckIntegers(limits, text);
    return 0;
}
