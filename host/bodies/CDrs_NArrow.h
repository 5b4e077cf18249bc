// A north-arrow drawing object (drawing-template library), as the style picker fills it from a
// map database.
#pragma once

#include "host/HostApi.h"
#include "host/bodies/CNArrowTmpl.h"

class HOST_API CDrs_NArrow {
public:
    CDrs_NArrow();
    ~CDrs_NArrow();
    CDrs_NArrow(const CDrs_NArrow&) = delete;
    CDrs_NArrow& operator=(const CDrs_NArrow&) = delete;

    LONG m_styleNo;
    char m_name[64];  // GBK
    CNArrowTmpl m_tmpl;
};
