// The host's colour library: colours by number. Colour numbers start at 1; 0 and negative
// numbers are no colour.
#pragma once

#include "host/HostApi.h"

class HOST_API MapColor {
public:
    MapColor(BYTE red, BYTE green, BYTE blue) : m_red(red), m_green(green), m_blue(blue) {}
    void GetRGB(BYTE* red, BYTE* green, BYTE* blue) const;

private:
    BYTE m_red, m_green, m_blue;
};

class HOST_API MapColorLib {
public:
    // The colour of a number given as a sign-extended 16-bit value; null when there is none.
    MapColor* GetColor(short colorNo);
    LONG GetColorCount() const;  // colours are numbered 1 ... count
};

// The host's colour library, or null when it is not available.
HOST_API MapColorLib* GetMapColorLib();
// The screen colour (0x00BBGGRR) of a colour number; *color is unchanged and the result an error
// when the number has no colour. `library` null means the host's own library.
HOST_API HRESULT GetCOLORREFByColorNo(LONG colorNo, COLORREF* color, const char* library = nullptr);
