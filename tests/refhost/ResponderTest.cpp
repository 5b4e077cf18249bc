// Answering the host's dialog services: queued answers in code and script lines, the default
// responder, and the log of every call.
#include "HostFixture.h"

#include "host/Host.h"

namespace refhost::test {
namespace {

class ResponderTest : public HostFixture {};

// Two answers are queued and used up in the order of the calls. Each log entry keeps the values
// passed in, the result, the origin of the answer and the values written.
TEST_F(ResponderTest, QueuedAnswersAreWrittenAndLogged) {
    Responders& r = Responders::instance();
    std::string error;
    ASSERT_TRUE(r.queueLine("answer PickColor 1 7", "test:1", &error)) << error;
    ASSERT_TRUE(r.queueLine("answer LineStyleDialog 1 width=0.5 color=3", "test:2", &error)) << error;
    // Starts at 5 so that the log can tell the value passed in, 5, from the answer's 7.
    LONG color = 5;
    EXPECT_EQ(PickColor(&color, 0), 1);
    EXPECT_EQ(color, 7);
    LINSTYLE_INFOstruct line{};
    line.lineStyle = 4;
    line.width = 0.2f;
    EXPECT_EQ(LineStyleDialog(&line, 1, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(+line.width, 0.5f);
    EXPECT_EQ(+line.color, 3);
    EXPECT_EQ(+line.lineStyle, 4);  // fields the answer does not name stay as they were

    const auto& log = CallLog::instance().entries();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0]["call"], "PickColor");
    EXPECT_EQ(log[0]["args"]["colorNo"], 5);
    EXPECT_EQ(log[0]["result"], 1);
    EXPECT_EQ(log[0]["answeredBy"], "test:1");
    EXPECT_EQ(log[0]["written"], 7);
    // The width passed in was 0.2f. Widened to a double it would be about 0.200000003, so this
    // equality holds only because the log writes the float in its short form.
    EXPECT_EQ(log[1]["args"]["line"]["width"], 0.2);
    EXPECT_EQ(log[1]["args"]["flag"], 1);
    EXPECT_EQ(log[1]["written"]["color"], 3);
    EXPECT_TRUE(r.errors().empty());
}

// A cancelled call returns 0 and leaves the caller's values alone, so its log entry has no
// "written" member at all.
TEST_F(ResponderTest, WithNothingQueuedTheDefaultCancelsAndSaysSo) {
    LONG font = 0;
    TEXT_INFO text{};
    text.height = 5;
    EXPECT_EQ(PickFont(&font, 0, 0), 0);
    EXPECT_EQ(ui_StrInfDlg(&text, 0, nullptr, nullptr, nullptr, 0), 0);
    EXPECT_EQ(+text.height, 5.0f);
    for (const ordered_json& e : CallLog::instance().entries()) {
        EXPECT_EQ(e["result"], 0);
        EXPECT_EQ(e["answeredBy"], "cancelled: no answer queued");
        EXPECT_FALSE(e.contains("written"));
    }
}

// The interactive dialogs plug in here; they get the request's own values to edit.
TEST_F(ResponderTest, APluggedDefaultAnswersWhatIsNotQueued) {
    std::vector<std::string> asked;
    // The responder holds the list by reference, so it must not be called after this test ends. It
    // can be asked for any service, hence the check of the area pointer before the edit. Its
    // return value becomes the result of the dialog call.
    Responders::instance().setDefault([&](ServiceRequest& request) -> LONG {
        asked.push_back(request.service);
        if (request.area) request.area->pattern = 12;
        return 1;
    });
    PATTERN_INFOstruct fill{};
    EXPECT_EQ(AreaStyleDialog(&fill, 1, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(+fill.pattern, 12);
    EXPECT_EQ(asked, std::vector<std::string>{"AreaStyleDialog"});
    EXPECT_EQ(CallLog::instance().entries().back()["answeredBy"], "default");
    // Edits made directly in the request are logged as written values, just like those of a queued
    // answer.
    EXPECT_EQ(CallLog::instance().entries().back()["written"]["pattern"], 12);
}

// A mismatch cancels the call and records an error, but does not use up the answer: it stays
// queued, and the PickSymbol call below receives it.
TEST_F(ResponderTest, AnAnswerForAnotherServiceIsAFaultNotAGuess) {
    Responders& r = Responders::instance();
    std::string error;
    ASSERT_TRUE(r.queueLine("answer PickSymbol 1 9", "demo.script:4", &error));
    LONG color = 2;
    EXPECT_EQ(PickColor(&color, 0), 0);
    EXPECT_EQ(color, 2);
    ASSERT_EQ(r.errors().size(), 1u);
    EXPECT_EQ(r.errors()[0], "PickColor was called, but the next answer (demo.script:4) is for PickSymbol");
    EXPECT_EQ(r.queued().size(), 1u);
    LONG number = 1;
    EXPECT_EQ(PickSymbol(PICK_LINE_STYLE, &number, 0, 0), 1);
    EXPECT_EQ(number, 9);
    // Entry 0 is the failed PickColor call, which is logged too, so the symbol call is entry 1.
    EXPECT_EQ(CallLog::instance().entries()[1]["args"]["symbolType"], 1024);
}

TEST_F(ResponderTest, DatabaseChooserAnswerFillsTheSelection) {
    std::string error;
    ASSERT_TRUE(Responders::instance().queueLine(
        U8(u8R"(answer SelectDataBase 1 server=local database="北方 图库")"), "t", &error))
        << error;
    DB_SELECT_INFO selection{};
    LONG options = 125;
    // The answer is applied; the chooser then refuses it, as the server holds no such database.
    EXPECT_EQ(SelectDataBase(&selection, &options, 3, 0, "选择数据库", 1, 0), 0);
    // The log holds the result given by the answer, 1, while the caller got 0 from the chooser's
    // later refusal. The two may differ.
    EXPECT_EQ(CallLog::instance().entries()[0]["result"], 1);
    EXPECT_STREQ(selection.server, "local");
    // The quotes in the answer line keep the blank inside the name. The line is queued as UTF-8,
    // while the selection is compared with an ordinary literal in the record's own encoding.
    EXPECT_STREQ(selection.database, "北方 图库");
    EXPECT_EQ(CallLog::instance().entries()[0]["args"]["caption"], U8(u8"选择数据库"));
    // The selection is given back even though the chooser returned 0, because its server and
    // database have been filled in.
    FreeDataBaseSelection(&selection);
}

struct LineCase {
    const char* line;
    const char* error;  // "" when valid
};

// Parsing a line needs neither a host nor a queue, so these tests do without the host fixture.
class AnswerLineTest : public ::testing::TestWithParam<LineCase> {};

// A refused line gives no answer and a message that is compared in full, so a change of wording in
// the parser, or a new service in the known list, has to be repeated in the cases.
TEST_P(AnswerLineTest, ParsesOrNamesTheFault) {
    std::string error;
    std::optional<Answer> a = ParseAnswerLine(GetParam().line, &error);
    if (*GetParam().error == '\0') {
        EXPECT_TRUE(a.has_value()) << error;
    } else {
        EXPECT_FALSE(a.has_value());
        EXPECT_EQ(error, GetParam().error);
    }
}

// The valid lines show what is optional: extra blanks are skipped, a result of 0 needs no value,
// and a record dialog may be accepted without changing a field. The same 0 with a value is
// refused, as is an accepted PickColor with none or two. Integer fields are held to 32 bits, so
// 3000000000 fails against the limit of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Lines, AnswerLineTest,
    ::testing::Values(
        LineCase{"answer PickColor 1 7", ""}, LineCase{"answer PickColor 0", ""},
        LineCase{"  answer   PickFont 1 3 ", ""}, LineCase{"answer AreaStyleDialog 1", ""},
        LineCase{"answer ui_StrInfDlg 1 height=6 font=2 angle=-15.5", ""},
        LineCase{"answer PointStyleDialog 1 symbol=12 color=3", ""},
        LineCase{"answer SelectNArrowStyle 2 5", ""},
        LineCase{"answer PickColor", "expected: answer SERVICE RESULT [VALUE ...]"},
        LineCase{"reply PickColor 1 7", "an answer line starts with \"answer\""},
        LineCase{"answer PickColour 1 7",
                 "no service \"PickColour\" takes answers (known: PickColor, PickSymbol, PickFont, "
                 "LineStyleDialog, "
                 "AreaStyleDialog, PointStyleDialog, ui_StrInfDlg, SelectDataBase, SelectNArrowStyle)"},
        LineCase{"answer PickColor yes 7", "the result \"yes\" is not a 32-bit integer"},
        LineCase{"answer PickColor 1", "PickColor 1 needs exactly one number to write"},
        LineCase{"answer PickColor 1 7 8", "PickColor 1 needs exactly one number to write"},
        LineCase{"answer PickColor 1 seven", "seven is not a 32-bit integer"},
        LineCase{"answer PickColor 0 7",
                 "PickColor 0: only an accepted answer writes values, so this one takes none"},
        LineCase{"answer LineStyleDialog 1 thickness=2", "no field \"thickness\" in LINSTYLE_INFOstruct"},
        LineCase{"answer LineStyleDialog 1 width=wide", "width=wide: expected a number"},
        LineCase{"answer LineStyleDialog 1 color=3000000000",
                 "color=3000000000: expected an integer from -2147483648 to 2147483647"},
        LineCase{"answer LineStyleDialog 1 5", "LineStyleDialog takes name=value pairs, not \"5\""},
        LineCase{"answer ui_StrInfDlg 1 =5", "\"=5\" has no field name"},
        LineCase{"answer SelectDataBase 1 server=\"a b", "a quoted value is not closed"},
        LineCase{"answer SelectDataBase 1 host=x", "SelectDataBase takes server= and database=, not host="}));

}  // namespace
}  // namespace refhost::test
