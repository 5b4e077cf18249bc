#include "platform/win/controls/ImageList.h"

#include <memory>
#include <set>
#include <vector>

struct IMAGELIST__ {
    int cx = 0, cy = 0;
    UINT flags = 0;
    int grow = 0;
    // Each image as its own bitmap and the colour drawn transparent (CLR_INVALID: none).
    std::vector<std::pair<HBITMAP, COLORREF>> images;
};

namespace {
std::set<HIMAGELIST>& Lists() {
    static std::set<HIMAGELIST> lists;
    return lists;
}
IMAGELIST__* Live(HIMAGELIST list) { return Lists().count(list) ? list : nullptr; }
}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int grow) {
    if (cx <= 0 || cy <= 0) return nullptr;
    auto* list = new IMAGELIST__{cx, cy, flags, grow, {}};
    Lists().insert(list);
    return list;
}

BOOL ImageList_Destroy(HIMAGELIST handle) {
    IMAGELIST__* list = Live(handle);
    if (!list) return FALSE;
    for (auto& image : list->images) DeleteObject(image.first);
    Lists().erase(list);
    delete list;
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST handle) {
    IMAGELIST__* list = Live(handle);
    return list ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
    IMAGELIST__* list = Live(handle);
    if (!list) return FALSE;
    if (cx) *cx = list->cx;
    if (cy) *cy = list->cy;
    return TRUE;
}

int ImageList_AddMasked(HIMAGELIST handle, HBITMAP bitmap, COLORREF mask) {
    IMAGELIST__* list = Live(handle);
    BITMAP info{};
    if (!list || !GetObject(bitmap, sizeof info, &info) || info.bmWidth < list->cx) return -1;
    HDC src = CreateCompatibleDC(nullptr);
    HDC dst = CreateCompatibleDC(nullptr);
    HGDIOBJ oldSrc = SelectObject(src, bitmap);
    int first = static_cast<int>(list->images.size());
    for (int x = 0; x + list->cx <= info.bmWidth; x += list->cx) {
        HBITMAP image = CreateCompatibleBitmap(src, list->cx, list->cy);
        HGDIOBJ oldDst = SelectObject(dst, image);
        BitBlt(dst, 0, 0, list->cx, list->cy, src, x, 0, SRCCOPY);
        SelectObject(dst, oldDst);
        list->images.push_back({image, (list->flags & ILC_MASK) ? mask : CLR_INVALID});
    }
    SelectObject(src, oldSrc);
    DeleteDC(src);
    DeleteDC(dst);
    return first;
}

BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT) {
    IMAGELIST__* list = Live(handle);
    if (!list || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
    auto [image, mask] = list->images[static_cast<size_t>(index)];
    HDC src = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(src, image);
    BOOL ok = mask == CLR_INVALID ? BitBlt(dc, x, y, list->cx, list->cy, src, 0, 0, SRCCOPY)
                                  : TransparentBlt(dc, x, y, list->cx, list->cy, src, 0, 0, list->cx, list->cy, mask);
    SelectObject(src, old);
    DeleteDC(src);
    return ok;
}
