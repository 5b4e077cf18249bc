// The reference host's real dialogs as the default responder of its dialog services: a call with
// no queued answer opens the service's dialog, modal, on the screen's event source (a person at
// the window, or the steps of a script), and answers what the user chose.
//
//   PickColor          CColorPickerDialog        LineStyleDialog  CLineStyleDialog
//   PickSymbol         CSymbolPickerDialog       AreaStyleDialog  CAreaStyleDialog
//   PickFont           CFontPickerDialog         PointStyleDialog CPointStyleDialog
//   SelectDataBase     CDatabaseChooserDialog    ui_StrInfDlg     CTextStyleDialog
//   SelectNArrowStyle  CNArrowStylePickerDialog
//
// The host program installs them when it runs with a window, or headless with a script. Tests
// keep the cancelling default unless they install them; Responders::reset() takes them out.
#pragma once

#include "host/HostApi.h"

namespace refhost {

struct ServiceRequest;

void InstallInteractiveDialogs();
// Opens the dialog of request.service and answers it: 1 (or the service's accepting result) with
// the request's values changed, or 0 with nothing changed. A service without a dialog cancels.
LONG AnswerWithDialog(ServiceRequest& request);

}  // namespace refhost
