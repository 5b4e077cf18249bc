// The field tables through which documents, the log and script answers see the records: every
// byte of a record belongs to exactly one named field (a byte left out would be lost on saving),
// and floats are written so that they read back to the same bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "refhost/records/RecordFields.h"

namespace refhost {
namespace {

struct TableCase {
    const RecordTable& (*table)();
    size_t unnamedTail;  // reserved bytes at the end that no field names
};

class FieldTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(FieldTableTest, FieldsCoverEveryByteOnce) {
    const RecordTable& table = GetParam().table();
    std::vector<int> owners(table.size, 0);
    for (const FieldEntry& f : table.fields) {
        ASSERT_LE(f.offset + f.size, table.size) << f.name;
        for (size_t i = 0; i < f.size; ++i)
            ++owners[f.offset + i];
    }
    size_t named = table.size - GetParam().unnamedTail;
    for (size_t i = 0; i < table.size; ++i)
        EXPECT_EQ(owners[i], i < named ? 1 : 0) << table.name << " byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Records, FieldTableTest,
                         ::testing::Values(TableCase{LineStyleFields, 0}, TableCase{AreaStyleFields, 0},
                                           TableCase{PointStyleFields, 0}, TableCase{TextInfoFields, 0},
                                           TableCase{TextGeneralFields, 0},
                                           TableCase{MapParamsFields, sizeof(MAPPARAM_INFO::reserved)}));

TEST(RecordFields, FloatsReadBackToTheSameBits) {
    // A stride through the whole bit space of finite floats, both signs, with the edge cases.
    std::vector<float> values = {0.1f,
                                 -0.0f,
                                 1.0f / 3.0f,
                                 16777217.0f,
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min()};
    for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 7919 * 61) {
        float f;
        std::memcpy(&f, &bits, sizeof(f));
        values.push_back(f);
        values.push_back(-f);
    }
    for (float f : values) {
        Json written = FloatForJson(f);
        Json read = Json::parse(written.dump());
        float back = static_cast<float>(read.get<double>());
        EXPECT_EQ(std::memcmp(&f, &back, sizeof(f)), 0) << f << " written as " << written.dump();
    }
}

TEST(RecordFields, ShortestFormIsWrittenForPlainDecimals) {
    EXPECT_EQ(Json(FloatForJson(0.1f)).dump(), "0.1");
    EXPECT_EQ(Json(FloatForJson(2.5f)).dump(), "2.5");
}

TEST(RecordFields, RecordReadIsAllOrNothing) {
    LINSTYLE_INFOstruct line{};
    line.width = 7;
    Json value = ToJson(line);
    value["width"] = 1.5;
    value["color"] = "red";
    LINSTYLE_INFOstruct target = line;
    EXPECT_THROW(RecordFromJson(LineStyleFields(), value, "line", &target), std::runtime_error);
    EXPECT_EQ(+target.width, 7.0f);
}

}  // namespace
}  // namespace refhost
