/*
 * Reaches the legend behind a layout element and carries the header settings its groups share in
 * and out of it. Reading samples the head group alone, while WriteGroupHeaders goes to each group,
 * so reading and then writing the whole legend makes groups that differed alike. A legend with no
 * group to sample yields built-in defaults.
 */
#include "plenaro/pages/legend/LegendBody.h"

namespace {

// Font numbers of the host's font library and its colour black.
constexpr short kFontSong = 0;
constexpr short kFontHei = 2;
constexpr short kFontArial = 7;
constexpr LONG kColorBlack = 1;
constexpr short kStyleBold = 1;

LegendGroupHeader NewGroupHeader() {
    LegendGroupHeader header;
    header.titleStyle = {kFontHei, kFontArial, kStyleBold, 4.0f, 4.0f, 0.5f, 0.0f, kColorBlack};
    header.itemStyle = {kFontSong, kFontArial, 0, 3.5f, 3.5f, 0.2f, 0.0f, kColorBlack};
    return header;
}

}  // namespace

CMapLegend* GetLegendBody(ICartoElement* element) {
    if (!element) return nullptr;
    ILegendElement* legendElement = nullptr;
    element->QueryInterface(IID_ILegendElement, reinterpret_cast<void**>(&legendElement));
    if (!legendElement) return nullptr;
    CMapLegend* legend = nullptr;
    legendElement->GetMapLegend(&legend);
    // Gives back the reference QueryInterface added; the early returns above hold none.
    legendElement->Release();
    return legend;
}

LegendGroupHeader ReadGroupHeader(const CMapLegend* legend) {
    const CDrs_Legend* first = nullptr;
    if (legend && !legend->m_groups.IsEmpty())
        first = static_cast<const CDrs_Legend*>(legend->m_groups.GetHead());
    if (!first) return NewGroupHeader();
    LegendGroupHeader header;
    // The sign survives a round trip: a stored 0xFF reads as -1, and the BYTE cast in
    // WriteGroupHeader makes it 0xFF again.
    header.titleAlign = static_cast<signed char>(first->m_titleAlign);
    // A stored flag of 2 reads as 1 and is written back as 1.
    header.titleShown = first->m_titleShown != 0 ? 1 : 0;
    header.titleStyle = first->m_titleStyle;
    header.itemStyle = first->m_itemStyle;
    return header;
}

void WriteGroupHeader(CDrs_Legend& group, const LegendGroupHeader& header) {
    group.m_titleAlign = static_cast<BYTE>(header.titleAlign);
    group.m_titleShown = header.titleShown;
    group.m_titleStyle = header.titleStyle;
    group.m_itemStyle = header.itemStyle;
}

void WriteGroupHeaders(CMapLegend& legend, const LegendGroupHeader& header) {
    for (POSITION pos = legend.m_groups.GetHeadPosition(); pos;)
        if (auto* group = static_cast<CDrs_Legend*>(legend.m_groups.GetNext(pos)))
            WriteGroupHeader(*group, header);
}
