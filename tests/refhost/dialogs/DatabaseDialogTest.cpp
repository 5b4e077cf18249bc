// The database chooser and the north-arrow style picker as the default responder, against the
// host's built-in server "local" and its map database "mapdb".
#include "DialogFixture.h"

#include <cstring>

#include "host/services/Database.h"
#include "refhost/database/DatabaseServers.h"
#include "refhost/database/StyleDatabase.h"
#include "refhost/records/GbkText.h"

namespace refhost::test {
namespace {

using DatabaseChooser = DialogFixture;

// Passes the array's own size, because the field is a fixed-size char array, and returns a
// std::string that the tests can compare with a literal.
std::string Server(const DB_SELECT_INFO& s) {
    return std::string(FieldText(s.server, sizeof(s.server)));
}
std::string Database(const DB_SELECT_INFO& s) {
    return std::string(FieldText(s.database, sizeof(s.database)));
}

// Runs the chooser with every other argument zero or null. The call blocks while the queued steps
// drive the dialog, so a test queues its steps first. It returns 1 after OK and 0 after Cancel.
LONG Choose(DB_SELECT_INFO* selection) {
    LONG options = 0;
    return SelectDataBase(selection, &options, 0, 0, nullptr, 0, 0);
}

TEST_F(DatabaseChooser, OffersTheServersDatabasesAndOkGivesTheChoice) {
    DB_SELECT_INFO selection{};
    step([&] {
        EXPECT_EQ(ui.caption(), "选择数据库");
        EXPECT_EQ(ui.text(ids::kDbFolder), "local") << "the first server is proposed";
        EXPECT_EQ(ui.comboItems(ids::kDbFolder), std::vector<std::string>{"local"});
        EXPECT_EQ(ui.comboItems(ids::kDbName), std::vector<std::string>{"mapdb"});
        ui.select(ids::kDbName, "mapdb");
        screenshot("database-chooser");
        ui.ok();
    });
    EXPECT_EQ(Choose(&selection), 1);
    EXPECT_EQ(Server(selection), "local");
    EXPECT_EQ(Database(selection), "mapdb");
    // logged() expects exactly one entry for the call, so a test that uses it can make the call
    // only once.
    ordered_json e = logged("SelectDataBase");
    EXPECT_EQ(e["written"]["database"], "mapdb");
    FreeDataBaseSelection(&selection);
}

struct Refusal {
    const char* server;
    const char* database;
    const char* message;  // GBK; empty: the check names the file problem itself
};

// Each Refusal needs three windows in turn: the chooser, the message box, then the chooser again.
// That is why the test queues three steps.
class DatabaseChooserRefuses : public DialogFixture, public ::testing::WithParamInterface<Refusal> {};

// A choice that is no map database keeps the chooser open with a message; Cancel then changes
// nothing.
TEST_P(DatabaseChooserRefuses, ABadChoiceAndStaysOpen) {
    const Refusal& r = GetParam();
    DB_SELECT_INFO selection{};
    // Seven bytes are the six letters and the closing zero. The old value is what shows, after
    // Cancel, that the refused input never reached the caller's record.
    std::memcpy(selection.database, "before", 7);
    step([&] {
        ui.focus(ids::kDbFolder);  // selects the text: Delete empties the field
        ui.key("Delete");
        ui.type(r.server);
        ui.focus(ids::kDbName);
        ui.key("Delete");
        ui.type(r.database);
        ui.ok();
    });
    step([&] {
        std::optional<std::string> message = ui.messageText();
        ASSERT_TRUE(message.has_value()) << "no message box";
        // The cases with "../local/mapdb" and "nothing" have no expected text, so for them only
        // the presence of a message box is checked.
        if (*r.message) {
            EXPECT_EQ(uitest::Utf8(*message), uitest::Utf8(r.message));
        }
        ui.ok();
    });
    // The caption shows that closing the message box led back to the chooser. Cancel is then
    // needed to end the call that Choose is waiting in.
    step([&] {
        EXPECT_EQ(ui.caption(), "选择数据库");
        ui.cancel();
    });
    EXPECT_EQ(Choose(&selection), 0);
    EXPECT_EQ(Database(selection), "before");
    FreeDataBaseSelection(&selection);
}

INSTANTIATE_TEST_SUITE_P(Choices, DatabaseChooserRefuses,
                         ::testing::Values(Refusal{"", "mapdb", "请选择服务器。"},
                                           Refusal{"local", "", "请输入数据库名。"},
                                           Refusal{"remote", "mapdb", "服务器“remote”不存在。"},
                                           Refusal{"local", "../local/mapdb", ""},
                                           Refusal{"local", "nothing", ""}));

class NArrowStylePicker : public DialogFixture {
protected:
    // Finds the file of the host's map database and opens it. A failed ASSERT here keeps the test
    // body from running, so pick() is not reached with an empty handle.
    void SetUp() override {
        std::string error;
        std::optional<std::string> file =
            DatabaseFile(*DatabaseServers::instance().find(kLocalServerName), kMapDatabaseName, &error);
        ASSERT_TRUE(file) << uitest::Utf8(error);
        db_ = OpenMapDatabase(*file, kMapDatabaseName, &error);
        ASSERT_TRUE(db_) << uitest::Utf8(error);
    }

    // Hands the request straight to the default responder. The picker starts from the number
    // behind styleNo and writes the choice back through the same pointer.
    LONG pick(LONG* styleNo) {
        ServiceRequest request{"SelectNArrowStyle"};
        request.number = styleNo;
        request.styleDatabase = db_.get();
        return AnswerWithDialog(request);
    }

    // Owned by the fixture, since pick() passes only a raw pointer, which has to stay valid while
    // the dialog is open.
    MapDatabaseHandle db_;
};

TEST_F(NArrowStylePicker, ListsTheDatabasesStylesAndDoubleClickPicksOne) {
    LONG style = 1;
    step([&] {
        EXPECT_EQ(ui.caption(), "选择指北针样式");
        EXPECT_EQ(ui.text(ids::kNumber), "1");
        EXPECT_EQ(ui.text(ids::kPickInfo), "指北针一");
        screenshot("north-arrow-style-picker");
        // Cells count from 0 and styles from 1, so cell 2 is style 3.
        ui.doubleClick(ids::kCellGrid, 2);
    });
    EXPECT_EQ(pick(&style), 1);
    EXPECT_EQ(style, 3);
}

TEST_F(NArrowStylePicker, ANumberTheDatabaseLacksIsRefused) {
    LONG style = 2;
    step([&] {
        ui.focus(ids::kNumber);
        // Focusing the field selects its text, so the typed digits replace the 2 and the field
        // holds 99, not 299.
        ui.type("99");
        EXPECT_EQ(ui.text(ids::kPickInfo), "（数据库中没有此样式）");
        ui.ok();
    });
    // value_or("") turns a missing message box into a failed comparison instead of a read of an
    // empty optional.
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("")), uitest::Utf8("数据库中没有指北针样式 99。"));
        ui.ok();
    });
    step([&] { ui.cancel(); });
    EXPECT_EQ(pick(&style), 0);
    EXPECT_EQ(style, 2);
}

TEST_F(NArrowStylePicker, WithoutADatabaseNothingOpens) {
    LONG style = 2;
    // styleDatabase stays unset here. The answer must then be 0, as after Cancel, with the number
    // untouched.
    ServiceRequest request{"SelectNArrowStyle"};
    request.number = &style;
    EXPECT_EQ(AnswerWithDialog(request), 0);  // no step: no dialog may open
    EXPECT_EQ(style, 2);
}

}  // namespace
}  // namespace refhost::test
