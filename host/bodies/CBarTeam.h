// The bar chart part (types 1 and 2): bars grouped by main field and, within a main field, by
// secondary field; one bar per series side by side (type 1) or stacked into one (type 2).
#pragma once

#include "host/bodies/CChartTeam.h"
#include "host/bodies/CCoord.h"
#include "host/records/ChartRecords.h"

class HOST_API CBarTeam : public CChartTeam {
public:
    explicit CBarTeam(LONG type = CHART_BAR);
    ~CBarTeam() override;

    void GetBarTeamInfo(BarTeam_Info* info) const;
    void SetBarTeamInfo(const BarTeam_Info* info);

    D_RECT CalcFrameRect() const override;
    void ZoomData(double zx, double zy) override;

    // Host side.
    const BarTeam_Info& Info() const { return m_info; }

    // Fields the pages read and write directly.
    CCoord m_coord;         // the axes
    LONG m_showValues;      // non-zero writes each bar's value above it
    double m_groupSpacing;  // between the groups of secondary fields within a main field
    double m_mainSpacing;   // between the groups of two main fields

private:
    BarTeam_Info m_info;
};
