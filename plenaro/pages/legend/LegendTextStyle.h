// The host's text-style dialog as the legend dialogs open it: on a copy of the style, with no
// owner window, the copy taken back only when the user confirms.
#pragma once

#include "host/Host.h"

// True when the user confirmed; `style` is then the edited style, otherwise it is unchanged.
bool EditTextStyle(TEXT_INFO& style);
