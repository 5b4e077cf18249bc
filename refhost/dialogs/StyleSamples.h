// How the host's dialogs draw what they offer: colour cells, and samples of line styles, fill
// patterns, point symbols and text styles. Lines, areas and texts go through the host's display
// device, so a sample looks like the layout will; the device's own calls stay out of the call log,
// which records what the library asks of the host.
#pragma once

#include <string>

#include "host/records/StyleRecords.h"
#include "platform/afx/Afx.h"

namespace refhost {

// The symbol library as the pickers list it, the entries the display device draws differently:
// line styles 1 to 20 (1 is the solid line) and fill patterns 0 to 6 (0 is no pattern).
inline constexpr LONG kFirstLineStyle = 1;
inline constexpr LONG kLastLineStyle = 20;
inline constexpr LONG kFirstPattern = 0;
inline constexpr LONG kLastPattern = 6;

// "7", or "无" for a number without a colour (GBK).
std::string ColorLabel(LONG colorNo);
// The colour in a grey frame; a number without a colour is white, struck through in red.
void FillColorCell(CDC& dc, const CRect& box, LONG colorNo);

// A line of the style across `area`, bent once so that its joins show; a parallel line with its
// auxiliary line beside it.
void DrawLineSample(CDC& dc, const CRect& area, const LINSTYLE_INFOstruct& line);
// A rectangle filled with the area style, inset in `area`.
void DrawAreaSample(CDC& dc, const CRect& area, const PATTERN_INFOstruct& fill);
// The point symbol at the centre of `area`, with its anchor marked.
void DrawPointSample(CDC& dc, const CRect& area, const POINTSTYLE_INFOstruct& point);
// A line of Chinese and Latin characters in font `fontNo`, six millimetres high.
void DrawFontSample(CDC& dc, const CRect& area, LONG fontNo);
// A Chinese line in the first font and a Latin line in the second, in the style's size and colour.
void DrawTextSample(CDC& dc, const CRect& area, const TEXT_INFO& text);

}  // namespace refhost
