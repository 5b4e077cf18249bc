// The list gallery: two report lists (the second overflowing, with its scroll bar) under flat
// toolbars with 24-bit images, laid out as the legend editor shows them, for screenshots. Its
// procedure adds the columns, rows, toolbars and their images on WM_INITDIALOG and answers the
// toolbars' tip requests.
#pragma once

#include "platform/win/DialogTemplate.h"
#include "platform/win/WinApi.h"

enum ListGalleryId : int {
    kListGalleryGroups = 1324,
    kListGalleryItems = 1119,
    kListGalleryGroupBar = 1400,
    kListGalleryItemBar = 1401,
    kListGalleryUp = 32777,  // the group toolbar's buttons; down is disabled
    kListGalleryDown = 32778,
    kListGalleryDelete = 32776,
};

DialogTemplate ListGalleryTemplate();
LRESULT ListGalleryDialogProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp);
