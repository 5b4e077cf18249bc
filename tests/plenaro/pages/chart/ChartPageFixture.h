// The chart sheet against the reference host: a 200 x 150 mm page holding one statistic chart
// (key 7) of the type the test asks for, with a title, a legend of three series and a chart part
// of two main and two secondary fields, in a chart frame of 100 x 80 mm. The sheet is opened
// through the entry, as the host opens it (pagetest::PageTest checks the references and answers
// at the end).
#pragma once

#include <string>
#include <vector>

#include "host/Host.h"
#include "refhost/elements/ChartElement.h"
#include "tests/plenaro/pages/PageFixture.h"

namespace charttest {

constexpr LONG kChartKey = 7;

// Controls of the chart page; the panels' controls are found by their labels.
enum : int {
    kPartList = 1122,
    kFitToFrame = 1125,
    kShowFrame = 1126,
    kMainFields = 1118,
    kSecondaryFields = 1119,
    kItemList = 1124,
    kThickness = 1299,
};
// Rows of the part list.
enum : int { kTitleRow = 0, kLegendRow = 1, kChartRow = 2 };

TEXT_INFO Style(float height, float width, float spacing, LONG color = 1);

class ChartPageTest : public pagetest::PageTest {
protected:
    explicit ChartPageTest(LONG type = CHART_BAR) : PageTest(kChartKey, 200, 150), type_(type) {}
    void SetUp() override;

    CStatChart& chart() { return chart_->chart(); }
    CTitleTeam& title() { return chart().Title(); }
    CLegendTeam& legend() { return chart().Legend(); }
    CChartTeam* part() { return chart().Chart(); }
    template <class Team>
    Team& partAs() {
        return *static_cast<Team*>(chart().Chart());
    }

    // Opens the element's attribute sheet through the entry; the queued steps drive it.
    void open();
    // Chooses a part in the page's icon list, as a click does.
    void choose(int row) { ui.clickRow(kPartList, row); }
    // Ticks "根据边框大小调整数据大小" and types the four fields of the part chosen.
    void fit(double x, double y, double width, double height);
    // Types into the field after `label`, replacing its text.
    void retype(const std::string& label, const std::string& text);

    refhost::ChartElement* chart_ = nullptr;
    D_RECT placed_{};  // the element's box on the page when the test starts

private:
    LONG type_;
};

std::string Number(double value);

}  // namespace charttest
