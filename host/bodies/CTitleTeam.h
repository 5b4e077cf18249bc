// The title of a statistic chart (chart library): one line of text, its text attributes and its
// alignment across the chart. The frame it needs is the text's own box.
#pragma once

#include "host/bodies/CBaseTeam.h"
#include "host/records/StyleRecords.h"

// Capacity of a chart title: 127 bytes of text and the terminator.
inline constexpr size_t CHART_TITLE_SIZE = 128;

class HOST_API CTitleTeam : public CBaseTeam {
public:
    CTitleTeam();
    ~CTitleTeam() override;

    // Null is taken as an empty title; a longer text is cut at 127 bytes, never inside a character.
    void SetTitle(const char* title);
    void SetTitleAlign(short align);
    void SetTextInfo(const TEXT_INFO* info);

    D_RECT CalcFrameRect() const override;
    void ZoomData(double zx, double zy) override;

    // Fields the pages read; write them through the setters.
    char m_title[CHART_TITLE_SIZE];  // GBK, NUL-terminated
    TEXT_INFO m_textInfo;
    short m_align;  // 0 left, 1 centred, 2 right
};
