// The control gallery: one dialog of about 456 x 288 pixels (304 x 177 dialog units) holding every
// kind of standard control with Chinese labels, for screenshots, smoke tests and the paint bench.
// A template cannot hold list items, so the combo boxes and the tab control get theirs from
// FillGallery; GalleryDialogProc calls it on WM_INITDIALOG.
#pragma once

#include "platform/win/DialogTemplate.h"
#include "platform/win/WinApi.h"

// Control ids of the gallery, for tests that act on it.
enum GalleryId : int {
    kGalleryEdit = 1000,
    kGalleryMultiEdit = 1001,
    kGalleryReadOnlyEdit = 1002,
    kGalleryDisabledEdit = 1003,
    kGalleryOwnerDraw = 1010,
    kGalleryScrollBar = 1011,
    kGalleryCheckBorder = 1020,
    kGalleryCheckBackground = 1021,
    kGalleryRadioFirst = 1030,  // three radio buttons, 1030 to 1032
    kGalleryDropList = 1040,
    kGalleryDropDown = 1041,
    kGalleryTab = 1050,
};

DialogTemplate GalleryTemplate();
// Adds the combo boxes' items and the tab control's tabs, and checks the first radio button.
void FillGallery(HWND dlg);
// A dialog procedure that fills the gallery when it opens and paints the owner-drawn swatch.
LRESULT GalleryDialogProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp);
