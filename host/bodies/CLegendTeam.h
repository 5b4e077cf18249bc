// The legend of a statistic chart (chart library): one item per data series, a colour box and the
// series' name, laid out in rows and columns. The frame it needs holds every item and the margin.
#pragma once

#include <vector>

#include "host/bodies/CBaseTeam.h"
#include "host/records/ChartRecords.h"

class HOST_API CLegendTeam : public CBaseTeam {
public:
    CLegendTeam();
    ~CLegendTeam() override;

    void GetLegendTeamInfo(LegendTeam_Info* info) const;
    void SetLegendTeamInfo(const LegendTeam_Info* info);

    int GetItemNum() const { return static_cast<int>(m_items.size()); }
    // Writes item `index`'s name, cut at 63 bytes without splitting a character; an index out of
    // range or a null name changes nothing.
    void SetItemName(int index, const char* name);

    D_RECT CalcFrameRect() const override;
    void ZoomData(double zx, double zy) override;

    // Fields the pages read and write directly.
    std::vector<ChartLegend_Item> m_items;  // in series order; names are best written with SetItemName
    TEXT_INFO m_itemText;                   // text attributes of the item names

private:
    LegendTeam_Info m_info;
};
