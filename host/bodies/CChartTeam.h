// The chart part of a statistic chart (chart library), the base of the bar, broken-line and pie
// parts: its type, its field names and its data. The data has one series per legend item (the
// colour list holds each series' colour by index) and one value per series for every main field,
// and for every secondary field within a main field.
//
// The part's class follows its type, so a caller can tell the class from m_chartType:
//   1, 2 CBarTeam (1 grouped bars, 2 stacked bars)        3 CPieTeam
//   5, 6, 7 CBreakLineTeam (5 lines, 6 with markers, 7 markers only)   4 C3DPieTeam
#pragma once

#include <string>
#include <vector>

#include "host/bodies/CBaseTeam.h"

// Chart types (CChartTeam::m_chartType).
enum : LONG {
    CHART_BAR = 1,
    CHART_STACKED_BAR = 2,
    CHART_PIE = 3,
    CHART_3DPIE = 4,
    CHART_LINE = 5,
    CHART_LINE_MARKED = 6,
    CHART_POINTS = 7,
};

// Capacity of a field name the chart part keeps: 31 bytes of text and the terminator.
inline constexpr size_t CHART_FIELD_NAME_SIZE = 32;

class HOST_API CChartTeam : public CBaseTeam {
public:
    ~CChartTeam() override;

    // A chart part of `type`'s class; null for a type outside 1 to 7.
    static CChartTeam* Create(LONG type);

    // Field names, GBK. An index out of range gives null; writing one out of range changes
    // nothing. A name longer than the part's field (CHART_FIELD_NAME_SIZE with the terminator) is
    // cut there without splitting a character.
    int GetMainFieldNum() const;
    const char* GetMainFieldName(int index) const;
    void SetMainFieldName(int index, const char* name);
    int GetSecondaryFieldNum() const;
    const char* GetSecondaryFieldName(int index) const;
    void SetSecondaryFieldName(int index, const char* name);

    // Host side.
    // The fields the data has: main fields when the field level is 2 or more (else one unnamed
    // field), secondary fields within each when it is more than 2 (else one).
    int MainCount() const;
    int SecondaryCount() const;
    int SeriesCount() const { return static_cast<int>(m_colors.size()); }
    // Replace the names or the number of series (the colour list grows with colour 1); the data is
    // sized to them, values kept where their place remains. The data has room for every named
    // field whatever the field level, so a change of level loses no value.
    void SetFieldNames(const std::vector<std::string>& mainNames,
                       const std::vector<std::string>& secondaryNames);
    void SetSeriesCount(int count);
    // A value by main field, secondary field and series; 0 outside the data.
    double GetValue(int main, int secondary, int series) const;
    void SetValue(int main, int secondary, int series, double value);
    // The largest value of one series, or (stacked) of the positive values of all series, at one
    // main and secondary field; 0 when there is none above 0.
    double LargestValue(bool stacked) const;

    LONG m_chartType;            // CHART_BAR ... CHART_POINTS
    DWORD m_fieldLevel;          // 2 or more: main fields; more than 2: secondary fields too
    std::vector<LONG> m_colors;  // the colour list: one colour number per legend item, by index

protected:
    explicit CChartTeam(LONG type);

private:
    struct FieldName {
        char text[CHART_FIELD_NAME_SIZE];
    };
    static void SetName(std::vector<FieldName>& names, int index, const char* name);
    void ResizeData(int mains, int secondaries, int series);
    size_t ValueIndex(int main, int secondary, int series) const;

    std::vector<FieldName> m_mainNames;
    std::vector<FieldName> m_secondaryNames;
    std::vector<double> m_values;  // main, then secondary, then series
    int m_dataMains = 0, m_dataSecondaries = 0, m_dataSeries = 0;
};
