// The packed records as the pages prepare them: bytes written at the positions the pages use must
// land on the named fields, and the objects the pages build on raw blocks must have their sizes.
#include <gtest/gtest.h>

#include <cstring>

#include "host/Host.h"

namespace {

// Pins the byte layout of the host's packed records. PutAt writes a value at a raw offset of a
// zeroed record, and the test then reads the named field; a field that moved, or changed its size,
// no longer gives back the value written. Other tests go the opposite way, setting a named field
// and reading the raw bytes, or build an object on a block of fixed size. The offsets and block
// sizes are literals on purpose: deriving them from the declarations would make the checks agree
// with any layout.
template <class R, class T>
void PutAt(R& record, size_t offset, T value) {
    // Copied bytewise because many offsets are unaligned for their type. sizeof(T) sets how many
    // bytes are written, so the argument needs the field's exact type: 10.0 in place of 10.0f
    // would write eight bytes and spill into the next field.
    std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, sizeof(T));
}

// The legend editor's starting records, prepared byte by byte on zeroed blocks.
TEST(RecordLayout, LegendEditorPreparedBytesLandOnTheNamedFields) {
    POINTSTYLE_INFOstruct point{};
    PutAt(point, 2, LONG{1});
    PutAt(point, 6, 10.0f);
    PutAt(point, 10, 10.0f);
    PutAt(point, 18, 1.0f);
    PutAt(point, 30, LONG{1});
    // The unary plus makes a copy: EXPECT_EQ takes its arguments by reference, which a packed
    // field cannot bind to.
    EXPECT_EQ(+point.symbol, 1);
    EXPECT_EQ(+point.height, 10.0f);
    EXPECT_EQ(+point.width, 10.0f);
    EXPECT_EQ(+point.penWidth, 1.0f);
    EXPECT_EQ(+point.color, 1);

    LINSTYLE_INFOstruct line{};
    PutAt(line, 2, LONG{4});
    // The LONG at 2 ends with byte 5 and byte 6 stays zero, so this float starts at the odd offset
    // 7.
    PutAt(line, 7, 1.0f);
    PutAt(line, 19, LONG{5});
    PutAt(line, 35, 10.0f);
    PutAt(line, 39, 12.0f);
    EXPECT_EQ(+line.lineStyle, 4);
    EXPECT_EQ(+line.width, 1.0f);
    EXPECT_EQ(+line.color, 5);
    EXPECT_EQ(+line.xCoef, 10.0f);
    EXPECT_EQ(+line.yCoef, 12.0f);

    PATTERN_INFOstruct area{};
    PutAt(area, 2, LONG{3});
    PutAt(area, 17, 10.0f);
    PutAt(area, 21, 11.0f);
    PutAt(area, 29, LONG{5});
    PutAt(area, 33, 1.0f);
    EXPECT_EQ(+area.pattern, 3);
    EXPECT_EQ(+area.patHeight, 10.0f);
    EXPECT_EQ(+area.patWidth, 11.0f);
    EXPECT_EQ(+area.patColor, 5);
    EXPECT_EQ(+area.penWidth, 1.0f);
}

TEST(RecordLayout, TextInfoFieldsFollowOneAnotherWithoutGaps) {
    TEXT_INFO t{};
    // Three little-endian shorts, 1, 2 and 3, fill bytes 0 to 5. Four floats from 6 and a LONG at
    // 22 complete the 26 bytes.
    const unsigned char bytes[26] = {1, 0, 2, 0, 3, 0};
    std::memcpy(&t, bytes, sizeof(bytes));
    PutAt(t, 6, 5.0f);
    PutAt(t, 10, 4.0f);
    PutAt(t, 14, 0.5f);
    PutAt(t, 18, 30.0f);
    PutAt(t, 22, LONG{-2});
    EXPECT_EQ(+t.font, 1);
    EXPECT_EQ(+t.font2, 2);
    EXPECT_EQ(+t.style, 3);
    EXPECT_EQ(+t.height, 5.0f);
    EXPECT_EQ(+t.width, 4.0f);
    EXPECT_EQ(+t.spacing, 0.5f);
    EXPECT_EQ(+t.angle, 30.0f);
    EXPECT_EQ(+t.color, -2);
}

// A symbol cell and a legend item carry the same style bytes after their own headers.
TEST(RecordLayout, StyleBytesSitBehindTheHeadersOfCellAndItem) {
    display_Info cell{};
    cell.type = SYMBOL_LINE;
    cell.style.line.width = 0.5f;
    LEGENDITEM item{};
    item.kind = LEGENDITEM_LINE;
    std::memcpy(&item.style, &cell.style, sizeof(LINSTYLE_INFOstruct));
    const char* raw = reinterpret_cast<const char*>(&item);
    float width;
    // 130 is where the style starts in a legend item; 7 is the offset of the width within a line
    // style, as in the first test.
    std::memcpy(&width, raw + 130 + 7, sizeof(width));
    EXPECT_EQ(width, 0.5f);
    EXPECT_EQ(reinterpret_cast<const char*>(&cell.style) - reinterpret_cast<const char*>(&cell), 4);
}

TEST(RecordLayout, LegendGroupBuiltOnARawBlockOfItsSize) {
    // Placement new does not check the room it is given, so CDrs_Legend must not outgrow these 248
    // bytes.
    void* block = ::operator new(248);
    auto* group = new (block) CDrs_Legend();
    group->m_titleAlign = 2;
    EXPECT_EQ(static_cast<const unsigned char*>(block)[129], 2);
    // An object made by placement new is destroyed by hand, before its block is freed.
    group->~CDrs_Legend();
    ::operator delete(block);
}

TEST(RecordLayout, MapParameterRecordFitsTheBufferAMapItemFills) {
    unsigned char buffer[928] = {};
    MAPPARAM_INFO* p = reinterpret_cast<MAPPARAM_INFO*>(buffer);
    PutAt(*p, 0, short{1});
    PutAt(*p, 2, static_cast<signed char>(-3));
    PutAt(*p, 3, 50000.0);
    MAPPARAM_INFO copy;
    // Needs a record of at most 928 bytes, the size of the buffer it reads.
    std::memcpy(&copy, buffer, sizeof(copy));
    EXPECT_EQ(+copy.kind, 1);
    EXPECT_EQ(+copy.unit, -3);
    EXPECT_EQ(+copy.scale, 50000.0);
}

TEST(RecordLayout, InterfaceIdentifiersAreDistinct) {
    // Kept by hand: a new identifier is compared only once it is added here.
    const IID ids[] = {IID_IUnknown,           IID_IFrameViewPort,      IID_ILayoutFrame,
                       IID_IViewFrame,         IID_IGisDocument,        IID_IDocumentPage,
                       IID_ILayoutView,        IID_ILayoutPage,         IID_IPageFrame,
                       IID_ICoordTransform,    IID_IViewPortOutput,     IID_ICartoElement,
                       IID_ILineElement,       IID_ITextElement,        IID_IWallpaperElement,
                       IID_INorthArrowElement, IID_IScaleBarElement,    IID_ILegendElement,
                       IID_IChartElement,      IID_IElementFrame,       IID_IMapFrameElement,
                       IID_IMapItem,           IID_IExcludedMapItem,    IID_IDisplayDevice,
                       IID_IDisplayParameters, IID_IDisplayDeviceSetup, CLSID_DisplayDevice};
    for (size_t i = 0; i < std::size(ids); ++i)
        for (size_t j = i + 1; j < std::size(ids); ++j)
            EXPECT_FALSE(ids[i] == ids[j]) << i << " and " << j;
}

}  // namespace
