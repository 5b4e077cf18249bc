// Icon resources and the list view's icon view: an icon file loads into an icon, an image list
// takes it scaled with its transparent pixels kept, and an icon-view list lays its entries out as
// image-over-label cells without a header, chooses them by click and key, and tells its parent of
// every entry whose state changed, also the one that lost the selection.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/win/DialogTemplate.h"
#include "platform/win/Icon.h"
#include "platform/win/WinApi.h"
#include "platform/win/controls/ImageList.h"
#include "tests/support/ControlTestSupport.h"
#include "tests/support/ToolbarImages.h"

using namespace ctltest;
using namespace plat::dialog;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

HINSTANCE Module() {
    static HINSTANCE module = plat::RegisterModule("icon-tests");
    return module;
}

// A 32 x 32 icon file of 16 colours: the left half red (palette index 9), the right half masked.
std::vector<std::uint8_t> HalfRedIcon() {
    std::vector<std::uint8_t> out;
    auto u8 = [&](std::uint32_t v) { out.push_back(static_cast<std::uint8_t>(v)); };
    auto u16 = [&](std::uint32_t v) { u8(v & 0xFF), u8(v >> 8); };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    u16(0), u16(1), u16(1);
    u8(32), u8(32), u8(16), u8(0), u16(1), u16(4), u32(40 + 64 + 512 + 128), u32(22);
    u32(40), u32(32), u32(64), u16(1), u16(4), u32(0), u32(640), u32(0), u32(0), u32(16), u32(0);
    for (int i = 0; i < 16; ++i)
        u32(i == 9 ? 0x00FF0000u : 0);  // blue, green, red, 0 in memory
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; x += 2)
            u8(x < 16 ? 0x99 : 0x00);
    for (int y = 0; y < 32; ++y)
        u32(0xFFFF0000u);  // the mask's bytes 00 00 FF FF: the right 16 pixels are transparent
    return out;
}

TEST(IconResource, LoadsIntoAMaskedImageListScaledAndKeepsItsTransparentPixels) {
    std::vector<std::uint8_t> file = HalfRedIcon();
    plat::RegisterIcon(Module(), 1033, file.data(), file.size());
    HICON icon = LoadIconA(Module(), MAKEINTRESOURCEA(1033));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconA(Module(), MAKEINTRESOURCEA(1034)), nullptr) << "no such icon";

    // The chart page's list: 30 x 30 images from 32 x 32 icons.
    HIMAGELIST list = ImageList_Create(30, 30, ILC_COLOR32 | ILC_MASK, 1, 1);
    EXPECT_EQ(ImageList_AddIcon(list, icon), 0);
    EXPECT_EQ(ImageList_AddIcon(list, icon), 1);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    testimages::Canvas canvas(32);
    ASSERT_TRUE(ImageList_Draw(list, 1, canvas.dc(), 0, 0, ILD_NORMAL));
    EXPECT_EQ(canvas.at(0, 0), kRed);
    EXPECT_EQ(canvas.at(14, 29), kRed);
    EXPECT_EQ(canvas.at(15, 0), kWhite) << "the masked half let the canvas through";
    EXPECT_EQ(canvas.at(29, 29), kWhite);
    EXPECT_EQ(canvas.at(30, 0), kWhite) << "drawn 30 pixels wide";

    // The list keeps its own copy: the icon can go.
    size_t live = plat::LiveIconCount();
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(plat::LiveIconCount(), live - 1);
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_EQ(ImageList_AddIcon(list, icon), -1) << "a destroyed icon adds nothing";
    ImageList_Destroy(list);
}

TEST(IconResource, DataThatIsNoIconFileLoadsNothing) {
    std::vector<std::uint8_t> file = HalfRedIcon();
    const std::vector<std::vector<std::uint8_t>> broken = {
        {},
        std::vector<std::uint8_t>(file.begin(), file.begin() + 200),  // cut inside the colour rows
        [&] {
            auto f = file;
            f[2] = 2;  // a cursor file, not an icon
            return f;
        }(),
    };
    for (size_t i = 0; i < broken.size(); ++i) {
        plat::RegisterIcon(Module(), 2000 + static_cast<int>(i), broken[i].data(), broken[i].size());
        EXPECT_EQ(LoadIconA(Module(), MAKEINTRESOURCEA(2000 + static_cast<int>(i))), nullptr) << i;
    }
}

enum : int { kList = 600, kOther = 601 };

std::vector<std::string> g_changes;

LRESULT ListHook(HWND, UINT msg, WPARAM, LPARAM lp) {
    if (msg != WM_NOTIFY) return 0;
    auto* lv = reinterpret_cast<NMLISTVIEW*>(lp);
    if (lv->hdr.idFrom == kList && lv->hdr.code == LVN_ITEMCHANGED)
        g_changes.push_back(std::to_string(lv->iItem) + ":" + std::to_string(lv->uOldState) + ">" +
                            std::to_string(lv->uNewState));
    return 0;
}

class IconView : public ::testing::Test {
protected:
    Fixture fixture;
    HWND dlg = nullptr;
    HWND list = nullptr;
    HIMAGELIST images = nullptr;

    void SetUp() override {
        g_changes.clear();
        g_hostHook = ListHook;
        // As the chart page has it: a narrow icon list, one entry selectable, selection always shown.
        dlg = OpenHost({Control("SysListView32", "", kList, 7, 7, 45, 160,
                                WS_TABSTOP | WS_BORDER | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                                    LVS_NOCOLUMNHEADER | LVS_NOSCROLL),
                        Control("Edit", "", kOther, 100, 10, 60, 14, WS_TABSTOP)});
        list = GetDlgItem(dlg, kList);
        images = ImageList_Create(30, 30, ILC_COLOR32 | ILC_MASK, 1, 1);
        std::vector<std::uint8_t> file = HalfRedIcon();
        plat::RegisterIcon(Module(), 1033, file.data(), file.size());
        HICON icon = LoadIconA(Module(), MAKEINTRESOURCEA(1033));
        ImageList_AddIcon(images, icon);
        DestroyIcon(icon);
        SendMessageA(list, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
        for (const char* label : {"标题", "图例", "图表"}) {
            LVITEMA item;
            item.mask = LVIF_TEXT | LVIF_IMAGE;
            item.iItem = 99;
            item.pszText = const_cast<char*>(label);
            item.iImage = 0;
            SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
        SetFocus(GetDlgItem(dlg, kOther));
        g_changes.clear();
    }
    void TearDown() override {
        g_hostHook = nullptr;
        ImageList_Destroy(images);
    }

    RECT itemRect(int row, int code) {
        RECT r{};
        r.left = code;
        SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    UINT state(int row) {
        return static_cast<UINT>(
            SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED | LVIS_FOCUSED));
    }
    void clickIcon(int row) {
        RECT r = itemRect(row, LVIR_ICON);
        Click(list, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    static constexpr UINT kBoth = LVIS_SELECTED | LVIS_FOCUSED;
    static std::string change(int row, UINT from, UINT to) {
        return std::to_string(row) + ":" + std::to_string(from) + ">" + std::to_string(to);
    }
};

TEST_F(IconView, EntriesStandInACellEachImageOverLabelWithoutAHeader) {
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    EXPECT_FALSE(header && IsWindowVisible(header));
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_NORMAL, 0)), images);
    RECT client{};
    GetClientRect(list, &client);
    for (int row = 0; row < 3; ++row) {
        RECT cell = itemRect(row, LVIR_BOUNDS);
        RECT icon = itemRect(row, LVIR_ICON);
        RECT label = itemRect(row, LVIR_LABEL);
        // A list narrower than two cells holds one entry a grid row, from the top.
        EXPECT_EQ(cell.left, 0) << row;
        EXPECT_EQ(cell.top, row == 0 ? 0 : itemRect(row - 1, LVIR_BOUNDS).bottom) << row;
        EXPECT_EQ(icon.right - icon.left, 30);
        EXPECT_EQ(icon.bottom - icon.top, 30);
        EXPECT_EQ(icon.left + icon.right, cell.left + cell.right) << "the image is centred";
        EXPECT_GE(label.top, icon.bottom) << "the label is under the image";
        EXPECT_LE(label.bottom, cell.bottom);
        EXPECT_LE(cell.right, client.right);
    }
    LVITEMA item;
    item.mask = LVIF_IMAGE;
    item.iItem = 2;
    item.iImage = -7;
    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.iImage, 0);
}

TEST_F(IconView, AClickChoosesAnEntryAndBothEntriesWhoseStateChangedAreTold) {
    clickIcon(0);
    EXPECT_EQ(state(0), kBoth);
    EXPECT_EQ(g_changes, std::vector<std::string>{change(0, 0, kBoth)});

    g_changes.clear();
    clickIcon(2);
    EXPECT_EQ(state(0), 0u);
    EXPECT_EQ(state(2), kBoth);
    // The entry losing the selection is told first, the one gaining it last.
    ASSERT_FALSE(g_changes.empty());
    EXPECT_EQ(g_changes.front(), change(0, kBoth, LVIS_FOCUSED));
    EXPECT_EQ(g_changes.back(), change(2, 0, kBoth));

    // Keys move through the grid: Up and Down by a grid row, which here is one entry.
    g_changes.clear();
    Press(VK_UP);
    EXPECT_EQ(state(1), kBoth);
    EXPECT_EQ(g_changes.back(), change(1, 0, kBoth));
    Press(VK_RIGHT);
    EXPECT_EQ(state(2), kBoth);

    // A click beside the entries unselects: the chosen one is told.
    g_changes.clear();
    RECT last = itemRect(2, LVIR_BOUNDS);
    Click(list, 5, last.bottom + 20);
    EXPECT_EQ(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0), 0);
    EXPECT_EQ(g_changes, std::vector<std::string>{change(2, kBoth, LVIS_FOCUSED)});
}

TEST_F(IconView, TheSelectionStaysShownWhenTheListLosesTheFocus) {
    clickIcon(1);
    SetFocus(GetDlgItem(dlg, kOther));
    plat::PumpPending();
    EXPECT_EQ(state(1), kBoth);
    // The label of the chosen entry keeps a selection background: button face without the focus.
    RECT label = itemRect(1, LVIR_LABEL);
    HDC dc = GetDC(list);
    COLORREF under = GetPixel(dc, label.left + 1, label.top + 1);
    ReleaseDC(list, dc);
    EXPECT_EQ(under, GetSysColor(COLOR_BTNFACE));
}

}  // namespace
