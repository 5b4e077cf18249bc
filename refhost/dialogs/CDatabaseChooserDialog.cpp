/*
 * Lets the user pick or type a server and a database name, and validates the pair before closing.
 * The constructor copies the offered list and the opening names, and the data exchange moves the
 * names between members and combo boxes. A server change refills the database list, and OnOK reads
 * both names back and checks them before ending the dialog. The caller then collects the result
 * with GetSelection.
 */
#include "refhost/dialogs/CDatabaseChooserDialog.h"

#include <cstring>

#include "refhost/database/DatabaseChoice.h"
#include "refhost/records/GbkText.h"
#include "refhost/resources/DialogIds.h"

namespace refhost {

BEGIN_MESSAGE_MAP(CDatabaseChooserDialog, CHostDialog)
    ON_CBN_SELCHANGE(ids::kDbFolder, OnServerChange)
    ON_CBN_EDITCHANGE(ids::kDbFolder, OnServerChange)
END_MESSAGE_MAP()

namespace {

// One byte is kept for the terminating zero. The message in OnOK spells out the limit as 63, so it
// has to change along with the field size.
constexpr int kMaxBytes = sizeof(DB_SELECT_INFO::server) - 1;

CString Field(const char* field, size_t size) {
    std::string_view text = FieldText(field, size);
    return CString(text.data(), static_cast<int>(text.size()));
}

void CopyName(char* field, size_t size, const CString& text) {
    // Clearing first and copying at most size - 1 bytes leaves the field terminated: a 70-byte
    // name in a 64-byte field keeps 63 bytes and a zero.
    std::memset(field, 0, size);
    std::memcpy(field, text.str().data(), std::min(text.str().size(), size - 1));
}

// What the chooser offers: the selection's own list, or the host's servers when it has none.
DB_SERVER_LIST Offered(const DB_SELECT_INFO& selection) {
    if (selection.list) return *selection.list;
    // The new list is owned here and freed after the copy, so the dialog's own list depends on
    // neither source.
    std::unique_ptr<DB_SERVER_LIST> list(NewChooserList());
    return *list;
}

}  // namespace

CDatabaseChooserDialog::CDatabaseChooserDialog(const DB_SELECT_INFO& selection, CWnd* parent)
    : CHostDialog(ids::kDatabaseChooser, parent),
      offered_(Offered(selection)),
      server_(Field(selection.server, sizeof(selection.server))),
      database_(Field(selection.database, sizeof(selection.database))) {
    if (server_.IsEmpty() && !offered_.servers.empty()) server_ = offered_.servers.front().first.c_str();
}

BOOL CDatabaseChooserDialog::OnInitDialog() {
    // The base call attaches the combo boxes through DoDataExchange, so filling them has to come
    // after it.
    CHostDialog::OnInitDialog();
    for (const auto& [server, databases] : offered_.servers)
        servers_.AddString(server.c_str());
    servers_.LimitText(kMaxBytes);
    databases_.LimitText(kMaxBytes);
    listDatabases(server_);
    return TRUE;
}

void CDatabaseChooserDialog::DoDataExchange(CDataExchange* dx) {
    CHostDialog::DoDataExchange(dx);
    DDX_Control(dx, ids::kDbFolder, servers_);
    DDX_Control(dx, ids::kDbName, databases_);
    DDX_CBString(dx, ids::kDbFolder, server_);
    DDX_CBString(dx, ids::kDbName, database_);
}

// The database list follows the server; the typed database name stays.
void CDatabaseChooserDialog::listDatabases(const CString& server) {
    CString typed;
    // ResetContent empties the edit part as well, so the typed name is saved here and put back at
    // the end. A server that matches no offered name leaves the list empty.
    databases_.GetWindowText(typed);
    databases_.ResetContent();
    for (const auto& [name, databases] : offered_.servers)
        if (name == server.str())
            for (const std::string& d : databases)
                databases_.AddString(d.c_str());
    databases_.SetWindowText(typed);
}

void CDatabaseChooserDialog::OnServerChange() {
    // During CBN_SELCHANGE the edit part still holds the old text, so a picked server is read from
    // the list. Typed text has no list selection and is read from the edit part.
    int chosen = servers_.GetCurSel();
    CString server;
    if (chosen >= 0)
        servers_.GetLBText(chosen, server);
    else
        servers_.GetWindowText(server);
    listDatabases(server);
}

void CDatabaseChooserDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    std::string problem;
    int field = ids::kDbName;
    DB_SELECT_INFO choice{};
    // GetSelection shortens long names to fit, so the length test below must pass before this copy
    // goes to CheckDatabaseChoice; otherwise a cut name would be checked instead of the typed one.
    GetSelection(choice);
    if (server_.IsEmpty()) {
        problem = "请选择服务器。";
        field = ids::kDbFolder;
    } else if (database_.IsEmpty()) {
        problem = "请输入数据库名。";
    } else if (server_.GetLength() > kMaxBytes || database_.GetLength() > kMaxBytes) {
        problem = "服务器名和数据库名都不能超过 63 个字节。";
    } else {
        CheckDatabaseChoice(choice, &problem);
    }
    if (!problem.empty()) {
        MessageBox(problem.c_str(), "选择数据库", MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(field));
        return;
    }
    EndDialog(IDOK);
}

void CDatabaseChooserDialog::GetSelection(DB_SELECT_INFO& selection) const {
    CopyName(selection.server, sizeof(selection.server), server_);
    CopyName(selection.database, sizeof(selection.database), database_);
}

}  // namespace refhost
