// "更多样式" against the reference host's map database: a chosen style goes straight into the
// element's template (Cancel puts the old one back), the connection strings reach the server but never the
// call log, cancels change nothing, and bad or missing database files get a message in the
// chooser.
#include <filesystem>
#include <fstream>

#include "NorthArrowPageFixture.h"

namespace northarrow {
namespace {

class MoreStylesTest : public NorthArrowPageTest {
protected:
    void TearDown() override {
        NorthArrowPageTest::TearDown();
        std::error_code ec;
        if (!scratchFolder.empty()) std::filesystem::remove_all(scratchFolder, ec);
    }

    // A server "scratch" whose folder holds a file that is no database and an empty database.
    void addScratchServer() {
        scratchFolder =
            std::filesystem::temp_directory_path() /
            ("plenaro-mapdb-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(scratchFolder);
        std::ofstream(scratchFolder / "broken.db") << "these bytes are not an SQLite database, just text";
        std::ofstream(scratchFolder / "empty.db").flush();
        refhost::DatabaseServers::instance().add({"scratch", scratchFolder.string(), "", ""});
    }

    static std::vector<std::string> callNames() {
        std::vector<std::string> names;
        for (const std::string& call : CallLog::instance().calls())
            if (call != "GetElementRect" && call.rfind("Get", 0) != 0 && call != "SetViewRect" &&
                call != "SetFrameRect")
                names.push_back(call);
        return names;
    }

    std::filesystem::path scratchFolder;
};

TEST_F(MoreStylesTest, TheChosenStyleGoesStraightIntoTheTemplateAndCancelPutsTheOldBack) {
    refhost::NorthArrowElement& arrow = placeArrow(20);
    const CNArrowTmpl before = arrow.arrowTemplate();
    answerDatabase();
    answer("answer SelectNArrowStyle 1 3");
    step([&] {
        ui.click("更多样式");
        // The page now draws style 3 (its filled north point is the only filled polygon).
        EXPECT_EQ(arrow.arrowTemplate().m_styleNo, 3);
        ui.shot("style-3");
        ui.cancel();
    });
    EXPECT_EQ(runSheet(), IDCANCEL);

    const CNArrowTmpl& t = arrow.arrowTemplate();
    EXPECT_EQ(t.m_styleNo, before.m_styleNo);
    EXPECT_STREQ(t.m_name, before.m_name);
    ASSERT_EQ(t.GetItemNum(), before.GetItemNum());
    for (short i = 0; i < t.GetItemNum(); ++i)
        EXPECT_EQ(t.GetItemType(i), before.GetItemType(i));
    // Cancel writes neither colour nor angle, leaves the frame and has the view redraw it.
    EXPECT_EQ(arrow.style().color, 1);
    EXPECT_FLOAT_EQ(arrow.style().angle, 20);
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), 0u);
    EXPECT_EQ(CallLog::instance().count("SetViewRect"), 1u);
    EXPECT_EQ(CallLog::instance().calls().back(), "SetViewRect");

    EXPECT_EQ(callNames(), (std::vector<std::string>{"SelectDataBase", "CGDBServer::Connect",
                                                     "CGDataBase::Open", "SelectNArrowStyle"}));
    ordered_json chooser = callsOf("SelectDataBase")[0];
    EXPECT_EQ(chooser["args"]["caption"], refhost::LogText("选择数据库"));
    EXPECT_EQ(chooser["args"]["options"], 125);
    EXPECT_EQ(chooser["args"]["mode"], 3);
    EXPECT_EQ(chooser["args"]["multiple"], 1);
    EXPECT_EQ(chooser["args"]["offered"], ordered_json({{"local", {"mapdb"}}}));
    EXPECT_EQ(callsOf("GetServerConnectStrings")[0]["args"], ordered_json({{"server", "local"}}));
    ordered_json picker = callsOf("SelectNArrowStyle")[0];
    EXPECT_EQ(picker["args"]["database"], "mapdb");
    EXPECT_EQ(picker["args"]["current"], 1);
    EXPECT_EQ(picker["args"]["styles"].size(), 7u);
    EXPECT_EQ(picker["written"], 3);
}

// The server's connection strings go from the database shell to the client; they are checked
// there and appear nowhere in the call log.
TEST_F(MoreStylesTest, ConnectionStringsReachTheServerButNeverTheLog) {
    const std::string user = "surveyor";
    const std::string password = "p4ss-口令";
    refhost::DatabaseServers::instance().add({"secure", refhost::LocalDatabaseFolder(), user, password});
    refhost::NorthArrowElement& arrow = placeArrow();
    std::string error;
    ASSERT_TRUE(refhost::Responders::instance().queueLine(
        "answer SelectDataBase 1 server=secure database=mapdb", "test", &error))
        << error;
    answer("answer SelectNArrowStyle 1 6");
    step([&] {
        ui.click("更多样式");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(arrow.arrowTemplate().m_styleNo, 6);
    EXPECT_EQ(callsOf("CGDBServer::Connect")[0]["result"], 1);
    const std::string log = CallLog::instance().toJsonLines();
    EXPECT_EQ(log.find(user), std::string::npos);
    EXPECT_EQ(log.find(refhost::LogText(password)), std::string::npos);
    EXPECT_EQ(log.find("p4ss"), std::string::npos);
}

struct CancelCase {
    const char* name;
    std::vector<const char*> answers;
    std::vector<std::string> calls;
};
void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class MoreStylesCancel : public MoreStylesTest, public ::testing::WithParamInterface<CancelCase> {};

// A cancel at any step ends "更多样式" silently, with the template as it was.
TEST_P(MoreStylesCancel, CancelsLeaveTheTemplate) {
    const CancelCase& c = GetParam();
    refhost::NorthArrowElement& arrow = placeArrow();
    for (const char* line : c.answers)
        answer(line);
    step([&] {
        ui.click("更多样式");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(arrow.arrowTemplate().m_styleNo, 1);
    EXPECT_EQ(arrow.arrowTemplate().GetItemNum(), 4);
    EXPECT_EQ(callNames(), c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoreStylesCancel,
    ::testing::Values(
        CancelCase{"Chooser", {"answer SelectDataBase 0"}, {"SelectDataBase"}},
        CancelCase{"Picker",
                   {"answer SelectDataBase 1 server=local database=mapdb", "answer SelectNArrowStyle 0"},
                   {"SelectDataBase", "CGDBServer::Connect", "CGDataBase::Open", "SelectNArrowStyle"}}));

struct BadFileCase {
    const char* name;
    const char* answer;
    const char* message;
};
void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class MoreStylesBadFile : public MoreStylesTest, public ::testing::WithParamInterface<BadFileCase> {};

// The chooser refuses a choice it cannot open as a map database with a message, and the page
// goes no further.
TEST_P(MoreStylesBadFile, TheChooserSaysWhatIsWrong) {
    const BadFileCase& c = GetParam();
    addScratchServer();
    refhost::NorthArrowElement& arrow = placeArrow();
    answer(c.answer);
    step([&] { ui.click("更多样式"); });
    step([&] {
        EXPECT_EQ(ui.caption(), "选择数据库");
        EXPECT_EQ(ui.messageText().value_or("(no message box)"), c.message);
        ui.ok();
    });
    step([&] { ui.ok(); });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(arrow.arrowTemplate().m_styleNo, 1);
    EXPECT_EQ(callNames(), (std::vector<std::string>{"SelectDataBase"}));
    EXPECT_EQ(callsOf("SelectDataBase")[0]["args"]["offered"],
              ordered_json({{"local", {"mapdb"}}, {"scratch", {"broken", "empty"}}}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoreStylesBadFile,
    ::testing::Values(
        BadFileCase{"NotADatabase", "answer SelectDataBase 1 server=scratch database=broken",
                    "数据库“broken”无法打开：文件不是有效的 SQLite 数据库。"},
        BadFileCase{"NoStyleTables", "answer SelectDataBase 1 server=scratch database=empty",
                    "数据库“empty”不是地图数据库：其中没有指北针样式表。"},
        BadFileCase{"Missing", "answer SelectDataBase 1 server=scratch database=missing",
                    "数据库“missing”不存在。"},
        BadFileCase{"PathOutOfTheFolder", "answer SelectDataBase 1 server=scratch database=../local/mapdb",
                    "数据库名“../local/mapdb”不是一个简单的名字：名字里不能有路径分隔符，也不能以点开头。"},
        BadFileCase{"UnknownServer", "answer SelectDataBase 1 server=nowhere database=mapdb",
                    "服务器“nowhere”不存在。"}));

// A style number the picker could not have offered is a fault of the answers, not a choice.
TEST_F(MoreStylesTest, AStyleTheDatabaseDoesNotHoldIsAFaultOfTheAnswer) {
    refhost::NorthArrowElement& arrow = placeArrow();
    answerDatabase();
    answer("answer SelectNArrowStyle 1 99");
    step([&] {
        ui.click("更多样式");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(arrow.arrowTemplate().m_styleNo, 1);
    EXPECT_EQ(refhost::Responders::instance().errors(),
              (std::vector<std::string>{"SelectNArrowStyle: the database mapdb holds no north-arrow style 99 "
                                        "(it holds 1, 2, 3, 4, 5, 6, 7)"}));
    refhost::Responders::instance().reset();
}

}  // namespace
}  // namespace northarrow
