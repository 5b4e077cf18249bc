// String tables: strings of the current resource module, cut to the caller's buffer by whole
// characters, and split into a command's prompt and tip.
#include <gtest/gtest.h>

#include "tests/support/AfxTestSupport.h"

using namespace afxtest;

namespace {

constexpr UINT kTip = 32771, kPrompted = 32772;

class StringTable : public ::testing::Test {
protected:
    ResourceScope resources{TestModule()};
    void SetUp() override {
        plat::RegisterStrings(TestModule(), {{static_cast<int>(kTip), "删除图例条目"},
                                             {static_cast<int>(kPrompted), "移动条目\n上移图例条目"}});
    }
};

TEST_F(StringTable, StringsComeFromTheCurrentModuleCutByWholeCharacters) {
    char buffer[80];
    EXPECT_EQ(AfxLoadString(kTip, buffer, sizeof buffer), 12);
    EXPECT_STREQ(buffer, "删除图例条目");
    // Room for 4.5 characters: the half character is left out, not split.
    char small[10];
    EXPECT_EQ(AfxLoadString(kTip, small, sizeof small), 8);
    EXPECT_STREQ(small, "删除图例");
    EXPECT_EQ(AfxLoadString(9, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");

    CString s;
    EXPECT_TRUE(s.LoadString(kPrompted));
    EXPECT_EQ(s, "移动条目\n上移图例条目");
    {
        // Another module has no such string.
        ResourceScope other{plat::RegisterModule("another")};
        EXPECT_FALSE(s.LoadString(kTip));
        EXPECT_EQ(AfxLoadString(kTip, buffer, sizeof buffer), 0);
    }
}

struct SubStringCase {
    const char* text;
    int index;
    char separator;
    BOOL found;
    const char* part;
};

TEST(SubString, PartsAreSplitAtTheSeparatorByCharacter) {
    const SubStringCase cases[] = {
        {"移动条目\n上移图例条目", 0, '\n', TRUE, "移动条目"},
        {"移动条目\n上移图例条目", 1, '\n', TRUE, "上移图例条目"},
        {"移动条目\n上移图例条目", 2, '\n', FALSE, ""},
        {"删除图例条目", 1, '\n', FALSE, ""},  // no line feed: no tip part
        {"a\n\nc", 1, '\n', TRUE, ""},
        {"a\n\nc", 2, '\n', TRUE, "c"},
        {"亅|b", 1, '|', TRUE, "b"},  // the trail byte of 亅 is '|': no split inside it
        {"亅|b", 0, '|', TRUE, "亅"},
    };
    for (const SubStringCase& c : cases) {
        CString part = "old";
        EXPECT_EQ(AfxExtractSubString(part, c.text, c.index, c.separator), c.found) << c.index;
        EXPECT_EQ(part, c.part) << c.index;
    }
}

}  // namespace
