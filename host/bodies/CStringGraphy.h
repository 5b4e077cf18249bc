// Body of a title (text) element (surround-graphics library): a text of one or more lines, its
// start point and its style; it computes the rectangle the text covers.
#pragma once

#include <string>

#include "host/HostApi.h"
#include "host/records/TextGeneralInfo.h"

class HOST_API CStringGraphy {
public:
    CStringGraphy();
    ~CStringGraphy();
    CStringGraphy(const CStringGraphy&);
    CStringGraphy& operator=(const CStringGraphy&);

    // The body's own text record; write it, then call SetTextInfo to apply it.
    TEXT_GENERAL_INFO* GetTextInfo() { return &m_info; }
    // Copies `info` (it may be the body's own record). Every setter recomputes the data rectangle.
    void SetTextInfo(const TEXT_GENERAL_INFO* info);
    // GBK text; lines are separated by "\r\n" or "\n".
    const char* GetTitle() const { return m_title.c_str(); }
    void SetTitle(const char* title);  // null is taken as an empty title
    // The start point: the upper-left corner of the first line, before turning by the angle.
    void GetStartPos(double* x, double* y) const;
    void SetStartPos(double x, double y);
    // Recomputes the data rectangle from the text, the style and the start point: the lines are
    // laid out downwards from the start point, then turned by the angle about it.
    void CalcDataRect();

    // Host side.
    D_RECT GetDataRect() const { return m_dataRect; }
    void SetOwnerKey(LONG key) { m_ownerKey = key; }

private:
    void Recompute();

    TEXT_GENERAL_INFO m_info;
    std::string m_title;
    D_DOT m_start;
    D_RECT m_dataRect;
    LONG m_ownerKey;
};
