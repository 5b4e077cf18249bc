// What the attribute sheet shows for each element kind that ICartoElement::GetKind reports.
//
//   kind  element        pages before the common two                      sheet title
//   1     legend         图例分组条目设置, 图例文本显示设置                 图例
//   2     north arrow    指北针属性                                        指北针
//   3     scale bar      属性一, 属性二                                    比例尺
//   7     chart          统计图设置 (in the chart's own sheet)              统计图属性
//   10    map frame      排版框                                            the map frame's name
//   11    line           线                                                线
//   12    title          文本                                              标题
//   13    wallpaper      区                                                墙纸
//   14    picture        none                                              图片
//   other                none                                              属性
#pragma once

#include "host/Elements.h"

namespace plenaro {

// The fixed sheet title of a kind; null for the map frame (titled with its name) and kinds not in
// the table (the sheet's caption, "属性", stays). The chart's title is its own sheet's caption.
const char* SheetTitleOf(LONG kind);

}  // namespace plenaro
