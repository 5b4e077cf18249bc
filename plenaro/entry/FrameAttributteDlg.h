// The library's one export: opens the attribute sheet of one layout element and, on OK, tells the
// viewport that the layout changed.
#pragma once

#include "host/Host.h"

#define PLENARO_EXPORT __attribute__((visibility("default")))

PLENARO_EXPORT void FrameAttributteDlg(IGisDocument* document, IFrameViewPort* viewport, ICartoElement* element);
