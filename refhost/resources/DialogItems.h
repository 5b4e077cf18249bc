// Builders of the reference host's dialog templates: the item kinds its dialogs are made of, in
// dialog units. Template order is the tab order.
#pragma once

#include "platform/win/DialogTemplate.h"

namespace refhost::items {

// A modal dialog of the host: caption, system menu and modal frame; DoModal shows it.
DialogTemplate Modal(int id, const char* caption, int cx, int cy);

DialogItemTemplate Label(const char* text, int x, int y, int cx, int cy = 8);
DialogItemTemplate Edit(int id, int x, int y, int cx, int cy = 12);
DialogItemTemplate DropList(int id, int x, int y, int cx, int cyOpen = 80);
DialogItemTemplate Check(int id, const char* text, int x, int y, int cx);
DialogItemTemplate Push(int id, const char* text, int x, int y, int cx = 50, int cy = 14);
DialogItemTemplate Group(const char* text, int x, int y, int cx, int cy);
// An owner-drawn button that shows a colour number (CColorSwatchButton).
DialogItemTemplate Swatch(int id, int x, int y, int cx, int cy = 13);
// A static the dialog paints itself (CStylePreview).
DialogItemTemplate Preview(int id, int x, int y, int cx, int cy);
// A grid of drawn entries (CCellGrid).
DialogItemTemplate Grid(int id, int x, int y, int cx, int cy);

// OK (the default button) and Cancel side by side, their right edge at `right`.
void AddOkCancel(DialogTemplate& t, int right, int y);

}  // namespace refhost::items
