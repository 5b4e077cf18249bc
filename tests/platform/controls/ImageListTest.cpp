// Image lists cut from 24-bit strips with a mask colour, bitmap resources decoded from BMP files,
// and the pixels read back as a device-independent bitmap.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win/DialogTemplate.h"
#include "platform/win/WinApi.h"
#include "platform/win/controls/ImageList.h"
#include "tests/support/ToolbarImages.h"

namespace {

// A canvas pixel nothing has drawn on has this colour, so reading it after a draw shows that the
// image was transparent there.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(210, 30, 30);

HINSTANCE Module() {
    static HINSTANCE module = plat::RegisterModule("image-tests");
    return module;
}

// The caller owns the bitmap and deletes it with DeleteObject. Sizes of 0 without LR_DEFAULTSIZE
// keep the file's own width and height.
HBITMAP Strip(bool grey = false) {
    std::vector<unsigned char> bmp = testimages::ArrowStrip(grey);
    plat::RegisterBitmap(Module(), 1159, bmp.data(), bmp.size());
    return LoadImageA(Module(), MAKEINTRESOURCEA(1159), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
}

TEST(ImageList, AStripWithAMaskColourGivesOneImagePerButtonWhoseBackgroundIsTransparent) {
    HBITMAP strip = Strip();
    ASSERT_NE(strip, nullptr);
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 3, 0);
    // The result is the index of the first image added. The count comes from the strip's width:
    // three images of 16 pixels need 48.
    EXPECT_EQ(ImageList_AddMasked(list, strip, testimages::kBackground), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 3);
    testimages::Canvas canvas(16);
    ASSERT_TRUE(ImageList_Draw(list, 2, canvas.dc(), 0, 0, ILD_NORMAL));
    EXPECT_EQ(canvas.at(0, 0), kWhite);  // the grey background let the canvas through
    EXPECT_EQ(canvas.at(2, 2), kRed);    // the cross's corner

    // Without a mask the same strip draws its grey.
    HIMAGELIST opaque = ImageList_Create(16, 16, ILC_COLOR24, 3, 0);
    // This list has no ILC_MASK, so the mask colour has no effect. The canvas is not cleared in
    // between: pixel (0, 0) was white and turns grey only because this draw covers it.
    ImageList_AddMasked(opaque, strip, testimages::kBackground);
    ImageList_Draw(opaque, 2, canvas.dc(), 0, 0, ILD_NORMAL);
    EXPECT_EQ(canvas.at(0, 0), testimages::kBackground);

    // The list keeps copies: deleting the strip leaves the images.
    DeleteObject(strip);
    EXPECT_TRUE(ImageList_Draw(list, 0, canvas.dc(), 0, 0, ILD_NORMAL));
    ImageList_Destroy(list);
    ImageList_Destroy(opaque);
}

TEST(ImageList, DisabledImagesAreGreyAndKeepTheirTransparency) {
    HBITMAP strip = Strip();
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 3, 0);
    ImageList_AddMasked(list, strip, testimages::kBackground);
    DeleteObject(strip);
    testimages::Canvas canvas(16);
    ASSERT_TRUE(ImageList_DrawDisabled(list, 2, canvas.dc(), 0, 0));
    COLORREF cross = canvas.at(2, 2);
    // Equal channels mean grey; kRed with 210, 30, 30 would fail the first comparison. White has
    // equal channels too, so it is ruled out separately.
    EXPECT_EQ(GetRValue(cross), GetGValue(cross));
    EXPECT_EQ(GetGValue(cross), GetBValue(cross));
    EXPECT_NE(cross, kWhite);
    EXPECT_EQ(canvas.at(0, 0), kWhite);
    ImageList_Destroy(list);
}

TEST(ImageList, ADestroyedListDrawsNothingAndItsHandleIsNotGivenAgain) {
    HIMAGELIST first = ImageList_Create(16, 16, ILC_COLOR24, 1, 0);
    ASSERT_TRUE(ImageList_Destroy(first));
    EXPECT_FALSE(ImageList_Destroy(first));
    // The second list is created after the first is gone, when a freed handle could be given out
    // again. Were it reused, the calls on first below would reach this live list.
    HIMAGELIST second = ImageList_Create(16, 16, ILC_COLOR24, 1, 0);
    EXPECT_NE(second, first);
    testimages::Canvas canvas(16);
    EXPECT_FALSE(ImageList_Draw(first, 0, canvas.dc(), 0, 0, ILD_NORMAL));
    EXPECT_EQ(ImageList_GetImageCount(first), 0);
    ImageList_Destroy(second);
    EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR24, 1, 0), nullptr);
}

TEST(BitmapResource, TheFirstPixelInMemoryIsTheBottomLeftOneAndBadFilesLoadNothing) {
    // Bottom-left blue, top-left green, the rest grey.
    std::vector<unsigned char> bmp = testimages::Bmp24(5, 3, [](int x, int y) {
        if (x == 0 && y == 2) return RGB(0, 0, 255);
        if (x == 0 && y == 0) return RGB(0, 255, 0);
        return testimages::kBackground;
    });
    plat::RegisterBitmap(Module(), 2000, bmp.data(), bmp.size());
    HBITMAP bitmap = LoadImageA(Module(), MAKEINTRESOURCEA(2000), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    ASSERT_TRUE(GetObject(bitmap, sizeof info, &info));
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 3);
    BITMAPINFO dib;
    dib.bmiHeader.biWidth = 5;
    dib.bmiHeader.biHeight = 3;
    dib.bmiHeader.biBitCount = 24;
    std::vector<unsigned char> bits(16 * 3);  // rows of 15 bytes padded to 16
    EXPECT_EQ(GetDIBits(nullptr, bitmap, 0, 3, bits.data(), &dib, DIB_RGB_COLORS), 3);
    EXPECT_EQ(RGB(bits[2], bits[1], bits[0]), RGB(0, 0, 255));     // bottom-left, blue green red
    // Two padded rows of 16 put the top row at byte 32: blue at 32, green at 33, red at 34.
    EXPECT_EQ(RGB(bits[34], bits[33], bits[32]), RGB(0, 255, 0));  // last row in memory: the top
    DeleteObject(bitmap);

    EXPECT_EQ(LoadImageA(Module(), MAKEINTRESOURCEA(2001), IMAGE_BITMAP, 0, 0, 0), nullptr);
    // The headers usually take 54 bytes, which leaves 6 for pixels where three rows of 16 need 48.
    // The signature is intact, so only the length gives the damage away.
    std::vector<unsigned char> cut(bmp.begin(), bmp.begin() + 60);  // pixels missing
    plat::RegisterBitmap(Module(), 2002, cut.data(), cut.size());
    EXPECT_EQ(LoadImageA(Module(), MAKEINTRESOURCEA(2002), IMAGE_BITMAP, 0, 0, 0), nullptr);
    std::vector<unsigned char> text = {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'};
    plat::RegisterBitmap(Module(), 2003, text.data(), text.size());
    EXPECT_EQ(LoadBitmapA(Module(), MAKEINTRESOURCEA(2003)), nullptr);
}

}  // namespace

namespace {

TEST(BitmapResource, AFileEmbeddedAtBuildTimeIsABitmapOfItsModule) {
    // No bitmap is registered in this test: asking for the module by name must give the one that
    // already holds 7159.
    HBITMAP strip = LoadImageA(plat::RegisterModule("embedded-tests"), MAKEINTRESOURCEA(7159), IMAGE_BITMAP,
                               0, 0, LR_CREATEDIBSECTION);
    ASSERT_NE(strip, nullptr);
    BITMAP info{};
    GetObject(strip, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 48);
    EXPECT_EQ(info.bmHeight, 16);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, strip);
    EXPECT_EQ(GetPixel(dc, 0, 0), testimages::kBackground);
    // The third image starts at x = 32, so 34 is its column 2, the same pixel the canvas tests
    // read at (2, 2).
    EXPECT_EQ(GetPixel(dc, 34, 2), kRed);  // the cross's corner in the third image
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(strip);
}

}  // namespace
