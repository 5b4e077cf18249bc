// The reference host's map database and its client: the styles the build puts in "mapdb", the
// connection rules of a server, and the names a database may have.
#include <set>

#include "host/Host.h"
#include "refhost/database/DatabaseServers.h"
#include "tests/refhost/HostFixture.h"

namespace {

using refhost::CallLog;
using refhost::Responders;

class StyleDatabaseTest : public refhost::test::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        refhost::DatabaseServers::instance().reset();
    }
    void TearDown() override {
        refhost::DatabaseServers::instance().reset();
        HostFixture::TearDown();
    }

    // Loads style `no` of mapdb through the picker, as the page does.
    LONG pick(CGDataBase& db, LONG no, CNArrowTmpl* tmpl) {
        std::string error;
        EXPECT_TRUE(
            Responders::instance().queueLine("answer SelectNArrowStyle 1 " + std::to_string(no), "t", &error))
            << error;
        CDrs_NArrow scratch;
        LONG styleNo = 0;
        return SelectNArrowStyle(&db, tmpl, &scratch, &styleNo, nullptr);
    }
};

// At least six styles, each with items, and together they use every item kind.
TEST_F(StyleDatabaseTest, MapdbHoldsStylesThatUseEveryItemKind) {
    CGDBServer server;
    ASSERT_EQ(server.Connect("local", "", ""), 1);
    CGDataBase db;
    ASSERT_EQ(db.Open(&server, "mapdb"), 1);
    std::set<int> kinds;
    LONG no = 1;
    for (;; ++no) {
        CNArrowTmpl tmpl;
        if (pick(db, no, &tmpl) != 1) break;
        EXPECT_EQ(tmpl.m_styleNo, no);
        EXPECT_GT(tmpl.GetItemNum(), 0) << "style " << no;
        EXPECT_GT(std::strlen(tmpl.m_name), 0u);
        for (short i = 0; i < tmpl.GetItemNum(); ++i)
            kinds.insert(tmpl.GetItemType(i));
    }
    EXPECT_GE(no - 1, 6);
    EXPECT_EQ(kinds, (std::set<int>{NARROW_ITEM_TEXT, NARROW_ITEM_ARC, NARROW_ITEM_CIRCLE, NARROW_ITEM_LINE,
                                    NARROW_ITEM_POLYGON}));
    // The loop ended on the number past the last style: a fault of that answer.
    ASSERT_EQ(Responders::instance().errors().size(), 1u);
    Responders::instance().reset();
}

TEST_F(StyleDatabaseTest, AServerTakesOnlyItsOwnConnectionStrings) {
    refhost::DatabaseServers::instance().add({"secure", refhost::LocalDatabaseFolder(), "surveyor", "p4ss"});
    refhost::DatabaseServers::instance().add({"gone", "/nonexistent/plenaro-folder", "", ""});
    struct Case {
        const char* server;
        const char* user;
        const char* password;
        LONG result;
    } cases[] = {{"secure", "surveyor", "p4ss", 1},
                 {"secure", "surveyor", "p4s", 0},
                 {"secure", "surveyor", "p4ssx", 0},
                 {"secure", "", "", 0},
                 {"local", "", "", 1},
                 {"nowhere", "", "", 0},
                 {"gone", "", "", 0},
                 {nullptr, nullptr, nullptr, 0}};
    for (const Case& c : cases) {
        CGDBServer server;
        EXPECT_EQ(server.Connect(c.server, c.user, c.password), c.result) << (c.server ? c.server : "null");
    }
    char user[64], password[64];
    EXPECT_EQ(GetServerConnectStrings("secure", user, password), 1);
    EXPECT_STREQ(user, "surveyor");
    EXPECT_STREQ(password, "p4ss");
    EXPECT_EQ(GetServerConnectStrings("nowhere", user, password), 0);
    EXPECT_STREQ(password, "");
    EXPECT_EQ(CallLog::instance().toJsonLines().find("p4ss"), std::string::npos);
}

// A database is a plain name in its server's folder: nothing that leads elsewhere opens.
TEST_F(StyleDatabaseTest, OnlyPlainNamesOpenAndOnlyOnAConnection) {
    CGDBServer server;
    CGDataBase db;
    EXPECT_EQ(db.Open(&server, "mapdb"), 0);  // not connected
    EXPECT_EQ(db.Open(nullptr, "mapdb"), 0);
    ASSERT_EQ(server.Connect("local", "", ""), 1);
    for (const char* name : {"", ".mapdb", "../databases/mapdb", "sub/mapdb", "a\\b", "mapdb.db", "nope"})
        EXPECT_EQ(db.Open(&server, name), 0) << name;
    EXPECT_EQ(db.Open(&server, nullptr), 0);
    EXPECT_EQ(db.Open(&server, "mapdb"), 1);
    EXPECT_EQ(CallLog::instance().ofCall("CGDataBase::Open")[0]["error"],
              refhost::LogText("没有连接到服务器。"));

    CGDataBase closed;
    CNArrowTmpl tmpl;
    EXPECT_EQ(SelectNArrowStyle(&closed, &tmpl, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(SelectNArrowStyle(nullptr, &tmpl, nullptr, nullptr, nullptr), 0);
}

}  // namespace
