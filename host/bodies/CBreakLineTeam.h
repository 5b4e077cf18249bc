// The broken-line chart part (types 5 to 7): one line per series through its value at each main
// field (and secondary field within it), with markers for types 6 and 7 (type 7 draws no lines).
#pragma once

#include "host/bodies/CChartTeam.h"
#include "host/bodies/CCoord.h"
#include "host/records/ChartRecords.h"

class HOST_API CBreakLineTeam : public CChartTeam {
public:
    explicit CBreakLineTeam(LONG type = CHART_LINE);
    ~CBreakLineTeam() override;

    void GetBrkLinTeamInfo(BrkLinTeam_Info* info) const;
    void SetBrkLinTeamInfo(const BrkLinTeam_Info* info);

    D_RECT CalcFrameRect() const override;
    void ZoomData(double zx, double zy) override;

    // Host side.
    const BrkLinTeam_Info& Info() const { return m_info; }

    // Fields the pages read and write directly.
    CCoord m_coord;     // the axes
    LONG m_showValues;  // non-zero writes each point's value next to it

private:
    BrkLinTeam_Info m_info;
};
