// The editor's records and their way back into the legend: item records and symbol cells into each
// other, names and titles cut between characters, and the groups rebuilt from the editor's rows
// in order, with the shared header settings, handing every record to the legend.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "LegendPageFixture.h"
#include "plenaro/pages/legend/LegendCells.h"
#include "plenaro/pages/legend/LegendGroups.h"

namespace legendtest {
namespace {

std::string Repeat(const char* gbk, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += gbk;
    return s;
}

LEGENDITEM Patterned(BYTE kind, const char* name) {
    LEGENDITEM item = Item(kind, name);
    for (size_t i = 0; i < sizeof(item.style.raw); ++i)
        item.style.raw[i] = static_cast<BYTE>(i + 1);
    return item;
}

struct CellCase {
    BYTE kind;
    short type;
    size_t styleBytes;
};
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << "kind " << +c.kind;
}

class LegendCells : public ::testing::TestWithParam<CellCase> {};

// Each kind carries the bytes of its style record and no more, both ways.
TEST_P(LegendCells, KindAndStyleBytesGoBothWays) {
    const CellCase& c = GetParam();
    const LEGENDITEM item = Patterned(c.kind, "国道");
    std::unique_ptr<display_Info> cell(RecordToCell(item));
    EXPECT_EQ(cell->type, c.type);
    for (size_t i = 0; i < sizeof(cell->style.raw); ++i)
        ASSERT_EQ(cell->style.raw[i], i < c.styleBytes ? item.style.raw[i] : 0) << i;

    std::unique_ptr<LEGENDITEM> back(CellToRecord(*cell, "国道"));
    EXPECT_EQ(back->kind, c.kind);
    EXPECT_STREQ(back->name, "国道");
    for (size_t i = 0; i < sizeof(back->style.raw); ++i)
        ASSERT_EQ(back->style.raw[i], i < c.styleBytes ? item.style.raw[i] : 0) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LegendCells,
    ::testing::Values(CellCase{LEGENDITEM_POINT, SYMBOL_POINT, sizeof(POINTSTYLE_INFOstruct)},
                      CellCase{LEGENDITEM_LINE, SYMBOL_LINE, sizeof(LINSTYLE_INFOstruct)},
                      CellCase{LEGENDITEM_AREA, SYMBOL_AREA, sizeof(PATTERN_INFOstruct)}));

// An item of a kind the host does not know has no symbol to draw, but comes back as it was.
TEST(LegendCellsOther, AnUnknownKindComesBackWhole) {
    const LEGENDITEM item = Patterned(9, "其他");
    std::unique_ptr<display_Info> cell(RecordToCell(item));
    EXPECT_EQ(cell->type, SYMBOL_NONE);
    std::unique_ptr<LEGENDITEM> back(CellToRecord(*cell, "其他"));
    EXPECT_EQ(std::memcmp(back.get(), &item, sizeof item), 0);
}

// 127 bytes end inside a character: the name keeps the characters before it.
TEST(LegendCellsOther, ALongNameIsCutBetweenCharacters) {
    display_Info cell{};
    cell.type = SYMBOL_LINE;
    const std::string name = "A" + Repeat("河", 70);  // 141 bytes: 127 end after the 63rd character
    std::unique_ptr<LEGENDITEM> record(CellToRecord(cell, name));
    EXPECT_EQ(std::string(record->name), "A" + Repeat("河", 63));  // 127 bytes
    const std::string even = Repeat("河", 70);                     // 127 bytes end inside the 64th character
    record.reset(CellToRecord(cell, even));
    EXPECT_EQ(std::string(record->name), Repeat("河", 63));  // 126 bytes
    EXPECT_EQ(record->name[126], 0);
}

TEST(LegendCellsOther, TrimTrailingTakesOnlyTheSetFromTheEnd) {
    EXPECT_EQ(TrimTrailing("国道 \r\n", "\r\n"), "国道 ");
    EXPECT_EQ(TrimTrailing("国道 \r\n", "\r \n"), "国道");
    EXPECT_EQ(TrimTrailing(" 国\n道", "\r \n"), " 国\n道");
    EXPECT_EQ(TrimTrailing("\r\n", "\r\n"), "");
}

// ---- the groups written back ----------------------------------------------------------------

class WriteBackTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDrs_Legend& roads = AddGroup(legend, "道路",
                                      {Patterned(LEGENDITEM_LINE, "国道"), Patterned(LEGENDITEM_LINE, "铁路"),
                                       Patterned(LEGENDITEM_AREA, "广场")});
        roads.m_titleAlign = 2;
        roads.m_titleStyle = Style(5, 2, 3);
        AddGroup(legend, "境界", {});
    }
    // The legend's groups as the editor loads them: one row a group.
    std::vector<LegendGroupRow> load() {
        std::vector<LegendGroupRow> rows;
        for (int i = 0; i < legend.GetItemNum(); ++i)
            rows.push_back({legend.GetGroup(i)->m_title, ReadGroupRecords(*legend.GetGroup(i))});
        return rows;
    }
    static void freeRows(std::vector<LegendGroupRow>& rows) {
        for (LegendGroupRow& row : rows)
            delete row.records;
    }

    CMapLegend legend;
};

TEST_F(WriteBackTest, AnUnchangedLegendComesBackWithTheFirstGroupsSettings) {
    std::vector<LEGENDITEM> items = legend.GetGroup(0)->m_items;
    std::vector<LegendGroupRow> rows = load();
    const LegendGroupHeader header = ReadGroupHeader(&legend);
    EXPECT_EQ(WriteBackGroups(legend, rows, header), 2u);
    ASSERT_EQ(legend.GetItemNum(), 2);
    const CDrs_Legend& roads = *legend.GetGroup(0);
    const CDrs_Legend& borders = *legend.GetGroup(1);
    EXPECT_STREQ(roads.m_title, "道路");
    EXPECT_STREQ(borders.m_title, "境界");
    ASSERT_EQ(roads.m_items.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(std::memcmp(&roads.m_items[i], &items[i], sizeof(LEGENDITEM)), 0) << i;
    EXPECT_EQ(borders.GetItemNum(), 0);
    for (const CDrs_Legend* g : {&roads, &borders}) {
        EXPECT_EQ(g->m_titleAlign, 2);
        EXPECT_EQ(+g->m_titleStyle.color, 3);
        EXPECT_FLOAT_EQ(+g->m_titleStyle.height, 5);
    }
    for (const LegendGroupRow& row : rows)
        EXPECT_EQ(row.records, nullptr);  // handed over
}

// Trailing line ends go, trailing spaces stay; 127 bytes never end inside a character.
TEST_F(WriteBackTest, TitlesLoseTheirLineEndsAndAreCutBetweenCharacters) {
    std::vector<LegendGroupRow> rows = {{"水系 \r\n", new CMyPtrList}, {Repeat("湖", 70), new CMyPtrList}};
    WriteBackGroups(legend, rows, LegendGroupHeader{});
    ASSERT_EQ(legend.GetItemNum(), 2);
    EXPECT_STREQ(legend.GetGroup(0)->m_title, "水系 ");
    EXPECT_EQ(std::string(legend.GetGroup(1)->m_title), Repeat("湖", 63));  // 126 bytes
}

TEST_F(WriteBackTest, ARowWithoutRecordsEndsTheWriteBackThere) {
    std::vector<LegendGroupRow> rows = {
        {"植被", new CMyPtrList}, {"无记录", nullptr}, {"境界", new CMyPtrList}};
    rows[0].records->Append(new LEGENDITEM(Patterned(LEGENDITEM_AREA, "林地")));
    EXPECT_EQ(WriteBackGroups(legend, rows, LegendGroupHeader{}), 1u);
    ASSERT_EQ(legend.GetItemNum(), 1);
    EXPECT_STREQ(legend.GetGroup(0)->m_title, "植被");
    EXPECT_EQ(legend.GetGroup(0)->GetItemNum(), 1);
    EXPECT_NE(rows[2].records, nullptr);  // still the caller's
    freeRows(rows);
}

// A legend without groups gives new groups settings of their own, not zeros.
TEST(LegendHeader, ALegendWithoutGroupsGivesReadableSettings) {
    CMapLegend legend;
    const LegendGroupHeader header = ReadGroupHeader(&legend);
    EXPECT_EQ(header.titleShown, 1);
    EXPECT_EQ(header.titleAlign, 0);
    EXPECT_GT(+header.titleStyle.height, 0);
    EXPECT_GT(+header.itemStyle.height, 0);
    EXPECT_EQ(+header.itemStyle.color, 1);
    EXPECT_EQ(+ReadGroupHeader(nullptr).titleStyle.height, +header.titleStyle.height);
}

}  // namespace
}  // namespace legendtest
