/*
 * Gives the entry a fixed sheet title by element kind. The titles are string literals, so a caller
 * must not free them.
 */
#include "plenaro/entry/ElementKindTable.h"

namespace plenaro {

const char* SheetTitleOf(LONG kind) {
    switch (kind) {
        case ELEMENT_LEGEND: return "图例";
        case ELEMENT_NORTHARROW: return "指北针";
        case ELEMENT_SCALEBAR: return "比例尺";
        case ELEMENT_CHART: return "统计图属性";
        case ELEMENT_LINE: return "线";
        case ELEMENT_TITLE: return "标题";
        case ELEMENT_WALLPAPER: return "墙纸";
        case ELEMENT_PICTURE: return "图片";
        default: return nullptr;
    }
}

}  // namespace plenaro
