// The page "位置与大小" in a sheet against the reference host: what it shows, what OK writes for
// an element and for a text, centring on the page, the prompts for texts that are not numbers, the
// view redraw, hosts that give less, and the character filters of its fields.
#include "CommonPageFixture.h"

#include <algorithm>
#include <cstdlib>

#include "platform/afx/DataExchange.h"

namespace commonpages {
namespace {

constexpr const char* kNotNegative = "请输入一个不小于 0 的数。";

class PosSizePageTest : public CommonPageTest {};

struct ShownCase {
    const char* name;
    short valid;
    bool hasFrame;
    const char* x;
    const char* y;
    const char* height;
    const char* width;
};
void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

class PosSizeShown : public CommonPageTest, public ::testing::WithParamInterface<ShownCase> {};

// The fields show the frame's corner and size; a rectangle flagged invalid, or no frame at all,
// shows zeros. Without a frame OK writes nothing.
TEST_P(PosSizeShown, FieldsShowTheFrameRectangle) {
    const ShownCase& c = GetParam();
    FrameState state;
    state.rect = {10, 20, 110, 70};
    state.valid = c.valid;
    placePicture(state);
    if (!c.hasFrame) document.viewport().setCurrentFrame(nullptr);
    step([&] {
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"位置与大小", "外框和背景"}));
        EXPECT_EQ(ui.text("X:"), c.x);
        EXPECT_EQ(ui.text("Y:"), c.y);
        EXPECT_EQ(ui.text("高度:"), c.height);
        EXPECT_EQ(ui.text("宽度:"), c.width);
        EXPECT_FALSE(ui.checked("居中显示"));
        if (c.hasFrame && c.valid) ui.shot("position");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), c.hasFrame ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, PosSizeShown,
                         ::testing::Values(ShownCase{"ValidRectangle", 1, true, "10", "20", "50", "100"},
                                           ShownCase{"InvalidRectangle", 0, true, "0", "0", "0", "0"},
                                           ShownCase{"NoFrame", 1, false, "0", "0", "0", "0"}));

TEST_F(PosSizePageTest, OkWritesTheFieldsAndRedrawsTheTransformedCorners) {
    placePicture(D_RECT{10, 20, 110, 70});
    step([&] {
        ui.focus("X:");
        ui.type("5");
        ui.focus("Y:");
        ui.type("5");
        ui.focus("宽度:");
        ui.type("30");
        ui.focus("高度:");
        ui.type("40");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{5, 5, 35, 45}));
    // Transform 2 of the reference host: 4 px a millimetre, y downwards from the page's top (100).
    std::vector<ordered_json> redraws = callsOf("SetViewRect");
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_EQ(redraws[0]["args"]["rect"], ordered_json({20.0, 380.0, 140.0, 220.0}));
    EXPECT_EQ(redraws[0]["args"]["flag"], 1);
    std::vector<std::string> calls = CallLog::instance().calls();
    EXPECT_LT(std::find(calls.begin(), calls.end(), "SetFrameRect"),
              std::find(calls.begin(), calls.end(), "SetViewRect"));
}

// The view is told the validity flag the frame had before the write.
TEST_F(PosSizePageTest, TheRedrawCarriesTheFlagReadBeforeTheWrite) {
    FrameState state;
    state.rect = {10, 20, 110, 70};
    state.valid = 0;
    placePicture(state);
    step([&] {
        ui.focus("宽度:");
        ui.type("8");
        ui.focus("高度:");
        ui.type("6");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{0, 0, 8, 6}));
    std::vector<ordered_json> redraws = callsOf("SetViewRect");
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_EQ(redraws[0]["args"]["flag"], 0);
}

// A text keeps its frame's size and moves; its start point moves by the same amount and its data
// rectangle is computed again. The size fields are not used.
TEST_F(PosSizePageTest, ATextMovesItsFrameAndItsStartPoint) {
    refhost::TextElement& title = placeText({10, 20, 110, 70}, {12, 30});
    D_RECT dataBefore = title.text().GetDataRect();
    step([&] {
        ui.focus("X:");
        ui.type("15");
        ui.focus("宽度:");
        ui.type("7");
        ui.focus("高度:");
        ui.type("3");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{15, 20, 115, 70}));
    double sx = 0, sy = 0;
    title.text().GetStartPos(&sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 17);
    EXPECT_DOUBLE_EQ(sy, 30);
    D_RECT data = title.text().GetDataRect();
    EXPECT_DOUBLE_EQ(data.xmin, dataBefore.xmin + 5);
    EXPECT_DOUBLE_EQ(data.xmax, dataBefore.xmax + 5);
    EXPECT_DOUBLE_EQ(data.ymin, dataBefore.ymin);
    std::vector<std::string> calls = CallLog::instance().calls();
    std::erase(calls, "HostCreateInstance");  // the frame page's display device
    std::vector<std::string> expected{"SetStartPos", "CalcDataRect", "SetFrameRect", "SetViewRect"};
    EXPECT_EQ(calls, expected);
}

struct CentreCase {
    const char* name;
    const char* width;  // typed into 宽度: before the click, or null
    std::vector<double> expected;
};
void PrintTo(const CentreCase& c, std::ostream* os) {
    *os << c.name;
}

class PosSizeCentre : public CommonPageTest, public ::testing::WithParamInterface<CentreCase> {};

// The shift comes from the frame's current size and the new corner from the size fields, so a
// changed width leaves the frame off centre. The frame is written at once, no redraw is asked for,
// and Cancel does not undo it.
TEST_P(PosSizeCentre, CentringWritesTheFrameAtOnce) {
    const CentreCase& c = GetParam();
    placePicture(D_RECT{10, 10, 30, 20});
    step([&] {
        if (c.width) {
            ui.focus("宽度:");
            ui.type(c.width);
        }
        ui.click("居中显示");
        EXPECT_EQ(Corners(frameRect()), c.expected);
        EXPECT_EQ(ui.text("X:"), "90");
        EXPECT_EQ(ui.text("Y:"), "45");
        ui.cancel();
    });
    EXPECT_EQ(runSheet(), IDCANCEL);
    EXPECT_EQ(Corners(frameRect()), c.expected);
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), 1u);
    EXPECT_EQ(CallLog::instance().count("SetViewRect"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, PosSizeCentre,
                         ::testing::Values(CentreCase{"SizeAsItIs", nullptr, {90, 45, 110, 55}},
                                           CentreCase{"WidthChangedFirst", "40", {90, 45, 130, 55}}));

// A second click, which clears the check mark, centres again.
TEST_F(PosSizePageTest, EveryClickCentres) {
    placePicture(D_RECT{0, 0, 20, 10});
    step([&] {
        ui.click("居中显示");
        ui.focus("宽度:");
        ui.type("40");
        ui.click("居中显示");
        EXPECT_FALSE(ui.checked("居中显示"));
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    std::vector<ordered_json> writes = callsOf("SetFrameRect");
    ASSERT_EQ(writes.size(), 3u);  // two clicks and OK
    EXPECT_EQ(writes[0]["args"]["rect"], ordered_json({90.0, 45.0, 110.0, 55.0}));
    EXPECT_EQ(writes[1]["args"]["rect"], ordered_json({90.0, 45.0, 130.0, 55.0}));
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{90, 45, 130, 55}));
}

// "-0.5" typed one character at a time into an emptied field: "", "-", "-0" and "-0." are each
// refused with the framework's prompt, the focus stays and typing goes on.
TEST_F(PosSizePageTest, EachTextThatIsNotANumberIsRefusedAsItIsTyped) {
    placePicture(D_RECT{10, 20, 110, 70});
    std::vector<std::string> prompts;
    auto answer = [&] {
        prompts.push_back(ui.messageText().value_or("(no message box)"));
        ui.ok();
    };
    step([&] {
        ui.focus("X:");
        ui.key("Backspace");
    });
    step(answer);
    // A person answers each prompt before typing on: what is typed while one is up goes to it.
    for (const char* typed : {"-", "0", "."}) {
        step([&, typed] { ui.type(typed); });
        step(answer);
    }
    step([&] {
        ui.type("5");
        EXPECT_EQ(ui.text("X:"), "-0.5");
        EXPECT_EQ(::GetFocus(), ui.find("X:"));
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(prompts, std::vector<std::string>(4, afx::prompt::kReal));
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{-0.5, 20, 99.5, 70}));
}

struct PasteCase {
    const char* name;
    const char* field;
    const char* pasted;
    const char* prompt;
};
void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

class PosSizePaste : public CommonPageTest, public ::testing::WithParamInterface<PasteCase> {};

// A paste is not filtered, so the exchange refuses what is not a number, and a negative size,
// which would turn the frame inside out. OK then keeps the sheet open on the field; Cancel
// writes nothing.
TEST_P(PosSizePaste, APastedTextIsRefusedAndOkStaysOnThePage) {
    const PasteCase& c = GetParam();
    placePicture(D_RECT{10, 20, 110, 70});
    std::vector<std::string> prompts;
    auto answer = [&] {
        prompts.push_back(ui.messageText().value_or("(no message box)"));
        ui.ok();
    };
    step([&] {
        ui.caret(c.field, 0, 2);
        ui.paste(c.field, c.pasted);
    });
    step(answer);
    step([&] { ui.ok(); });
    step(answer);
    step([&] {
        EXPECT_EQ(ui.caption(), "属性") << "the sheet stays open";
        EXPECT_EQ(::GetFocus(), ui.find(c.field));
        ui.cancel();
    });
    EXPECT_EQ(runSheet(), IDCANCEL);
    EXPECT_EQ(prompts, std::vector<std::string>(2, c.prompt));
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, PosSizePaste,
                         ::testing::Values(PasteCase{"Letters", "Y:", "abc", afx::prompt::kReal},
                                           PasteCase{"Exponent", "X:", "1e", afx::prompt::kReal},
                                           PasteCase{"NegativeHeight", "高度:", "-5", kNotNegative},
                                           PasteCase{"NegativeWidth", "宽度:", "-0.5", kNotNegative}));

struct HostCase {
    const char* name;
    void (*take)(refhost::Document&);
    bool redraws;  // OK asks the view to redraw
    bool centres;  // a click on 居中显示 moves the frame
};
void PrintTo(const HostCase& c, std::ostream* os) {
    *os << c.name;
}

class PosSizeHost : public CommonPageTest, public ::testing::WithParamInterface<HostCase> {};

// A host that gives less: OK still writes the rectangle and skips only the redraw; centring needs
// the document's layout view and nothing else.
TEST_P(PosSizeHost, WhatIsMissingIsSkippedSilently) {
    const HostCase& c = GetParam();
    placePicture(D_RECT{10, 10, 30, 20});
    c.take(document);
    step([&] {
        ui.click("居中显示");
        EXPECT_EQ(frameRect().xmin, c.centres ? 90 : 10);
        ui.focus("X:");
        ui.type("5");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), c.centres ? 2u : 1u);
    EXPECT_EQ(frameRect().xmin, 5);
    EXPECT_EQ(CallLog::instance().count("SetViewRect"), c.redraws ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PosSizeHost,
    ::testing::Values(
        HostCase{"Everything", [](refhost::Document&) {}, true, true},
        HostCase{"NoViewFrame", [](refhost::Document& d) { d.viewport().setViewFrameAvailable(false); },
                 false, true},
        HostCase{"NoTransform", [](refhost::Document& d) { d.layoutView().setTransformAvailable(false); },
                 false, true},
        HostCase{"NoLayoutView", [](refhost::Document& d) { d.setLayoutViewAvailable(false); }, false, false},
        HostCase{"NoCurrentDocument", [](refhost::Document&) { refhost::SetCurrentDocument(nullptr); }, false,
                 false}));

struct VisitCase {
    const char* name;
    UINT first;           // the page the sheet opens on
    size_t rectWrites;    // by the position page
    size_t borderWrites;  // by the frame page
};
void PrintTo(const VisitCase& c, std::ostream* os) {
    *os << c.name;
}

class PagesVisited : public CommonPageTest, public ::testing::WithParamInterface<VisitCase> {};

// A page whose tab was never shown writes nothing on OK.
TEST_P(PagesVisited, OnlyAPageThatWasShownWrites) {
    const VisitCase& c = GetParam();
    placePicture(D_RECT{10, 20, 110, 70});
    step([&] { ui.ok(); });
    EXPECT_EQ(runSheet(Pages::Both, c.first), IDOK);
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), c.rectWrites);
    EXPECT_EQ(CallLog::instance().count("SetShowBorder"), c.borderWrites);
    EXPECT_EQ(CallLog::instance().count("SetBorderVisible"), c.borderWrites);
}

INSTANTIATE_TEST_SUITE_P(Table, PagesVisited,
                         ::testing::Values(VisitCase{"PositionShown", 0, 1, 0},
                                           VisitCase{"FrameShown", 1, 0, 1}));

struct FilterCase {
    const char* name;
    const char* field;
    int selStart, selEnd;  // caret when equal
    const char* typed;
    const char* expected;
};
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class PosSizeFilters : public CommonPageTest, public ::testing::WithParamInterface<FilterCase> {};

// X takes a minus sign only at the very start; the size fields never take one. What the field
// shows is what OK writes.
TEST_P(PosSizeFilters, TheFieldsTakeOnlyWhatBelongsToTheirNumbers) {
    const FilterCase& c = GetParam();
    placePicture(D_RECT{10, 20, 110, 70});  // X "10", 高度 "50"
    std::string shown;
    step([&] {
        ui.caret(c.field, c.selStart, c.selEnd);
        ui.type(c.typed);
        shown = ui.text(c.field);
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(shown, c.expected);
    double value = std::strtod(c.expected, nullptr);
    D_RECT r = frameRect();
    if (std::string(c.field) == "X:")
        EXPECT_DOUBLE_EQ(r.xmin, static_cast<float>(value));
    else
        EXPECT_DOUBLE_EQ(r.ymax - r.ymin, static_cast<float>(value));
}

// The rest of what the two kinds of field let through is in the numeric-edit table
// (tests/plenaro/controls/NumericEditTest.cpp).
INSTANTIATE_TEST_SUITE_P(Table, PosSizeFilters,
                         ::testing::Values(FilterCase{"XMinusAtStart", "X:", 0, 0, "-", "-10"},
                                           FilterCase{"XOnePoint", "X:", 2, 2, ".5.", "10.5"},
                                           FilterCase{"HeightOnePoint", "高度:", 2, 2, ".2.5", "50.25"},
                                           FilterCase{"HeightNoExponent", "高度:", 2, 2, "e3", "503"}));

}  // namespace
}  // namespace commonpages
