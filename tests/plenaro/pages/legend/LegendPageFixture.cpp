/*
 * Builds the legend that the page tests edit and runs the sheet over it. Style, Item and AddGroup
 * make the records, and SetUp fills a legend with them, sizes its frame and puts it up for
 * editing. A test then queues its steps and calls run, whose modal loop plays them and returns the
 * sheet's result.
 */
#include "LegendPageFixture.h"

#include <cstring>
#include <memory>

#include "plenaro/pages/legend/CDlgLegendSet.h"
#include "plenaro/resources/LibraryModule.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"
#include "refhost/elements/LineElement.h"
#include "tests/support/AfxTestSupport.h"

namespace legendtest {

using namespace refhost;

namespace {
// Element names are UTF-8 (narrow literals are GBK in this project).
std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}
}  // namespace

TEXT_INFO Style(float height, short font, LONG color) {
    return TEXT_INFO{font, 7, 0, height, height, 0, 0, color};
}

// The record starts zeroed, so name and style bytes not set here stay zero.
LEGENDITEM Item(BYTE kind, const char* name) {
    LEGENDITEM item{};
    item.kind = kind;
    std::strcpy(item.name, name);
    item.style.line.width = 0.5f;  // some bytes of style, whichever the kind
    item.style.line.color = 3;
    return item;
}

CDrs_Legend& AddGroup(CMapLegend& legend, const char* title, const std::vector<LEGENDITEM>& items) {
    auto* group = new CDrs_Legend;
    std::strcpy(group->m_title, title);
    group->m_titleShown = 1;
    group->m_titleAlign = 0;
    group->m_titleStyle = Style(4, 2);
    // Tests compare against this 3.5 height and put it back before comparing group bytes, so a
    // change here must be made there too.
    group->m_itemStyle = Style(3.5f);
    for (const LEGENDITEM& item : items)
        group->AddItem(item);
    // The list holds a bare pointer: code that removes a group also deletes it.
    legend.m_groups.AddTail(group);
    return *group;
}

void LegendPageTest::SetUp() {
    auto element = std::make_unique<LegendElement>(kLegendKey, U8(u8"图例"));
    // Taken before the move below, which empties the unique_ptr; legend() reads through this
    // pointer.
    legend_ = element.get();
    CMapLegend& l = legend();
    l.SetOrigin({100, 50});
    std::strcpy(l.m_title, "图例");
    l.m_titleShown = 1;
    l.m_titleAlign = 1;
    l.m_titleStyle = Style(6, 2);
    l.m_titleToGroups = 4;
    l.m_groupTitleToItems = 2;
    l.m_itemRowDistance = 2;
    l.m_symbolToText = 3;
    l.m_groupRowDistance = 4;
    l.m_groupColumnDistance = 5;
    l.m_symbolWidth = 10;
    l.m_itemHeight = 5;
    l.m_groupColumns = 1;
    // Three groups let the page take 3 columns and refuse 4.
    AddGroup(l, "居民地", {Item(LEGENDITEM_POINT, "县城"), Item(LEGENDITEM_POINT, "乡镇")});
    AddGroup(l, "道路", {Item(LEGENDITEM_LINE, "国道"), Item(LEGENDITEM_LINE, "铁路")});
    AddGroup(l, "水系", {Item(LEGENDITEM_LINE, "河流"), Item(LEGENDITEM_AREA, "湖泊")});
    D_RECT natural;
    l.CalRect(natural);  // the frame fits the legend
    edit(std::move(element), natural);
    PageTest::SetUp();
}

INT_PTR LegendPageTest::run(ICartoElement* element, std::function<CPropertyPage*()> before) {
    if (!element) element = carto();
    // Declared before the sheet, so it is destroyed after the sheet that points to it.
    std::unique_ptr<CPropertyPage> first;
    if (before) {
        afxtest::ResourceScope resources(afxtest::TestModule());
        first.reset(before());
    }
    // The entry builds its pages with the library's resources current.
    afxtest::ResourceScope resources(plenaro::LibraryModule());
    C3DTabPropertySheet sheet("图例");
    CDlgLegendSet page(element);
    if (first) sheet.AddPage(first.get());
    sheet.AddPage(&page);
    return sheet.DoModal();
}

ICartoElement* LegendPageTest::otherElement() {
    auto element = std::make_unique<LineElement>(9, U8(u8"线"));
    ICartoElement* carto = element->carto();
    FrameState frame;
    frame.rect = {10, 10, 50, 20};
    document.addElement(std::move(element), frame);
    // Done once the element is in the document, so its references belong to the baseline.
    RefRegistry::instance().collect();
    RefRegistry::instance().markBaseline();
    return carto;
}

}  // namespace legendtest
