// The three-dimensional pie chart part (type 4): a pie of the series' totals seen at a slant, with
// the side of the front slices drawn to the pie's thickness.
#pragma once

#include "host/bodies/CChartTeam.h"
#include "host/records/ChartRecords.h"

class HOST_API C3DPieTeam : public CChartTeam {
public:
    C3DPieTeam();
    ~C3DPieTeam() override;

    void Get3DPieTeamInfo(TDPieTeam_Info* info) const;
    void Set3DPieTeamInfo(const TDPieTeam_Info* info);

    D_RECT CalcFrameRect() const override;
    void ZoomData(double zx, double zy) override;

    // Host side.
    const TDPieTeam_Info& Info() const { return m_info; }

    // Fields the pages read and write directly (the display mode lies before the text attributes
    // here, after them in CPieTeam).
    BYTE m_displayMode;     // 0 writes the real values, 1 percentages
    TEXT_INFO m_valueText;  // text attributes of the statistic values at the slices

private:
    TDPieTeam_Info m_info;
};
