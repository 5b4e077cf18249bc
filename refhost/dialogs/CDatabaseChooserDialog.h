// "选择数据库": the map-database server (a folder of the host's) and the database in it, each an
// editable drop-down of what the chooser offers (the selection's list). OK refuses an empty field
// and a choice that is not a map database, naming why, and stays open. Connection strings are
// not asked for and never shown. Answers SelectDataBase.
#pragma once

#include <memory>

#include "host/services/Database.h"
#include "refhost/database/DatabaseServers.h"
#include "refhost/dialogs/CHostDialog.h"

namespace refhost {

class CDatabaseChooserDialog : public CHostDialog {
public:
    explicit CDatabaseChooserDialog(const DB_SELECT_INFO& selection, CWnd* parent = nullptr);
    // Writes the chosen server and database into `selection` (its list is left alone).
    void GetSelection(DB_SELECT_INFO& selection) const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnServerChange();
    DECLARE_MESSAGE_MAP()

private:
    void listDatabases(const CString& server);

    DB_SERVER_LIST offered_;
    CComboBox servers_;
    CComboBox databases_;
    CString server_;
    CString database_;
};

}  // namespace refhost
