// Loading script files: every bad line is reported with file:line and what is wrong, and a file with
// a bad line queues nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>

#include "platform/automation/Script.h"
#include "platform/screen/Screen.h"

namespace {

struct BadLine {
    const char* line;
    const char* message;  // a part of the problem's text
};

// Test names show the line with only plain characters, so test runners take them as they are.
void PrintTo(const BadLine& c, std::ostream* out) {
    for (const char* p = c.line; *p; ++p)
        *out << (std::isalnum(static_cast<unsigned char>(*p)) || *p == ' ' ? *p : '_');
}

class ScriptParse : public ::testing::TestWithParam<BadLine> {
protected:
    // Declared before script, which is constructed from it; members are built in the order of
    // their declaration.
    plat::Driver driver;
    plat::Script script{driver};
    plat::ScriptEventSource source;
};

// The bad line sits on line 3, after a comment and a good line.
TEST_P(ScriptParse, BadLineIsReportedWithItsLineAndQueuesNothing) {
    // For "click" the text is a comment, ok, click, cancel. The good lines on both sides matter:
    // either of them would show up in the source if loading queued lines one by one.
    std::string text = std::string("# a comment\nok\n") + GetParam().line + "\ncancel\n";
    try {
        script.loadText(text, "bad.txt", source);
        FAIL() << "no error for: " << GetParam().line;
    } catch (const plat::ScriptError& e) {
        // Fatal rather than an EXPECT, because the next line reads the first problem and needs it
        // to exist.
        ASSERT_EQ(e.problems().size(), 1u) << e.what();
        EXPECT_EQ(e.problems()[0].where, "bad.txt:3");
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the place.
        EXPECT_EQ(std::string(e.what()).rfind("bad.txt:3: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(source.pending(), 0u);
}

// Each message is only a fragment, so wording around it may change freely. Several cases sit just
// past a limit: click takes a target and one optional row, so "1001 1 2" has one argument too
// many, and 70000 does not fit the 16 bits WM_COMMAND has for an id. In the last case the byte C3
// needs a continuation byte from 80 to BF after it, and 28 is not one.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParse,
    ::testing::Values(
        BadLine{"clik 1001", "unknown action clik"}, BadLine{"click", "missing argument"},
        BadLine{"click 1001 1 2", "too many arguments"}, BadLine{"type \"abc", "unterminated text"},
        BadLine{"type \"a\\qb\"", "unknown escape \\q"},
        BadLine{"type abc", "must be a text in double quotes"},
        BadLine{"type \"a\"b", "must be followed by a space"}, BadLine{"click IDOK", "must be a control id"},
        BadLine{"click 70000", "must be a control id"}, BadLine{"caret 1001 x", "must be a number"},
        BadLine{"wait -5", "must be between"}, BadLine{"key F13", "unknown key F13"},
        BadLine{"scroll 1001 sideways", "up or down"}, BadLine{"select 1001", "missing argument"},
        BadLine{"expect", "missing argument"}, BadLine{"expect colour 1001", "unknown check: expect colour"},
        BadLine{"expect text 1001", "missing argument"}, BadLine{"expect tabs a", "double quotes"},
        BadLine{"shot ../escape", "plain file name"}, BadLine{"ok now", "too many arguments"},
        BadLine{"\"click\" 1", "starts with an action"},
        BadLine{"type \"\xF0\x9F\x98\x80\"", "GBK cannot hold"},
        BadLine{"type \"\xC3\x28\"", "not valid UTF-8"}));

TEST(ScriptLoad, EveryBadLineOfAFileIsReported) {
    plat::Driver driver;
    plat::Script script(driver);
    plat::ScriptEventSource source;
    try {
        script.loadText("ok\nfrobnicate\n\nclick\n", "two.txt", source);
        FAIL();
    } catch (const plat::ScriptError& e) {
        EXPECT_STREQ(e.what(),
                     "two.txt:2: unknown action frobnicate\n"
                     "two.txt:4: missing argument: click ID|\"label\" [ROW]");
    }
    EXPECT_EQ(source.pending(), 0u);
}

TEST(ScriptLoad, GoodLinesBecomeOneStepEachNamedByFileAndLine) {
    plat::Driver driver;
    plat::Script script(driver);
    plat::ScriptEventSource source;
    // A byte-order mark, CRLF line ends, comments, blank lines, a "#" inside a text, escapes.
    script.loadText(
        "\xEF\xBB\xBF# header\r\n\r\nclick \"X:\"   # the edit after X:\r\n"
        "type \"a#b \\\"c\\\" \\\\\"\r\n  wait 100\r\nexpect tabs\r\n",
        "good.txt", source);
    EXPECT_EQ(source.pending(), 4u);
    EXPECT_EQ(source.nextWhere(), "good.txt:3");
}

TEST(ScriptLoad, MissingFileIsAnErrorNamingThePath) {
    plat::Driver driver;
    plat::Script script(driver);
    plat::ScriptEventSource source;
    // The inner handler checks the text and throws again, so the macro still sees the exception
    // and its type; a load that throws nothing fails here as well.
    EXPECT_THROW(
        {
            try {
                script.load("/nonexistent/dir/steps.txt", source);
            } catch (const plat::ScriptError& e) {
                EXPECT_STREQ(e.what(), "/nonexistent/dir/steps.txt: cannot open the script file");
                throw;
            }
        },
        plat::ScriptError);
}

TEST(ScriptLoad, AFolderIsRefusedNotReadAsAnEmptyScript) {
    plat::Driver driver;
    plat::Script script(driver);
    plat::ScriptEventSource source;
    try {
        // On POSIX systems a folder can be opened as a stream and then yields no data, which would
        // look like a script without steps.
        script.load("/tmp", source);
        ADD_FAILURE() << "a folder loaded as a script";
    } catch (const plat::ScriptError& e) {
        EXPECT_STREQ(e.what(), "/tmp: is a folder, not a script file");
    }
}

TEST(ScriptLoad, HostActionsAreCheckedAtLoadAndRunInOrder) {
    // The screen is one instance shared by the process, so what earlier tests left in it is
    // cleared first.
    plat::Screen::instance().reset();
    plat::Driver driver;
    plat::Script script(driver);
    plat::ScriptEventSource source;
    std::vector<std::string> answers;
    // Runs while the file loads and checks the arguments there; the function it returns is the
    // step that runs later. That step copies service and result, so it does not depend on the
    // argument object still existing.
    script.addAction("answer", [&](const plat::ScriptArgs& a) -> std::function<void()> {
        a.require(2, 3, "answer SERVICE RESULT [VALUE]");
        std::string service = a.word(0);
        int result = a.number(1, 0, 1);
        return [&answers, service, result] { answers.push_back(service + "=" + std::to_string(result)); };
    });
    // 7 lies outside the allowed 0 to 1, so the line is refused at load and no answer is recorded.
    EXPECT_THROW(script.loadText("answer PickColor 7\n", "host.txt", source), plat::ScriptError);
    // A file with texts in it, read from disk.
    std::string path = ::testing::TempDir() + "host-script.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before load opens it.
    std::ofstream(path) << "answer PickColor 1 7\nanswer PickFont 0\n";
    script.load(path, source);
    while (source.runNext()) {
    }
    // The optional third argument 7 is accepted but not recorded, so the first entry is just
    // "PickColor=1".
    EXPECT_EQ(answers, (std::vector<std::string>{"PickColor=1", "PickFont=0"}));
    EXPECT_FALSE(source.failed()) << source.failure();
    std::remove(path.c_str());
}

}  // namespace
