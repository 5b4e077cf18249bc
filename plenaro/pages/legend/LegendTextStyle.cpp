/*
 * Runs the host's text-style dialog and reports whether it was confirmed.
 */
#include "plenaro/pages/legend/LegendTextStyle.h"

bool EditTextStyle(TEXT_INFO& style) {
    TEXT_INFO edited = style;
    if (ui_StrInfDlg(&edited, 0, nullptr, nullptr, nullptr, 0) != 1) return false;
    style = edited;
    return true;
}
