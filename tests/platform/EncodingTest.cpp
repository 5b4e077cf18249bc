// Text encodings: conversions between GBK, UTF-8 and UTF-16, and byte cuts of GBK text that never
// split a character.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win/Encoding.h"

namespace {

std::string U8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

// Narrow literals are GBK at run time; u8 literals are UTF-8.
struct Conversion {
    std::string ansi;
    std::string utf8;
    std::u16string utf16;
};

TEST(Encoding, ConvertsBetweenGbkUtf8AndUtf16) {
    const Conversion cases[] = {
        {"", "", u""},
        {"North arrow", U8(u8"North arrow"), u"North arrow"},
        {"位置与大小", U8(u8"位置与大小"), u"位置与大小"},
        {"宋体 12pt", U8(u8"宋体 12pt"), u"宋体 12pt"},
        {"\x80", U8(u8"€"), u"€"},  // code page 936 has the euro at 0x80
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(plat::AnsiToUtf8(c.ansi), c.utf8) << c.utf8;
        EXPECT_EQ(plat::Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
        EXPECT_EQ(plat::AnsiToUtf16(c.ansi), c.utf16) << c.utf8;
        EXPECT_EQ(plat::Utf16ToAnsi(c.utf16), c.ansi) << c.utf8;
        EXPECT_EQ(plat::Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
        EXPECT_EQ(plat::Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    }
}

TEST(Encoding, WhatCannotBeConvertedBecomesAQuestionMark) {
    const struct {
        std::string in, out;
    } ansi[] = {
        {"ab\xD6", "ab?"},  // a lead byte cut off at the end
        {"\xFF"
         "x",
         "?x"},  // not a GBK byte
        {"\xD6\x30"
         "c",
         "?0c"},  // a lead byte without a trail
    };
    for (const auto& c : ansi)
        EXPECT_EQ(plat::AnsiToUtf8(c.in), c.out) << c.out;
    EXPECT_EQ(plat::Utf8ToAnsi("a\xC3(b"), "a?(b");  // broken UTF-8
    // Outside GBK: one '?' a character. (Kept out of the macros: their stringized arguments are GBK.)
    const std::string emoji8 = U8(u8"x\U0001F600y");
    EXPECT_EQ(plat::Utf8ToAnsi(emoji8), "x?y");
    EXPECT_EQ(plat::Utf16ToAnsi(u"a\xD800"
                                u"b"),
              "a?b");  // a lone surrogate
}

TEST(Encoding, DesktopShapedConversionsReportSizesAndRefuseShortBuffers) {
    const char* text = "北京";
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0), 3);  // terminator counted
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, 2, nullptr, 0), 1);
    WCHAR wide[3];
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 2), 0);
    ASSERT_EQ(MultiByteToWideChar(CP_GBK, 0, text, -1, wide, 3), 3);
    EXPECT_EQ(std::u16string(wide), u"北京");

    char narrow[8];
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"北京", -1, nullptr, 0, nullptr, nullptr), 7);
    BOOL usedDefault = FALSE;
    const std::u16string emoji16 = u"a\U0001F600";
    ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, emoji16.c_str(), -1, narrow, 8, "*", &usedDefault), 3);
    EXPECT_STREQ(narrow, "a*");
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "a", -1, wide, 3), 0);  // code pages other than 936 and UTF-8
    EXPECT_EQ(GetACP(), 936u);
}

TEST(Encoding, LeadBytesAndCharacterOffsets) {
    EXPECT_FALSE(IsDBCSLeadByte(0x80));
    EXPECT_TRUE(IsDBCSLeadByte(0x81));
    EXPECT_TRUE(IsDBCSLeadByte(0xFE));
    EXPECT_FALSE(IsDBCSLeadByte(0xFF));
    EXPECT_FALSE(IsDBCSLeadByte('a'));

    const std::string text = "ab中文c";  // bytes: a b [中] [文] c
    EXPECT_EQ(plat::GbkCharCount(text), 5u);
    const size_t offsets[] = {0, 1, 2, 4, 6, 7, 7};
    for (size_t i = 0; i < std::size(offsets); ++i)
        EXPECT_EQ(plat::GbkByteOffsetOfChar(text, i), offsets[i]) << i;
    const size_t indexOfByte[] = {0, 1, 2, 2, 3, 3, 4, 5};
    for (size_t b = 0; b < std::size(indexOfByte); ++b)
        EXPECT_EQ(plat::GbkCharIndexOfByte(text, b), indexOfByte[b]) << b;
    // "中" is D6 D0: its trail byte is also a lead byte, so only a scan from the start tells.
    EXPECT_TRUE(plat::IsGbkLeadAt(text, 2));
    EXPECT_EQ(plat::GbkCharLength(text, 2), 2u);
    EXPECT_EQ(plat::GbkCharLength(text, 6), 1u);
}

TEST(Encoding, CutsAtEveryLimitKeepWholeCharacters) {
    const std::string text = "ab中文c";
    const size_t longest[] = {0, 1, 2, 2, 4, 4, 6, 7, 7};
    for (size_t limit = 0; limit < std::size(longest); ++limit) {
        std::string_view cut = plat::GbkCut(text, limit);
        EXPECT_EQ(cut.size(), longest[limit]) << limit;
        EXPECT_EQ(plat::AnsiToUtf8(cut).find('?'), std::string::npos) << limit;
    }
    EXPECT_EQ(plat::GbkCut("ab\xD6", 10), "ab");  // a lead byte alone at the end is dropped
}

TEST(Encoding, CopyToFieldFillsAFixedFieldWithTerminatorAndZeros) {
    char field[128];
    std::string fits(127, 'x');
    std::memset(field, 'Z', sizeof field);
    plat::CopyToField(field, sizeof field, fits);
    EXPECT_EQ(std::string(field), fits);

    // 126 ASCII bytes then a two-byte character: the character would need bytes 126 and 127.
    std::string over(126, 'y');
    over += "中";
    std::memset(field, 'Z', sizeof field);
    plat::CopyToField(field, sizeof field, over);
    EXPECT_EQ(std::string(field), std::string(126, 'y'));
    EXPECT_EQ(field[126], 0);
    EXPECT_EQ(field[127], 0);

    char tiny[1] = {'Z'};
    plat::CopyToField(tiny, 1, "abc");
    EXPECT_EQ(tiny[0], 0);
    plat::CopyToField(nullptr, 0, "abc");  // nothing to write into
}

}  // namespace
