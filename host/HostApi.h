// Basics of the host boundary: the export macro, status codes, interface identifiers, the base
// interface every host object answers, and the rectangle and point of the layout page.
#pragma once

#include <cstdint>

#include "platform/win/WinTypes.h"

// Host symbols are defined by the host process and resolved by the library at load time; the
// library is built with hidden visibility, so every host declaration is marked visible.
#define HOST_API __attribute__((visibility("default")))

// Status of a host operation. The library never reads it; the reference host reports with it.
using HRESULT = LONG;
using ULONG = std::uint32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

// A 128-bit identifier of an interface or of a creatable host class.
struct IID {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};
using CLSID = IID;

constexpr bool operator==(const IID& a, const IID& b) {
    if (a.data1 != b.data1 || a.data2 != b.data2 || a.data3 != b.data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.data4[i] != b.data4[i]) return false;
    return true;
}

// Our identifiers: data1 is "PLNH", data2 the family (1 interface, 2 class), data3 the number
// within the family, data4 the bytes of "plenaro" and a zero. Numbers are never reused.
constexpr IID HostIid(std::uint16_t number) {
    return {0x504C4E48, 1, number, {'p', 'l', 'e', 'n', 'a', 'r', 'o', 0}};
}
constexpr CLSID HostClsid(std::uint16_t number) {
    return {0x504C4E48, 2, number, {'p', 'l', 'e', 'n', 'a', 'r', 'o', 0}};
}

// Every host interface derives from this one. QueryInterface adds a reference to what it gives;
// whoever obtains an interface releases it. Objects are never deleted through an interface.
struct HOST_API IUnknown {
    static constexpr IID Iid = HostIid(0);
    virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};
inline constexpr IID IID_IUnknown = IUnknown::Iid;

// A rectangle on the layout page in millimetres, y growing upwards; (xmin, ymin) is the
// lower-left corner. In view coordinates (after a transform) y grows downwards.
struct D_RECT {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};
// A point of two doubles.
struct D_DOT {
    double x = 0, y = 0;
};
static_assert(sizeof(D_RECT) == 32 && sizeof(D_DOT) == 16);
