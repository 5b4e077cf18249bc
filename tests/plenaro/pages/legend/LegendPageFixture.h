// The legend pages against the reference host: a 420 x 297 mm page holding one legend (key 3) of
// three groups, its frame shown by the document's viewport (pagetest::PageTest checks the
// references and answers at the end).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/Host.h"
#include "platform/afx/AfxDefs.h"
#include "platform/win/WinApi.h"
#include "refhost/elements/LegendElement.h"
#include "tests/plenaro/pages/PageFixture.h"

class CPropertyPage;

namespace legendtest {

constexpr LONG kLegendKey = 3;

TEXT_INFO Style(float height, short font = 0, LONG color = 1);
LEGENDITEM Item(BYTE kind, const char* name);
// Appends a group titled `title` with the items to the legend.
CDrs_Legend& AddGroup(CMapLegend& legend, const char* title, const std::vector<LEGENDITEM>& items);

class LegendPageTest : public pagetest::PageTest {
protected:
    LegendPageTest() : PageTest(kLegendKey, 420, 297) {}
    void SetUp() override;

    CMapLegend& legend() { return legend_->legend(); }
    CDrs_Legend& group(int i) { return *legend().GetGroup(i); }

    // Shows the sheet "图例" with the spacing page built for `element` (the legend when null), after
    // `before` when one is given (built with the tests' own resources), and returns how it ended.
    // The queued steps drive it.
    INT_PTR run(ICartoElement* element = nullptr, std::function<CPropertyPage*()> before = {});
    // Adds a line element (key 9) to the document, for pages built for another kind.
    ICartoElement* otherElement();

    refhost::LegendElement* legend_ = nullptr;
};

}  // namespace legendtest
