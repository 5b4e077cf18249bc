/*
 * Creates the chart team for a type and keeps its field names, series colours and values. The
 * values lie in one flat array indexed by main field, secondary field and series, and every access
 * goes through ValueIndex. Changing the names or the series count reshapes the array and keeps the
 * values whose indexes still exist. The field level only limits how many fields are counted for
 * drawing, not what is stored.
 */
#include "host/bodies/CChartTeam.h"

#include <algorithm>

#include "host/bodies/C3DPieTeam.h"
#include "host/bodies/CBarTeam.h"
#include "host/bodies/CBreakLineTeam.h"
#include "host/bodies/CPieTeam.h"
#include "platform/win/Encoding.h"

CChartTeam::CChartTeam(LONG type) : m_chartType(type), m_fieldLevel(1) {}
CChartTeam::~CChartTeam() = default;

// The caller owns the new object and gets null for an unknown type. Types that share a class pass
// their type on, so the object can still tell them apart.
CChartTeam* CChartTeam::Create(LONG type) {
    switch (type) {
        case CHART_BAR:
        case CHART_STACKED_BAR:
            return new CBarTeam(type);
        case CHART_PIE:
            return new CPieTeam();
        case CHART_3DPIE:
            return new C3DPieTeam();
        case CHART_LINE:
        case CHART_LINE_MARKED:
        case CHART_POINTS:
            return new CBreakLineTeam(type);
        default:
            return nullptr;
    }
}

int CChartTeam::GetMainFieldNum() const {
    return static_cast<int>(m_mainNames.size());
}

// The pointer leads into the stored names and does not outlast the next SetFieldNames; a bad index
// gives null.
const char* CChartTeam::GetMainFieldName(int index) const {
    return index >= 0 && index < GetMainFieldNum() ? m_mainNames[static_cast<size_t>(index)].text : nullptr;
}

void CChartTeam::SetMainFieldName(int index, const char* name) {
    SetName(m_mainNames, index, name);
}

int CChartTeam::GetSecondaryFieldNum() const {
    return static_cast<int>(m_secondaryNames.size());
}

const char* CChartTeam::GetSecondaryFieldName(int index) const {
    return index >= 0 && index < GetSecondaryFieldNum() ? m_secondaryNames[static_cast<size_t>(index)].text
                                                        : nullptr;
}

void CChartTeam::SetSecondaryFieldName(int index, const char* name) {
    SetName(m_secondaryNames, index, name);
}

// Changes existing names only: an index outside the list or a null name is ignored, and the list
// never grows here.
void CChartTeam::SetName(std::vector<FieldName>& names, int index, const char* name) {
    if (index < 0 || static_cast<size_t>(index) >= names.size() || name == nullptr) return;
    plat::CopyToField(names[static_cast<size_t>(index)].text, CHART_FIELD_NAME_SIZE, name);
}

// Main fields count from level 2 and secondary fields from level 3. Below that, or without names,
// the count is 1, so loops over the chart still run once.
int CChartTeam::MainCount() const {
    return m_fieldLevel >= 2 && !m_mainNames.empty() ? GetMainFieldNum() : 1;
}

int CChartTeam::SecondaryCount() const {
    return m_fieldLevel > 2 && !m_secondaryNames.empty() ? GetSecondaryFieldNum() : 1;
}

void CChartTeam::SetFieldNames(const std::vector<std::string>& mainNames,
                               const std::vector<std::string>& secondaryNames) {
    // The lists get their new length first, because SetName ignores indexes beyond it. Values stay
    // with their index, not their name, so reordering names does not move them.
    m_mainNames.assign(mainNames.size(), FieldName{});
    m_secondaryNames.assign(secondaryNames.size(), FieldName{});
    for (size_t i = 0; i < mainNames.size(); ++i)
        SetMainFieldName(static_cast<int>(i), mainNames[i].c_str());
    for (size_t i = 0; i < secondaryNames.size(); ++i)
        SetSecondaryFieldName(static_cast<int>(i), secondaryNames[i].c_str());
    // At least one main and one secondary place remain, so a chart without names can still hold
    // values.
    ResizeData(std::max(GetMainFieldNum(), 1), std::max(GetSecondaryFieldNum(), 1), SeriesCount());
}

void CChartTeam::SetSeriesCount(int count) {
    // A negative count is taken as 0; added series start with colour 1 and the others keep theirs.
    m_colors.resize(static_cast<size_t>(std::max(count, 0)), 1);
    ResizeData(std::max(GetMainFieldNum(), 1), std::max(GetSecondaryFieldNum(), 1), SeriesCount());
}

// The data has room for every field the names give, whatever the field level, so that changing
// the level loses no value.
void CChartTeam::ResizeData(int mains, int secondaries, int series) {
    std::vector<double> values(static_cast<size_t>(mains) * static_cast<size_t>(secondaries) *
                               static_cast<size_t>(series));
    // GetValue still reads by the old sizes here, so the members may change only after the copy.
    // Going from 2x1x3 to 2x2x3, the value at (1, 0, 2) moves from place 5 to place 8.
    for (int m = 0; m < std::min(mains, m_dataMains); ++m)
        for (int s = 0; s < std::min(secondaries, m_dataSecondaries); ++s)
            for (int i = 0; i < std::min(series, m_dataSeries); ++i)
                values[(static_cast<size_t>(m) * secondaries + s) * series + i] = GetValue(m, s, i);
    m_values = std::move(values);
    m_dataMains = mains;
    m_dataSecondaries = secondaries;
    m_dataSeries = series;
}

// The series runs fastest: with sizes 2, 3 and 4, (1, 2, 3) gives (1 * 3 + 2) * 4 + 3 = 23, the
// last of 24. A bad index gives the array's size, which GetValue reads as 0 and SetValue ignores.
size_t CChartTeam::ValueIndex(int main, int secondary, int series) const {
    if (main < 0 || secondary < 0 || series < 0 || main >= m_dataMains || secondary >= m_dataSecondaries ||
        series >= m_dataSeries)
        return m_values.size();
    return (static_cast<size_t>(main) * m_dataSecondaries + secondary) * m_dataSeries + series;
}

double CChartTeam::GetValue(int main, int secondary, int series) const {
    size_t i = ValueIndex(main, secondary, series);
    return i < m_values.size() ? m_values[i] : 0;
}

void CChartTeam::SetValue(int main, int secondary, int series, double value) {
    size_t i = ValueIndex(main, secondary, series);
    if (i < m_values.size()) m_values[i] = value;
}

// Looks only at the fields the level counts, and never returns less than 0. For series 3, -1 and 4
// the result is 7 when stacked, since negatives add nothing, and 4 otherwise.
double CChartTeam::LargestValue(bool stacked) const {
    double largest = 0;
    for (int m = 0; m < MainCount(); ++m)
        for (int s = 0; s < SecondaryCount(); ++s) {
            double sum = 0;
            for (int i = 0; i < SeriesCount(); ++i) {
                double v = GetValue(m, s, i);
                sum += std::max(v, 0.0);
                largest = std::max(largest, stacked ? sum : v);
            }
        }
    return largest;
}
