// The number reading of data exchange: what reads as a number is finite and within its limits,
// and the text shown for a value reads back to a value that is shown the same way.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/afx/NumberText.h"

namespace {

// A real that reads is finite, and the text shown for it reads back to a value shown the same way.
template <class Real>
void CheckReal(const std::string& text, bool (*parse)(const char*, Real*), std::string (*format)(Real),
               const char* kind) {
    Real value = 0;
    if (!parse(text.c_str(), &value)) return;
    if (!std::isfinite(value)) fuzz::Fail((std::string("a ") + kind + " read that is not finite").c_str());
    std::string shown = format(value);
    Real back = 0;
    if (!parse(shown.c_str(), &back))
        fuzz::Fail((std::string("a shown ") + kind + " does not read back").c_str());
    if (format(back) != shown)
        fuzz::Fail((std::string("a shown ") + kind + " changes when read back").c_str());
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
    CheckReal<double>(text, afx::ParseDouble, afx::FormatDouble, "double");
    CheckReal<float>(text, afx::ParseFloat, afx::FormatFloat, "float");
    CheckIntegers(limits, text);
    return 0;
}
