// The page "图例分组条目设置" in a sheet against the reference host: the two lists with their
// placeholder rows, adding groups and items, the records prepared for each symbol type, the
// enabling of the toolbar buttons, deleting and moving rows with their selection rules, the
// connector, the commit of the item list and what OK writes into the legend.
#include "LegendPageFixture.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/DrawRecorder.h"
#include "plenaro/pages/legend/CDlgLegendItemSet.h"
#include "plenaro/pages/legend/LegendGroups.h"
#include "plenaro/resources/LibraryModule.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"
#include "refhost/dialogs/InteractiveDialogs.h"
#include "refhost/services/Responders.h"
#include "tests/refhost/LegendBytes.h"
#include "tests/support/AfxTestSupport.h"

namespace legendtest {
namespace {

// Identifiers of the page's controls, followed by its toolbar commands. They have to match the
// page's resources, because the driver finds lists, box and buttons by these numbers.
enum : int {
    kItems = 1119,
    kGroups = 1324,
    kSymbolType = 1334,
    kDeleteItem = 32771,
    kItemUp = 32772,
    kItemDown = 32773,
    kDeleteGroup = 32776,
    kGroupUp = 32777,
    kGroupDown = 32778,
};

// Shared base of the page's tests. DoModal does not return until the sheet closes, so a test first
// queues its steps, then calls runEditor, and checks the legend after it returns. A run has to
// reach a step that calls ui.ok() or ui.cancel(), or the sheet stays open.
class ItemSetPageTest : public LegendPageTest {
protected:
    // Shows the sheet "图例" with the editor for `element` (the legend when null), as the entry
    // builds it; the queued steps drive it and may read the page through `page`.
    INT_PTR runEditor(ICartoElement* element = nullptr) {
        if (!element) element = carto();
        // Declared before the sheet and the editor, so the library's resources are in force while
        // both are built and shown, and until both are destroyed.
        afxtest::ResourceScope resources(plenaro::LibraryModule());
        C3DTabPropertySheet sheet("图例");
        CDlgLegendItemSet editor(element, document.viewport().as<IFrameViewPort>(),
                                 document.as<IGisDocument>());
        // The editor is a local of this function, so the pointer is valid during DoModal and is
        // cleared before the editor goes out of scope.
        page = &editor;
        sheet.AddPage(&editor);
        INT_PTR result = sheet.DoModal();
        page = nullptr;
        return result;
    }

    // Reads the texts as displayed, the placeholder's empty one included. Names are in column 1 of
    // the item list, titles in column 0 of the group list.
    std::vector<std::string> rows(int list) const {
        std::vector<std::string> texts;
        for (int row = 0; row < ui.rowCount(list); ++row)
            texts.push_back(ui.cellText(list, row, list == kItems ? 1 : 0));
        return texts;
    }
    // The six buttons' states, in the order delete group, group up, group down, delete item,
    // item up, item down, as a person sees them once the mouse has moved on.
    std::vector<bool> buttons() {
        std::vector<bool> on;
        for (int command : {kDeleteGroup, kGroupUp, kGroupDown, kDeleteItem, kItemUp, kItemDown})
            on.push_back(enabled(command));
        return on;
    }
    // Moves the mouse over the type box before reading, so that the state is the one after a mouse
    // move and not the one a click has just left behind.
    bool enabled(int command) {
        ui.hover(kSymbolType);
        return ui.toolButtonEnabled(command);
    }
    // Reads the legend, not the page's list. While the sheet is open this still gives the old
    // titles; after OK it gives what was written.
    std::vector<std::string> groupTitles() {
        std::vector<std::string> titles;
        for (int i = 0; i < legend().GetItemNum(); ++i)
            titles.push_back(group(i).m_title);
        return titles;
    }
    // Also reads the legend itself. The group index must exist, so tests that add or delete groups
    // check the titles too.
    std::vector<std::string> itemNames(int g) {
        std::vector<std::string> names;
        for (short i = 0; i < group(g).GetItemNum(); ++i) {
            LEGENDITEM item{};
            group(g).GetItem(i, item);
            names.push_back(item.name);
        }
        return names;
    }
    // Adds an item to the shown group through the symbol dialog of the type box's entry.
    void addItem(int symbolType, const std::string& dialog) {
        // The answer has to be waiting before the double click, which is what opens the dialog,
        // and the type has to be selected by then because it decides which dialog that is. The
        // placeholder is the last row: with two items there are three rows, and row 2 is clicked.
        // The new item starts without a name.
        answer("answer " + dialog + " 1");
        ui.select(kSymbolType, symbolType);
        ui.doubleClick(kItems, ui.rowCount(kItems) - 1);
    }
    // The typed text replaces the old name instead of being added to it, and Enter ends the
    // editing of the cell.
    void rename(int row, const char* name) {
        ui.doubleClick(kItems, row);
        ui.typeInCell(kItems, name);
        ui.key("Enter");
    }

    CDlgLegendItemSet* page = nullptr;
};

// Writing back an empty list of rows leaves the legend without groups. Call it before the sheet
// opens, so that the page starts from the empty legend.
void EmptyLegend(CMapLegend& legend) {
    std::vector<LegendGroupRow> none;
    WriteBackGroups(legend, none, LegendGroupHeader{});
}

// ---- what the page shows ------------------------------------------------------------------------

TEST_F(ItemSetPageTest, ShowsTheGroupsAndTheFirstGroupsItemsWithTheLastOneCurrent) {
    step([&] {
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"图例分组条目设置"}));
        EXPECT_EQ(rows(kGroups), (std::vector<std::string>{"居民地", "道路", "水系", ""}));
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{"县城", "乡镇", ""}));
        EXPECT_EQ(ui.selectedRow(kGroups), 0);
        // The current item is the last of the group's two, row 1; row 2 is the placeholder.
        EXPECT_EQ(ui.selectedRow(kItems), 1);
        EXPECT_EQ(page->GetCurrentItem(), 1);
        EXPECT_EQ(ui.comboItems(kSymbolType), (std::vector<std::string>{"点图元", "线图元", "面图元"}));
        // Entry 1, the line type, is preselected. Another test relies on this when it expects the
        // line dialog without choosing a type first.
        EXPECT_EQ(ui.comboSelection(kSymbolType), 1);
        ui.shot("item-set-page");
        ui.cancel();
    });
    EXPECT_EQ(runEditor(), IDCANCEL);
}

struct EmptyCase {
    const char* name;
    bool otherKind;  // a line element instead of a legend without groups
};
void PrintTo(const EmptyCase& c, std::ostream* os) {
    *os << c.name;
}
class ItemSetEmpty : public ItemSetPageTest, public ::testing::WithParamInterface<EmptyCase> {};

// With no group to show, both lists hold only their placeholder rows and no button is enabled;
// what the user adds stays in the page's copies when there is no legend to write to.
TEST_P(ItemSetEmpty, ShowsOnlyPlaceholdersAndEnablesNoButton) {
    // Left null for the legend without groups: runEditor then falls back to the document's legend,
    // which has just been emptied.
    ICartoElement* element = nullptr;
    if (GetParam().otherKind)
        element = otherElement();
    else
        EmptyLegend(legend());
    // Taken after the emptying and before the sheet opens, so that a later difference can come
    // only from the page.
    const std::string before = legendbytes::LegendBytes(legend());
    step([&] {
        EXPECT_EQ(rows(kGroups), (std::vector<std::string>{""}));
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{""}));
        EXPECT_EQ(buttons(), std::vector<bool>(6, false));
        // With no groups the placeholder is row 0, and giving it a title makes the first group.
        ui.doubleClick(kGroups, 0);
        ui.typeInCell(kGroups, "新分组");
        ui.key("Enter");
    });
    step([&] {
        EXPECT_EQ(rows(kGroups), (std::vector<std::string>{"新分组", ""}));
        EXPECT_EQ(buttons(), std::vector<bool>(6, false));  // the only group
        addItem(0, "PointStyleDialog");
    });
    step([&] {
        // Both texts are empty, but the rows differ: the first is the new unnamed item, the second
        // the placeholder that moved down.
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{"", ""}));
        ui.ok();
    });
    EXPECT_EQ(runEditor(element), IDOK);
    // With a line element OK still closes the sheet with IDOK, but the document's legend keeps its
    // bytes and no frame is refitted. With the emptied legend the new group and its item are
    // written.
    if (GetParam().otherKind) {
        EXPECT_EQ(legendbytes::LegendBytes(legend()), before);
        EXPECT_TRUE(callsOf("SetFrameRect").empty());
    } else {
        EXPECT_EQ(groupTitles(), (std::vector<std::string>{"新分组"}));
        EXPECT_EQ(group(0).GetItemNum(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemSetEmpty,
                         ::testing::Values(EmptyCase{"LegendWithoutGroups", false},
                                           EmptyCase{"NoLegend", true}));

// ---- enabling ------------------------------------------------------------------------------------

TEST_F(ItemSetPageTest, ButtonsFollowTheSelection) {
    using B = std::vector<bool>;
    // delete group, group up, group down, delete item, item up, item down
    step([&] {
        EXPECT_EQ(buttons(), (B{true, false, true, true, true, false}));  // group 0, its last item
        // The first of two items can move down but not up; the group buttons do not depend on the
        // item chosen.
        ui.clickRow(kItems, 0);
        EXPECT_EQ(buttons(), (B{true, false, true, true, false, true}));
        ui.clickRow(kItems, 2);  // the placeholder: no current item
        EXPECT_EQ(buttons(), (B{true, false, true, false, false, false}));
        // Clicking a group makes its last item current, which is why the item buttons again read
        // delete and up, but not down.
        ui.clickRow(kGroups, 1);
        EXPECT_EQ(buttons(), (B{true, true, true, true, true, false}));
        ui.clickRow(kGroups, 2);
        EXPECT_EQ(buttons(), (B{true, true, false, true, true, false}));
        ui.clickRow(kGroups, 3);  // the placeholder: no group
        EXPECT_EQ(buttons(), (B{false, false, false, false, false, false}));
        EXPECT_EQ(page->GetSelectedGroup(), -1);
        EXPECT_EQ(page->GetShownGroup(), -1);
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{""}));
        // Back in group 0 the last item, 乡镇, is current and is the one deleted; 县城 remains.
        ui.clickRow(kGroups, 0);
        ui.clickToolButton(kDeleteItem);  // a lone item left: it cannot move
        EXPECT_EQ(buttons(), (B{true, false, true, true, false, false}));
        ui.clickToolButton(kDeleteGroup);
        ui.clickToolButton(kDeleteGroup);  // one group left: it can be neither deleted nor moved
        // The two deletions remove 居民地 and then 道路, leaving 水系 with two items. Deleting a group
        // makes the first item of the next one current, so that item can move down but not up.
        EXPECT_EQ(buttons(), (B{false, false, false, true, false, true}));
        ui.cancel();
    });
    EXPECT_EQ(runEditor(), IDCANCEL);
}

// The toolbars' tips come after the tooltip's usual delay, the lists' hints after 100 ms.
constexpr DWORD kToolBarTipDelay = 1000;

TEST_F(ItemSetPageTest, TooltipsNameTheButtonsAndHintAtTheLists) {
    step([&] {
        ui.hoverToolButton(kDeleteGroup);
        ui.wait(kToolBarTipDelay);
        // Compared as an optional, so a tooltip that is not shown fails the check instead of
        // passing for an empty text.
        EXPECT_EQ(ui.tooltipText(), std::optional<std::string>("删除分组标题"));
        ui.hoverToolButton(kItemDown);
        ui.wait(kToolBarTipDelay);
        EXPECT_EQ(ui.tooltipText(), std::optional<std::string>("下移图例条目"));
        ui.hover(kGroups);
        ui.wait(200);
        EXPECT_EQ(ui.tooltipText(), std::optional<std::string>("请双击列表末项添加分组标题"));
        ui.hover(kItems);
        ui.wait(200);
        EXPECT_EQ(ui.tooltipText(), std::optional<std::string>("请双击列表末项添加图例条目"));
        ui.cancel();
    });
    EXPECT_EQ(runEditor(), IDCANCEL);
}

// ---- adding --------------------------------------------------------------------------------------

TEST_F(ItemSetPageTest, TitlingThePlaceholderRowAddsAnEmptyGroupBelowTheOthers) {
    step([&] {
        // Row 3 is the placeholder below the three groups. Once titled it becomes group 3, and a
        // new placeholder takes row 4.
        ui.doubleClick(kGroups, 3);
        ui.typeInCell(kGroups, "植被");
        ui.key("Enter");
    });
    step([&] {
        EXPECT_EQ(rows(kGroups), (std::vector<std::string>{"居民地", "道路", "水系", "植被", ""}));
        EXPECT_EQ(ui.selectedRow(kGroups), 3);
        EXPECT_EQ(page->GetShownGroup(), 3);
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{""}));
        // The new group is the one shown, so the item goes into it and not into 居民地, which was
        // shown before.
        addItem(2, "AreaStyleDialog");
    });
    // A step of its own, because the item's row exists only after the dialog of the step before
    // has closed. Row 0 is the new group's first item.
    step([&] { rename(0, "林地"); });
    step([&] { ui.ok(); });
    EXPECT_EQ(runEditor(), IDOK);
    ASSERT_EQ(groupTitles(), (std::vector<std::string>{"居民地", "道路", "水系", "植被"}));
    EXPECT_EQ(itemNames(3), (std::vector<std::string>{"林地"}));
    EXPECT_EQ(itemNames(0), (std::vector<std::string>{"县城", "乡镇"}));  // committed when 植被 was added
}

// One entry of the type box and what choosing it must lead to. `recordArg` names the argument
// under which the call log holds the record, and `kind` is the kind the stored item must have.
struct SymbolCase {
    const char* name;
    int entry;
    const char* dialog;
    const char* recordArg;
    refhost::ordered_json prepared;  // fields of the record the dialog was given
    BYTE kind;
};
void PrintTo(const SymbolCase& c, std::ostream* os) {
    *os << c.name;
}
class ItemSetSymbols : public ItemSetPageTest, public ::testing::WithParamInterface<SymbolCase> {};

TEST_P(ItemSetSymbols, TheDialogGetsThePreparedRecordAndTheNewItemTakesThePlaceholdersRow) {
    const SymbolCase& c = GetParam();
    step([&] { addItem(c.entry, c.dialog); });
    step([&] {
        // Row 2, formerly the placeholder, now holds the unnamed item, and the placeholder has
        // moved to row 3. The item is current at once, so the next line can rename it.
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{"县城", "乡镇", "", ""}));
        EXPECT_EQ(ui.selectedRow(kItems), 2);
        EXPECT_EQ(page->GetCurrentItem(), 2);
        rename(2, "新条目");
    });
    step([&] { ui.ok(); });
    EXPECT_EQ(runEditor(), IDOK);

    auto calls = callsOf(c.dialog);
    ASSERT_EQ(calls.size(), 1u);
    const refhost::ordered_json& record = calls[0]["args"][c.recordArg];
    // Goes through the expected fields, so other fields the record may have are not compared.
    for (const auto& [field, value] : c.prepared.items())
        EXPECT_EQ(record[field], value) << field;
    EXPECT_EQ(itemNames(0), (std::vector<std::string>{"县城", "乡镇", "新条目"}));
    LEGENDITEM added{};
    // Index 2 follows the two items the group had, which shows that the new item was appended.
    group(0).GetItem(2, added);
    EXPECT_EQ(added.kind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Types, ItemSetSymbols,
    ::testing::Values(
        SymbolCase{"Point",
                   0,
                   "PointStyleDialog",
                   "point",
                   {{"symbol", 1}, {"height", 10.0}, {"width", 10.0}, {"penWidth", 1.0}, {"color", 1}},
                   LEGENDITEM_POINT},
        SymbolCase{"Line",
                   1,
                   "LineStyleDialog",
                   "line",
                   {{"lineStyle", 0}, {"width", 1.0}, {"color", 5}, {"xCoef", 10.0}, {"yCoef", 10.0}},
                   LEGENDITEM_LINE},
        SymbolCase{
            "Area",
            2,
            "AreaStyleDialog",
            "fill",
            {{"pattern", 0}, {"patHeight", 10.0}, {"patWidth", 10.0}, {"patColor", 5}, {"penWidth", 1.0}},
            LEGENDITEM_AREA}));

TEST_F(ItemSetPageTest, ARejectedDialogAndADoubleClickOnAnItemAddNothing) {
    step([&] {
        // The 0 makes the dialog report a rejection, where addItem answers with 1. No type is
        // selected here because the box starts on lines.
        answer("answer LineStyleDialog 0");
        ui.doubleClick(kItems, 2);  // the placeholder, line symbols
        ui.doubleClick(kItems, 0);  // an item: no dialog (its name cell opens for editing)
        ui.key("Escape");
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{"县城", "乡镇", ""}));
        ui.ok();
    });
    EXPECT_EQ(runEditor(), IDOK);
    // Two double clicks but one logged dialog: the one on an existing item did not open any.
    EXPECT_EQ(callsOf("LineStyleDialog").size(), 1u);
    EXPECT_EQ(itemNames(0), (std::vector<std::string>{"县城", "乡镇"}));
}

// The host's own area dialog, as a person meets it: the item appears once it closes.
TEST_F(ItemSetPageTest, AnItemPickedInTheHostsAreaDialog) {
    // Real dialogs take the place of the scripted answers. The second step therefore runs while
    // the area dialog is open, and its ui.ok() closes that dialog and not the sheet; the third
    // step is back on the page.
    refhost::InstallInteractiveDialogs();
    step([&] {
        ui.select(kSymbolType, "面图元");
        ui.doubleClick(kItems, 2);
    });
    step([&] {
        EXPECT_EQ(ui.caption(), "区域参数");
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{"县城", "乡镇", "", ""}));
        EXPECT_EQ(page->GetCurrentItem(), 2);
        ui.shot("after-area-dialog");
        rename(2, "湿地");
    });
    step([&] { ui.ok(); });
    EXPECT_EQ(runEditor(), IDOK);
    LEGENDITEM added{};
    ASSERT_EQ(group(0).GetItemNum(), 3);
    group(0).GetItem(2, added);
    EXPECT_EQ(added.kind, LEGENDITEM_AREA);
    EXPECT_STREQ(added.name, "湿地");
    // The dialog was accepted unchanged, so the item carries the height of 10 that the page had
    // prepared.
    EXPECT_FLOAT_EQ(added.style.area.patHeight, 10.0f);
}

// ---- deleting and moving -------------------------------------------------------------------------

TEST_F(ItemSetPageTest, DeletingItemsSelectsTheNextOrTheNewLast) {
    step([&] {
        ui.clickToolButton(kDeleteItem);  // the last of two: the new last is current
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{"县城", ""}));
        EXPECT_EQ(page->GetCurrentItem(), 0);
        EXPECT_EQ(ui.selectedRow(kItems), 0);
        ui.clickToolButton(kDeleteItem);  // the only one: no current item, the placeholder selected
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{""}));
        EXPECT_EQ(page->GetCurrentItem(), -1);
        EXPECT_EQ(ui.selectedRow(kItems), 0);
        ui.ok();
    });
    EXPECT_EQ(runEditor(), IDOK);
    // A group whose items are all deleted stays in the legend as an empty group.
    EXPECT_EQ(group(0).GetItemNum(), 0);
}

TEST_F(ItemSetPageTest, MovingItemsSwapsTheirNamesAndSymbols) {
    step([&] {
        // Item 1, 乡镇, is current at the start. It swaps with row 0 and stays the current item,
        // which is why it cannot move up again.
        ui.clickToolButton(kItemUp);
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{"乡镇", "县城", ""}));
        EXPECT_EQ(page->GetCurrentItem(), 0);
        EXPECT_FALSE(enabled(kItemUp));
        // Down and up again cancel out, so the order at OK is the one after the first move.
        ui.clickToolButton(kItemDown);
        ui.clickToolButton(kItemUp);
        ui.ok();
    });
    EXPECT_EQ(runEditor(), IDOK);
    EXPECT_EQ(itemNames(0), (std::vector<std::string>{"乡镇", "县城"}));
}

// An item moved up from the first visible row scrolls the list up by a row first.
TEST_F(ItemSetPageTest, MovingAnItemNearTheTopScrollsTheListUp) {
    std::vector<LEGENDITEM> many;
    for (int i = 0; i < 20; ++i)
        many.push_back(Item(LEGENDITEM_LINE, ("条目" + std::to_string(i)).c_str()));
    // Added before the sheet opens, so it is listed as group 3 and the placeholder becomes row 4.
    AddGroup(legend(), "多条目", many);
    auto topIndex = [&] { return static_cast<int>(SendMessageA(ui.find(kItems), LVM_GETTOPINDEX, 0, 0)); };
    step([&] {
        ui.clickRow(kGroups, 3);
        // LVM_SCROLL takes pixels, not rows: at 20 pixels a row, 100 pixels bring row 5 to the
        // top.
        SendMessageA(ui.find(kItems), LVM_SCROLL, 0, 5 * 20);
        EXPECT_EQ(topIndex(), 5);
        ui.clickRow(kItems, 9);  // well below the top: no scrolling
        ui.clickToolButton(kItemUp);
        EXPECT_EQ(topIndex(), 5);
        // Row 5 is the top one, so its target, row 4, is out of sight. The list scrolls by one
        // row, and the moved item is again the first visible one.
        ui.clickRow(kItems, 5);  // the first visible row
        ui.clickToolButton(kItemUp);
        EXPECT_EQ(topIndex(), 4);
        EXPECT_EQ(page->GetCurrentItem(), 4);
        ui.cancel();
    });
    EXPECT_EQ(runEditor(), IDCANCEL);
}

// One deletion and the state it must leave. `groupsLeft` has no placeholder, because it is also
// compared with the legend's titles after OK; `items` includes the placeholder's empty text.
struct GroupDeleteCase {
    const char* name;
    int deleted;
    std::vector<std::string> groupsLeft;
    int selected;
    std::vector<std::string> items;  // then shown, with the placeholder row
};
void PrintTo(const GroupDeleteCase& c, std::ostream* os) {
    *os << c.name;
}
class ItemSetGroupDelete : public ItemSetPageTest, public ::testing::WithParamInterface<GroupDeleteCase> {};

TEST_P(ItemSetGroupDelete, SelectsTheGroupNowInItsPlaceOrTheNewLastWithItsFirstItemCurrent) {
    const GroupDeleteCase& c = GetParam();
    step([&] {
        ui.clickRow(kGroups, c.deleted);
        ui.clickToolButton(kDeleteGroup);
        std::vector<std::string> expected = c.groupsLeft;
        expected.push_back("");
        EXPECT_EQ(rows(kGroups), expected);
        // The index stays the same unless it was the last. Deleting 1 of 0 to 2 selects 1, now 水系;
        // deleting 2 selects 1, the new last.
        EXPECT_EQ(page->GetSelectedGroup(), c.selected);
        EXPECT_EQ(page->GetShownGroup(), c.selected);
        EXPECT_EQ(ui.selectedRow(kGroups), c.selected);
        EXPECT_EQ(rows(kItems), c.items);
        // After a deletion the first item is current, whereas clicking a group makes its last item
        // current.
        EXPECT_EQ(page->GetCurrentItem(), 0);
        ui.ok();
    });
    EXPECT_EQ(runEditor(), IDOK);
    EXPECT_EQ(groupTitles(), c.groupsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemSetGroupDelete,
    ::testing::Values(GroupDeleteCase{"Last", 2, {"居民地", "道路"}, 1, {"国道", "铁路", ""}},
                      GroupDeleteCase{"Middle", 1, {"居民地", "水系"}, 1, {"河流", "湖泊", ""}},
                      GroupDeleteCase{"First", 0, {"道路", "水系"}, 0, {"国道", "铁路", ""}}));

TEST_F(ItemSetPageTest, MovingAGroupKeepsItsItemsShownAndTheConnectorFollows) {
    step([&] {
        ui.clickRow(kGroups, 2);
        const int anchorBefore = page->GetConnector().anchorY;
        ui.clickToolButton(kGroupUp);
        EXPECT_EQ(rows(kGroups), (std::vector<std::string>{"居民地", "水系", "道路", ""}));
        EXPECT_EQ(page->GetSelectedGroup(), 1);
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{"河流", "湖泊", ""}));
        // The moved group stays selected one row higher, and a row is 20 pixels high, so the
        // connector's anchor rises by 20.
        EXPECT_EQ(page->GetConnector().anchorY, anchorBefore - 20);
        ui.clickToolButton(kGroupUp);
        EXPECT_FALSE(enabled(kGroupUp));
        // From row 0 two moves down bring the group back to row 2, so the order at OK is the
        // original one. Its items have travelled with it.
        ui.clickToolButton(kGroupDown);
        ui.clickToolButton(kGroupDown);
        EXPECT_FALSE(enabled(kGroupDown));
        ui.ok();
    });
    EXPECT_EQ(runEditor(), IDOK);
    EXPECT_EQ(groupTitles(), (std::vector<std::string>{"居民地", "道路", "水系"}));
    EXPECT_EQ(itemNames(2), (std::vector<std::string>{"河流", "湖泊"}));
}

// ---- the connector ------------------------------------------------------------------------------

TEST_F(ItemSetPageTest, TheConnectorLinksTheSelectedRowToTheItemList) {
    // Recording starts before the sheet opens, so the page's painting is captured while the steps
    // run.
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        ui.clickRow(kGroups, 1);
        ui.settle();
        HWND pageWnd = GetParent(ui.find(kItems));
        RECT items{}, row{};
        GetWindowRect(ui.find(kItems), &items);
        // The connector's values are in the page's client coordinates, so the rectangles are
        // converted to them. A null source window means screen coordinates, and the 2 converts a
        // RECT as two points.
        MapWindowPoints(nullptr, pageWnd, reinterpret_cast<POINT*>(&items), 2);
        HWND header = GetWindow(ui.find(kItems), GW_CHILD);
        RECT h{};
        GetWindowRect(header, &h);
        // The message reads `left` as the choice of which part of the row to measure; the zero
        // from the initialisation asks for the bounds of the entire row. The answer is in the
        // list's own coordinates, hence the mapping that follows.
        SendMessageA(ui.find(kGroups), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
        MapWindowPoints(ui.find(kGroups), pageWnd, reinterpret_cast<POINT*>(&row), 2);
        const int x = items.left + 1 - 5;  // the header starts inside the list's border
        const CDlgLegendItemSet::Connector& c = page->GetConnector();
        EXPECT_EQ(c.x, x);
        // The vertical part spans the list below its header, drawn in by 5 pixels at both ends.
        EXPECT_EQ(c.top, items.top + (h.bottom - h.top) + 5);
        EXPECT_EQ(c.bottom, items.bottom - 5);
        EXPECT_EQ(c.anchorX, row.right + 5);
        EXPECT_EQ(c.anchorY, row.top + 15);

        // Four strokes in the connector's colour, drawn on the page.
        std::vector<std::vector<int>> strokes;
        // A LineTo starts where the pen was put, so the last MoveToEx supplies a stroke's start.
        // The pen colour keeps out lines belonging to other drawing.
        const plat::DrawRecord* from = nullptr;
        for (const plat::DrawRecord& r : recorder.records()) {
            if (r.op == "MoveToEx") from = &r;
            if (r.op == "LineTo" && r.state.pen.color == RGB(150, 181, 218) && from)
                strokes.push_back({from->args[0], from->args[1], r.args[0], r.args[1]});
        }
        // Integer half of the gap between anchor and list. With anchorX 200 and x 241 it is 20:
        // the stroke from the row ends at 220 and the vertical one stands at 221.
        const int half = (c.x - c.anchorX) / 2;
        // Earlier paintings may have left strokes for another selection, so the last four count.
        // The minimum keeps the range valid when fewer were drawn, and the comparison then fails
        // in the ordinary way.
        std::vector<std::vector<int>> last(strokes.end() - std::min<size_t>(4, strokes.size()),
                                           strokes.end());
        // The order is part of the check: the stroke from the row, the top arm, the bottom arm,
        // then the vertical joining them.
        EXPECT_EQ(last, (std::vector<std::vector<int>>{{c.anchorX, c.anchorY, c.anchorX + half, c.anchorY},
                                                       {c.x - half, c.top, c.x, c.top},
                                                       {c.x - half, c.bottom, c.x, c.bottom},
                                                       {c.x - half, c.top, c.x - half, c.bottom}}));
        ui.cancel();
    });
    EXPECT_EQ(runEditor(), IDCANCEL);
}

// ---- committing and OK ---------------------------------------------------------------------------

// Clicking another group trims spaces from the names it commits; OK keeps them.
TEST_F(ItemSetPageTest, TrailingSpacesGoWhenAnotherGroupIsClickedAndStayAtOk) {
    step([&] {
        rename(0, "县城  ");
        // Leaving group 0 commits its names, and returning to it shows what was kept: the two
        // spaces after 县城 are gone.
        ui.clickRow(kGroups, 1);
        ui.clickRow(kGroups, 0);
        EXPECT_EQ(rows(kItems), (std::vector<std::string>{"县城", "乡镇", ""}));
        rename(1, "乡镇  ");
        // Here OK commits the shown group without another group being clicked first, so the two
        // spaces after 乡镇 reach the legend.
        ui.ok();
    });
    EXPECT_EQ(runEditor(), IDOK);
    EXPECT_EQ(itemNames(0), (std::vector<std::string>{"县城", "乡镇  "}));
}

TEST_F(ItemSetPageTest, OkWritesTheGroupsInListOrderRefitsTheFrameAndRedraws) {
    const CDrs_Legend& first = group(0);
    // A copy, because `first` refers into the legend, whose groups OK writes anew.
    const TEXT_INFO titleStyle = first.m_titleStyle;
    step([&] {
        // 水系 moves from row 2 to row 1. Its second item, 湖泊, is then moved above 河流 and, still
        // current, deleted, so 河流 alone is left.
        ui.clickRow(kGroups, 2);
        ui.clickToolButton(kGroupUp);
        ui.clickRow(kItems, 1);
        ui.clickToolButton(kItemUp);
        ui.clickToolButton(kDeleteItem);
        ui.ok();
    });
    EXPECT_EQ(runEditor(), IDOK);
    EXPECT_EQ(groupTitles(), (std::vector<std::string>{"居民地", "水系", "道路"}));
    EXPECT_EQ(itemNames(1), (std::vector<std::string>{"河流"}));
    // After OK all three groups have the title style the first one had before, compared byte for
    // byte.
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(std::memcmp(&group(g).m_titleStyle, &titleStyle, sizeof titleStyle), 0) << g;
    D_RECT natural{};
    legend().CalRect(natural);
    const D_RECT frame = frameRect();
    // The frame's height comes out as the legend's own height for its new content. The tolerance
    // allows for rounding, since the frame is scaled and not set to that size directly.
    EXPECT_NEAR(frame.ymax - frame.ymin, natural.ymax - natural.ymin, 1e-9);
    EXPECT_EQ(callsOf("SetFrameRect").size(), 1u);
    EXPECT_EQ(callsOf("SetViewRect").size(), 1u);
}

TEST_F(ItemSetPageTest, CancelWritesNothing) {
    const std::string before = legendbytes::LegendBytes(legend());
    step([&] {
        // A deletion and a rename together: both change the page's copies, and without OK neither
        // may reach the legend's bytes.
        ui.clickToolButton(kDeleteGroup);
        rename(0, "改名");
        ui.cancel();
    });
    EXPECT_EQ(runEditor(), IDCANCEL);
    EXPECT_EQ(legendbytes::LegendBytes(legend()), before);
    EXPECT_TRUE(callsOf("SetFrameRect").empty());
}

TEST_F(ItemSetPageTest, WithoutAViewFrameTheFrameIsRefittedAndNothingRedrawn) {
    // The frame can be written without a view frame, but redrawing it in view coordinates cannot
    // be done, so one call is expected and the other is not.
    document.viewport().setViewFrameAvailable(false);
    step([&] {
        ui.clickToolButton(kDeleteItem);
        ui.ok();
    });
    EXPECT_EQ(runEditor(), IDOK);
    EXPECT_EQ(callsOf("SetFrameRect").size(), 1u);
    EXPECT_TRUE(callsOf("SetViewRect").empty());
    EXPECT_EQ(itemNames(0), (std::vector<std::string>{"县城"}));
}

// A name longer than its field is cut at 127 bytes, never inside a two-byte character.
TEST_F(ItemSetPageTest, ALongNameIsCutWithoutSplittingACharacter) {
    std::string name = "xx";
    for (int i = 0; i < 70; ++i)
        name += "长";  // 2 + 140 bytes: the 127th byte is a lead byte
    step([&] {
        rename(0, name.c_str());
        ui.ok();
    });
    EXPECT_EQ(runEditor(), IDOK);
    // After the two letters a character starts at each odd byte, so byte 127 would be the first
    // half of one. The cut falls back to 126 bytes: the two letters and 62 whole characters.
    EXPECT_EQ(itemNames(0)[0], name.substr(0, 126));
}

}  // namespace
}  // namespace legendtest
