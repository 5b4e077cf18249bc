// The template of a scale bar (drawing-template library): its division and its tick lines.
#pragma once

#include "host/HostApi.h"

// Frequencies of tick lines and tick values.
enum : BYTE {
    SCALEBAR_FREQ_NONE = 1,
    SCALEBAR_FREQ_ENDS = 2,
    SCALEBAR_FREQ_MAIN = 3,
    SCALEBAR_FREQ_MAIN_FIRST_SUB = 4,
    SCALEBAR_FREQ_ALL = 5,
};

class HOST_API CScaleBarTmpl {
public:
    CScaleBarTmpl();
    ~CScaleBarTmpl();
    CScaleBarTmpl(const CScaleBarTmpl&);
    CScaleBarTmpl& operator=(const CScaleBarTmpl&);

    // Fields, in the order of the object. Heights are page millimetres.
    short m_tickCount;       // main tick intervals
    short m_subTickCount;    // sub-divisions of the first interval
    double m_tickHeight;     // main tick lines
    double m_subTickHeight;  // sub-tick lines
    BYTE m_tickLineFreq;     // SCALEBAR_FREQ_...
    BYTE m_valueFreq;        // SCALEBAR_FREQ_...
    BYTE m_barStyle;         // 1 alternating filled blocks, 2 a single line, 3 a double line
    double m_barHeight;      // height of the bar itself
    BYTE m_showUnit;         // 1 writes the unit after the last value
};
