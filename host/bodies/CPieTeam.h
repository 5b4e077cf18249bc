// The pie chart part (type 3): one slice per series, sized by the series' total over the fields,
// in an ellipse of the long and short axis.
#pragma once

#include "host/bodies/CChartTeam.h"
#include "host/records/ChartRecords.h"

class HOST_API CPieTeam : public CChartTeam {
public:
    CPieTeam();
    ~CPieTeam() override;

    void GetPieTeamInfo(PieTeam_Info* info) const;
    void SetPieTeamInfo(const PieTeam_Info* info);

    D_RECT CalcFrameRect() const override;
    void ZoomData(double zx, double zy) override;

    // Host side.
    const PieTeam_Info& Info() const { return m_info; }

    // Fields the pages read and write directly.
    TEXT_INFO m_valueText;  // text attributes of the statistic values at the slices
    BYTE m_displayMode;     // 0 writes the real values, 1 percentages

private:
    PieTeam_Info m_info;
};
