// The toolbar control under a CToolBar (CToolBar::GetToolBarCtrl): its buttons, their states and
// its image lists. The control owns the image lists it is given, for its whole life, so hand a
// CImageList over with Detach:
//
//     toolBar.GetToolBarCtrl().SetImageList(&images);
//     images.Detach();
#pragma once

#include "platform/afx/CImageList.h"
#include "platform/afx/CWnd.h"

class CToolTipCtrl;

class CToolBarCtrl : public CWnd {
public:
    int GetButtonCount() const;
    BOOL GetButton(int index, TBBUTTON* button) const;
    BOOL AddButtons(int count, const TBBUTTON* buttons);
    BOOL DeleteButton(int index);
    int CommandToIndex(UINT command) const;
    BOOL GetItemRect(int index, LPRECT rect) const;
    int HitTest(LPPOINT point) const;
    int GetHotItem() const;

    BOOL EnableButton(int command, BOOL enable = TRUE);
    BOOL IsButtonEnabled(int command) const;
    BOOL CheckButton(int command, BOOL check = TRUE);
    BOOL IsButtonChecked(int command) const;
    BOOL HideButton(int command, BOOL hide = TRUE);
    int GetState(int command) const;
    BOOL SetState(int command, UINT state);

    BOOL SetButtonSize(CSize size);
    CSize GetButtonSize() const;
    BOOL SetBitmapSize(CSize size);

    // Each returns null: the list replaced is destroyed by the control.
    CImageList* SetImageList(CImageList* list);
    CImageList* SetHotImageList(CImageList* list);
    CImageList* SetDisabledImageList(CImageList* list);
    HIMAGELIST GetImageList() const;
    HIMAGELIST GetHotImageList() const;
    HIMAGELIST GetDisabledImageList() const;

    CToolTipCtrl* GetToolTips() const;
};
