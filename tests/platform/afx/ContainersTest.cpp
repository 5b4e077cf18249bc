// The pointer list and the string class.
#include <cstring>

#include <gtest/gtest.h>

#include "platform/afx/CPtrList.h"
#include "platform/afx/CString.h"

namespace {

// Checks CPtrList and CString by short runs of operations with the result compared after each
// group. Items walks a list from its head and turns the stored pointers back into numbers, so a
// whole list can be compared with a vector at once; P makes those pointers. The list tests cover
// order, block allocation and the empty list. The string test counts in GBK bytes, not characters,
// throughout.
std::vector<intptr_t> Items(const CPtrList& list) {
    std::vector<intptr_t> out;
    // GetNext returns the item at pos and moves pos on, to null after the last item.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(reinterpret_cast<intptr_t>(list.GetNext(pos)));
    return out;
}

// The pointers are only numbers in disguise and must not be dereferenced.
void* P(intptr_t v) {
    return reinterpret_cast<void*>(v);
}

TEST(PtrList, AddsWalksInsertsAndRemoves) {
    CPtrList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    list.AddTail(P(2));
    list.AddTail(P(3));
    list.AddHead(P(1));
    EXPECT_EQ(Items(list), (std::vector<intptr_t>{1, 2, 3}));
    EXPECT_EQ(list.GetHead(), P(1));
    EXPECT_EQ(list.GetTail(), P(3));

    POSITION two = list.Find(P(2));
    ASSERT_NE(two, nullptr);
    // A position stays valid while neighbours are inserted around it; after RemoveAt(two) it must
    // not be used again.
    list.InsertBefore(two, P(15));
    list.InsertAfter(two, P(25));
    EXPECT_EQ(Items(list), (std::vector<intptr_t>{1, 15, 2, 25, 3}));
    list.RemoveAt(two);
    EXPECT_EQ(list.RemoveHead(), P(1));
    EXPECT_EQ(list.RemoveTail(), P(3));
    EXPECT_EQ(Items(list), (std::vector<intptr_t>{15, 25}));

    std::vector<intptr_t> backwards;
    for (POSITION pos = list.GetTailPosition(); pos;)
        backwards.push_back(reinterpret_cast<intptr_t>(list.GetPrev(pos)));
    EXPECT_EQ(backwards, (std::vector<intptr_t>{25, 15}));
    EXPECT_EQ(list.GetAt(list.FindIndex(1)), P(25));
    // Two items are left, 15 and 25, so index 2 is just past the end.
    EXPECT_EQ(list.FindIndex(2), nullptr);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(PtrList, NodesComeInBlocksOfTen) {
    CPtrList list;
    for (int i = 0; i < 10; ++i)
        list.AddTail(P(i));
    EXPECT_EQ(list.GetBlockCount(), 1);
    list.AddTail(P(10));
    EXPECT_EQ(list.GetBlockCount(), 2);
    // Freed nodes are reused before a new block is taken.
    list.RemoveHead();
    list.AddTail(P(11));
    EXPECT_EQ(list.GetBlockCount(), 2);
    while (!list.IsEmpty())
        list.RemoveHead();
    EXPECT_EQ(list.GetBlockCount(), 0) << "an empty list gives its blocks back";
    // The list can be filled again after it has given up its blocks.
    list.AddTail(P(1));
    EXPECT_EQ(Items(list), (std::vector<intptr_t>{1}));
}

TEST(PtrList, EmptyListHeadIsAnErrorNotACrash) {
    CPtrList list;
    EXPECT_THROW(list.RemoveHead(), std::logic_error);
    EXPECT_THROW(list.GetTail(), std::logic_error);
}

TEST(String, TheOperationsPagesUse) {
    CString s("位置与大小");
    EXPECT_EQ(s.GetLength(), 10) << "GBK bytes, two a character";
    // The characters start at bytes 0, 2, 4, 6 and 8. Left(4) is therefore two characters, and
    // Find below gives 6 for the fourth.
    EXPECT_EQ(s.Left(4), "位置");
    EXPECT_EQ(s.Mid(4, 2), "与");
    EXPECT_EQ(s.Right(4), "大小");
    EXPECT_EQ(s.Mid(8), "小");
    // A start beyond the end gives an empty string, not an error.
    EXPECT_EQ(s.Mid(20), "");
    EXPECT_EQ(s.Find("大"), 6);
    EXPECT_EQ(s.Find('x'), -1);

    CString f;
    f.Format("%s:%d:%.1f", "比例", 5, 2.25);
    // 2.25 is exact in binary, and the tie rounds to the even digit: 2.2, not 2.3.
    EXPECT_EQ(f, "比例:5:2.2");
    f += "尺";
    f += '!';
    EXPECT_EQ(f + CString("?"), "比例:5:2.2尺!?");
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_NE(f, "x");

    CString b;
    char* buffer = b.GetBuffer(16);
    std::strcpy(buffer, "1:50");
    // Without an argument the length is taken from the terminator strcpy wrote; with one, as
    // below, the string is cut to that many bytes.
    b.ReleaseBuffer();
    EXPECT_EQ(b.GetLength(), 4);
    EXPECT_EQ(b.Find(':'), 1);
    b.ReleaseBuffer(1);
    EXPECT_EQ(b, "1");

    CString t("  12 ");
    EXPECT_EQ(t.Trim(), "12");
    CString mixed("Ab比");
    // A GBK trail byte can have the value of an ASCII lower-case letter, so upper-casing has to
    // step over whole characters.
    EXPECT_EQ(mixed.MakeUpper(), "AB比") << "the bytes of a Chinese character are left alone";
    CString r("1:2:3");
    EXPECT_EQ(r.Replace(":", "-"), 2);
    EXPECT_EQ(r, "1-2-3");
    CString longText;
    longText.Format("%0300d", 1);
    EXPECT_EQ(longText.GetLength(), 300);
    EXPECT_TRUE(CString().IsEmpty());
}

}  // namespace
