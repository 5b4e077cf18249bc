/*
 * Keeps image lists in a process-wide table from handle to data and draws their images by index.
 * Each image is its own bitmap, already cut or scaled to the list's size, with transparency
 * expressed as one key colour rather than alpha. Adding from a strip or an icon produces such
 * bitmaps, and both draw calls end in `Blit`, which leaves out the key colour. The greyed variant
 * is made at its first use and stays with the image until that image is replaced or the list
 * destroyed.
 */
#include "platform/win/controls/ImageList.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/win/Icon.h"

namespace {

// CLR_INVALID as `transparent` marks an image drawn with all its pixels; any other value is the
// key colour shared by `bitmap` and `greyed`.
struct Image {
    HBITMAP bitmap = nullptr;
    HBITMAP greyed = nullptr;  // made when first drawn disabled
    COLORREF transparent = CLR_INVALID;
};

struct ImageListData {
    int cx = 0, cy = 0;
    UINT flags = 0;
    std::vector<Image> images;
    // The list owns its bitmaps. Image itself has no destructor, so copying one while the vector
    // grows does not free anything.
    ~ImageListData() {
        for (Image& i : images) {
            DeleteObject(i.bitmap);
            if (i.greyed) DeleteObject(i.greyed);
        }
    }
};

// Never destroyed: lists still alive at exit would delete their bitmaps after the drawing layer's
// own tables are gone.
std::map<HIMAGELIST, std::unique_ptr<ImageListData>>& Lists() {
    static auto* lists = new std::map<HIMAGELIST, std::unique_ptr<ImageListData>>();
    return *lists;
}

// Handles are counter values, not addresses, so they must be looked up with Live() and cannot be
// dereferenced.
std::uintptr_t g_nextHandle = 0x1000;

ImageListData* Live(HIMAGELIST list) {
    auto it = Lists().find(list);
    return it == Lists().end() ? nullptr : it->second.get();
}

const Image* ImageAt(ImageListData* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->images.size())) return nullptr;
    return &list->images[static_cast<size_t>(index)];
}

// Copies one whole image at its stored size. The source context gets its old bitmap back before it
// is deleted, leaving the image free to be selected again or deleted later.
BOOL Blit(const ImageListData& list, HBITMAP image, COLORREF transparent, HDC dc, int x, int y) {
    HDC src = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(src, image);
    BOOL ok = transparent == CLR_INVALID
                  ? BitBlt(dc, x, y, list.cx, list.cy, src, 0, 0, SRCCOPY)
                  : TransparentBlt(dc, x, y, list.cx, list.cy, src, 0, 0, list.cx, list.cy, transparent);
    SelectObject(src, old);
    DeleteDC(src);
    return ok;
}

// A grey copy of an image: light greys for light colours, darker for dark ones, lifted towards
// the button face so it reads as unavailable.
HBITMAP MakeGreyed(const ImageListData& list, const Image& image) {
    std::vector<unsigned char> bgra(static_cast<size_t>(list.cx) * static_cast<size_t>(list.cy) * 4);
    HDC src = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(src, image.bitmap);
    unsigned char* px = bgra.data();
    for (int y = 0; y < list.cy; ++y) {
        for (int x = 0; x < list.cx; ++x, px += 4) {
            COLORREF c = GetPixel(src, x, y);
            COLORREF out = c;
            // Key-coloured pixels are copied unchanged, so Blit() can drop them from the greyed
            // bitmap with the same key.
            if (c != image.transparent) {
                // The weights add up to 100, so luma stays within 0 to 255 and grey within 96 to
                // 224. Pure red gives 255 * 30 / 100 = 76, then 96 + 76 * 128 / 255 = 134.
                int luma = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
                int grey = 96 + luma * 128 / 255;
                out = RGB(grey, grey, grey);
                // A grey that happens to equal the key would vanish when drawn, so it is moved one
                // step darker.
                if (out == image.transparent) out = RGB(grey - 1, grey - 1, grey - 1);
            }
            px[0] = GetBValue(out);
            px[1] = GetGValue(out);
            px[2] = GetRValue(out);
            px[3] = 0xFF;
        }
    }
    SelectObject(src, old);
    DeleteDC(src);
    return CreateBitmap32(list.cx, list.cy, bgra.data());
}

// A colour none of the icon's own pixels has, for its transparent ones: the list keys it out.
COLORREF UnusedColour(const plat::IconImage& icon) {
    std::set<COLORREF> used;
    // Fully transparent pixels are left out of the set: their stored colour is replaced by the key
    // anyway.
    for (size_t i = 0; i + 3 < icon.bgra.size(); i += 4)
        if (icon.bgra[i + 3]) used.insert(RGB(icon.bgra[i + 2], icon.bgra[i + 1], icon.bgra[i]));
    COLORREF key = RGB(255, 0, 255);
    // The search starts at magenta, 0xFF00FF, and counts down; if the icon uses that, the next
    // candidate is 0xFF00FE, a red of 254.
    while (used.count(key))
        --key;
    return key;
}

// The icon scaled to the list's size, its transparent pixels in `key`.
HBITMAP IconBitmap(const ImageListData& list, const plat::IconImage& icon, COLORREF key) {
    std::vector<unsigned char> bgra(static_cast<size_t>(list.cx) * static_cast<size_t>(list.cy) * 4);
    unsigned char* px = bgra.data();
    for (int y = 0; y < list.cy; ++y) {
        // Nearest-pixel scaling by integer division: for a 32-pixel icon in a 16-pixel list,
        // target row 5 reads source row 5 * 32 / 16 = 10.
        int sy = y * icon.height / list.cy;
        for (int x = 0; x < list.cx; ++x, px += 4) {
            int sx = x * icon.width / list.cx;
            const unsigned char* from = &icon.bgra[(static_cast<size_t>(sy) * icon.width + sx) * 4];
            // Any nonzero alpha counts as opaque. The list stores no partial transparency, so soft
            // edges become solid pixels.
            bool opaque = from[3] != 0;
            px[0] = opaque ? from[0] : GetBValue(key);
            px[1] = opaque ? from[1] : GetGValue(key);
            px[2] = opaque ? from[2] : GetRValue(key);
            px[3] = 0xFF;
        }
    }
    return CreateBitmap32(list.cx, list.cy, bgra.data());
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
    if (cx <= 0 || cy <= 0) return nullptr;
    auto handle = reinterpret_cast<HIMAGELIST>(g_nextHandle++);
    auto list = std::make_unique<ImageListData>();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    Lists()[handle] = std::move(list);
    return handle;
}

BOOL ImageList_Destroy(HIMAGELIST handle) {
    return Lists().erase(handle) ? TRUE : FALSE;
}

int ImageList_GetImageCount(HIMAGELIST handle) {
    ImageListData* list = Live(handle);
    return list ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
    ImageListData* list = Live(handle);
    if (!list) return FALSE;
    if (cx) *cx = list->cx;
    if (cy) *cy = list->cy;
    return TRUE;
}

int ImageList_AddMasked(HIMAGELIST handle, HBITMAP bitmap, COLORREF mask) {
    ImageListData* list = Live(handle);
    BITMAP info{};
    // All refusals come before any context is made or image added, so -1 means the list is
    // unchanged.
    if (!list || !GetObject(bitmap, sizeof info, &info) || info.bmWidth < list->cx ||
        info.bmHeight < list->cy)
        return -1;
    HDC src = CreateCompatibleDC(nullptr);
    HDC dst = CreateCompatibleDC(nullptr);
    HGDIOBJ oldSrc = SelectObject(src, bitmap);
    int first = static_cast<int>(list->images.size());
    // Only whole images are taken: a 50-pixel strip in a 16-pixel list gives three, at x 0, 16 and
    // 32, and the last 2 pixels are ignored.
    for (int x = 0; x + list->cx <= info.bmWidth; x += list->cx) {
        HBITMAP image = CreateCompatibleBitmap(src, list->cx, list->cy);
        HGDIOBJ oldDst = SelectObject(dst, image);
        BitBlt(dst, 0, 0, list->cx, list->cy, src, x, 0, SRCCOPY);
        SelectObject(dst, oldDst);
        list->images.push_back({image, nullptr, (list->flags & ILC_MASK) ? mask : CLR_INVALID});
    }
    SelectObject(src, oldSrc);
    DeleteDC(src);
    DeleteDC(dst);
    return first;
}

int ImageList_ReplaceIcon(HIMAGELIST handle, int index, HICON icon) {
    ImageListData* list = Live(handle);
    const plat::IconImage* image = plat::IconOf(icon);
    if (!list || !image || image->width <= 0 || image->height <= 0) return -1;
    // A replacement must name an existing image; only -1 makes the list longer.
    if (index != -1 && !ImageAt(list, index)) return -1;
    bool masked = (list->flags & ILC_MASK) != 0;
    COLORREF key = masked ? UnusedColour(*image) : RGB(0, 0, 0);
    Image made{IconBitmap(*list, *image, key), nullptr, masked ? key : CLR_INVALID};
    if (index == -1) {
        list->images.push_back(made);
        return static_cast<int>(list->images.size()) - 1;
    }
    Image& old = list->images[static_cast<size_t>(index)];
    DeleteObject(old.bitmap);
    // The greyed copy was made from the old image, so it goes too; otherwise a disabled draw would
    // still show the replaced icon.
    if (old.greyed) DeleteObject(old.greyed);
    old = made;
    return index;
}

BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT) {
    ImageListData* list = Live(handle);
    const Image* image = ImageAt(list, index);
    // The draw style is ignored: whether a colour is left out depends on the image alone.
    return image ? Blit(*list, image->bitmap, image->transparent, dc, x, y) : FALSE;
}

BOOL ImageList_DrawDisabled(HIMAGELIST handle, int index, HDC dc, int x, int y) {
    ImageListData* list = Live(handle);
    // ImageAt() hands out a const image, so it serves as the range check here and the writable one
    // is fetched below to store the greyed copy.
    if (!ImageAt(list, index)) return FALSE;
    Image& image = list->images[static_cast<size_t>(index)];
    if (!image.greyed) image.greyed = MakeGreyed(*list, image);
    return Blit(*list, image.greyed, image.transparent, dc, x, y);
}
