/*
 * Turns a service request into a modal dialog and writes the choice back through the request's own
 * pointers. The first value pointer that is set picks the dialog, and requests carrying a number
 * are told apart further by service name. The dialog is built from the current value, and Run
 * stores a result after IDOK alone, so cancelling leaves the request as it was.
 */
#include "refhost/dialogs/InteractiveDialogs.h"

#include "host/services/Pickers.h"
#include "refhost/dialogs/CAreaStyleDialog.h"
#include "refhost/dialogs/CColorPickerDialog.h"
#include "refhost/dialogs/CDatabaseChooserDialog.h"
#include "refhost/dialogs/CFontPickerDialog.h"
#include "refhost/dialogs/CLineStyleDialog.h"
#include "refhost/dialogs/CNArrowStylePickerDialog.h"
#include "refhost/dialogs/CPointStyleDialog.h"
#include "refhost/dialogs/CSymbolPickerDialog.h"
#include "refhost/dialogs/CTextStyleDialog.h"
#include "refhost/services/Responders.h"

namespace refhost {

namespace {

// A null or already destroyed handle gives no parent, instead of a wrapper around a dead window.
CWnd* ParentOf(const ServiceRequest& r) {
    return r.parent && ::IsWindow(r.parent) ? CWnd::FromHandle(r.parent) : nullptr;
}

// Runs `dialog`; on OK hands it to `take` and answers 1.
template <class Dialog, class Take>
LONG Run(Dialog& dialog, Take take) {
    if (dialog.DoModal() != IDOK) return 0;
    take(dialog);
    return 1;
}

LONG AnswerNumber(ServiceRequest& r) {
    LONG& number = *r.number;
    if (r.service == "PickColor") {
        CColorPickerDialog dialog(number, false, ParentOf(r));
        return Run(dialog, [&](auto& d) { number = d.GetColor(); });
    }
    if (r.service == "PickSymbol") {
        // Other symbol types cancel here, before a dialog is built.
        if (r.symbolType != PICK_LINE_STYLE && r.symbolType != PICK_FILL_PATTERN) return 0;
        CSymbolPickerDialog dialog(r.symbolType, number, ParentOf(r));
        return Run(dialog, [&](auto& d) { number = d.GetNumber(); });
    }
    if (r.service == "SelectNArrowStyle") {
        if (!r.styleDatabase) return 0;  // nothing to offer
        CNArrowStylePickerDialog dialog(r.styleDatabase, number, ParentOf(r));
        return Run(dialog, [&](auto& d) { number = d.GetStyle(); });
    }
    if (r.service == "PickFont") {
        // The dialog takes a short, so the low 16 bits alone count: 65537 opens as font 1.
        CFontPickerDialog dialog(static_cast<short>(number & 0xFFFF), ParentOf(r));
        return Run(dialog, [&](auto& d) { number = d.GetFont(); });
    }
    return 0;
}

}  // namespace

LONG AnswerWithDialog(ServiceRequest& r) {
    // The order decides when several pointers are set: the first match answers and the later ones
    // stay untouched.
    if (r.number) return AnswerNumber(r);
    if (r.line) {
        CLineStyleDialog dialog(*r.line, ParentOf(r));
        return Run(dialog, [&](auto& d) { *r.line = d.GetLine(); });
    }
    if (r.area) {
        CAreaStyleDialog dialog(*r.area, ParentOf(r));
        return Run(dialog, [&](auto& d) { *r.area = d.GetFill(); });
    }
    if (r.point) {
        CPointStyleDialog dialog(*r.point, ParentOf(r));
        return Run(dialog, [&](auto& d) { *r.point = d.GetPoint(); });
    }
    if (r.text) {
        CTextStyleDialog dialog(*r.text, ParentOf(r));
        return Run(dialog, [&](auto& d) { *r.text = d.GetText(); });
    }
    if (r.database) {
        CDatabaseChooserDialog dialog(*r.database, ParentOf(r));
        // The selection is filled into the caller's record in place, not returned and assigned.
        return Run(dialog, [&](auto& d) { d.GetSelection(*r.database); });
    }
    return 0;
}

void InstallInteractiveDialogs() {
    Responders::instance().setDefault(AnswerWithDialog);
}

}  // namespace refhost
