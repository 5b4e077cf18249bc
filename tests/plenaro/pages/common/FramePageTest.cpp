// The page "外框和背景" in a sheet against the reference host: the switches and their style
// buttons, the preview through the display device (call log and recorded drawing), the style
// dialogs answered in code, what OK writes and what Cancel leaves, and hosts that give less.
#include "CommonPageFixture.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/DrawRecorder.h"
#include "refhost/records/RecordFields.h"

namespace commonpages {
namespace {

enum : int {
    kBorder = 1007,
    kBackground = 1008,
    kBackgroundStyle = 1009,
    kBorderStyle = 1010,
    kPreview = 1110
};

// One drawing of the preview, from BeginDraw to EndDraw in the call log.
struct Preview {
    std::vector<std::string> calls;  // between BeginDraw and EndDraw
    ordered_json area;               // the DrawArea arguments, or null
    ordered_json line;               // the DrawLine arguments, or null
    bool operator==(const Preview&) const = default;
};

std::vector<Preview> PreviewsSince(size_t from) {
    std::vector<Preview> out;
    const auto& entries = CallLog::instance().entries();
    for (size_t i = from; i < entries.size(); ++i) {
        const std::string call = entries[i]["call"];
        if (call == "BeginDraw") {
            EXPECT_EQ(entries[i]["args"]["mode"], 1);
            EXPECT_EQ(entries[i]["args"]["dc"], true);
            out.emplace_back();
        } else if (!out.empty() && (call == "DrawArea" || call == "DrawLine")) {
            out.back().calls.push_back(call);
            (call == "DrawArea" ? out.back().area : out.back().line) = entries[i]["args"];
        }
    }
    return out;
}

// The state of a frame with the border on and the background off.
FrameState BorderOnly() {
    FrameState s;
    s.rect = {10, 20, 110, 70};
    s.showBorder = true;
    s.showBackground = false;
    s.borderLine.color = 1;
    s.borderLine.width = 0.5f;
    s.background.fillColor = 3;
    s.background.pattern = 2;
    s.background.patColor = 4;
    return s;
}

// The outline 3 px inside the preview control's client area, as [x, y] pairs.
ordered_json OutlineOf(HWND preview) {
    RECT c{};
    ::GetClientRect(preview, &c);
    double l = c.left + 3, t = c.top + 3, r = c.right - 3, b = c.bottom - 3;
    return ordered_json({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
}

bool SameBytes(const auto& a, const auto& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class FramePageTest : public CommonPageTest {
protected:
    // Opens the sheet on the frame page.
    INT_PTR run() { return runSheet(Pages::Both, 1); }
    static size_t beginDraws() { return CallLog::instance().count("BeginDraw"); }
};

TEST_F(FramePageTest, BorderOnShowsItsSwitchesAndPreviewsOnlyTheOutline) {
    placePicture(BorderOnly());
    plat::DrawRecorder& drawing = recordDrawing();
    ordered_json outline;
    RECT client{};
    step([&] {
        EXPECT_TRUE(ui.checked(kBorder));
        EXPECT_FALSE(ui.checked(kBackground));
        EXPECT_TRUE(ui.enabled(kBorderStyle));
        EXPECT_FALSE(ui.enabled(kBackgroundStyle));
        outline = OutlineOf(ui.find(kPreview));
        ::GetClientRect(ui.find(kPreview), &client);
        ui.shot("frame");
        ui.cancel();
    });
    EXPECT_EQ(run(), IDCANCEL);

    // The device is set up once: pixel coordinates, then the preview's window.
    std::vector<std::string> calls = CallLog::instance().calls();
    std::vector<std::string> setup(calls.begin(), calls.begin() + std::min<size_t>(calls.size(), 5));
    EXPECT_EQ(setup, (std::vector<std::string>{"HostCreateInstance", "GetParameters", "GetBlock", "SetBlock",
                                               "AttachWindow"}));
    ordered_json block = callsOf("SetBlock").at(0)["args"];
    EXPECT_EQ(block["flags"].get<int>() & 1, 1);
    EXPECT_EQ(callsOf("AttachWindow").at(0)["args"]["window"], true);

    std::vector<Preview> previews = PreviewsSince(0);
    ASSERT_FALSE(previews.empty());
    for (const Preview& p : previews) {
        EXPECT_EQ(p.calls, std::vector<std::string>{"DrawLine"});
        EXPECT_EQ(p.line["points"], outline);
        EXPECT_EQ(p.line["line"], refhost::ToJson(BorderOnly().borderLine));
    }
    EXPECT_EQ(CallLog::instance().count("EndDraw"), previews.size());

    // On the control: the whole area in the menu colour, then the outline drawn by the device.
    std::string target = "Static:" + std::to_string(kPreview);
    std::vector<plat::DrawRecord> onPreview = drawing.ofTarget(target);
    auto fill = std::find_if(onPreview.begin(), onPreview.end(), [&](const plat::DrawRecord& r) {
        return r.op == "FillRect" && r.state.brush.color == ::GetSysColor(COLOR_MENU);
    });
    ASSERT_NE(fill, onPreview.end()) << drawing.dump();
    EXPECT_EQ(fill->args, (std::vector<int>{0, 0, client.right, client.bottom}));
    auto line =
        std::find_if(fill, onPreview.end(), [](const plat::DrawRecord& r) { return r.op == "Polyline"; });
    ASSERT_NE(line, onPreview.end()) << drawing.dump();
    int r = client.right - 3, b = client.bottom - 3;
    std::vector<POINT> expected{{3, 3}, {r, 3}, {r, b}, {3, b}, {3, 3}};
    ASSERT_EQ(line->points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(line->points[i].x, expected[i].x) << i;
        EXPECT_EQ(line->points[i].y, expected[i].y) << i;
    }
}

struct SwitchCase {
    const char* name;
    int check;
    int button;
    const char* drawn;  // what the preview draws while the switch is on
};
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameSwitches : public CommonPageTest, public ::testing::WithParamInterface<SwitchCase> {};

// Each click turns the switch over, enables its style button with it and redraws the preview;
// two clicks give back the starting state and the same preview.
TEST_P(FrameSwitches, TogglingTwiceReturnsToTheStart) {
    const SwitchCase& c = GetParam();
    FrameState start;
    start.rect = {10, 20, 110, 70};
    start.borderLine.color = 1;
    start.background.fillColor = 3;
    placePicture(start);
    step([&] {
        EXPECT_FALSE(ui.enabled(c.button));
        size_t from = logSize();
        ui.click(c.check);
        EXPECT_TRUE(ui.checked(c.check));
        EXPECT_TRUE(ui.enabled(c.button));
        std::vector<Preview> on = PreviewsSince(from);
        ASSERT_EQ(on.size(), 1u);
        EXPECT_EQ(on[0].calls, std::vector<std::string>{c.drawn});
        ui.click(c.check);
        EXPECT_FALSE(ui.checked(c.check));
        EXPECT_FALSE(ui.enabled(c.button));
        std::vector<Preview> off = PreviewsSince(from);
        ASSERT_EQ(off.size(), 2u);
        EXPECT_EQ(off[1], PreviewsSince(0).front()) << "the same preview as when the page opened";
        ui.ok();
    });
    EXPECT_EQ(runSheet(Pages::Both, 1), IDOK);
    EXPECT_FALSE(frame().state().showBorder);
    EXPECT_FALSE(frame().state().showBackground);
}

INSTANTIATE_TEST_SUITE_P(Table, FrameSwitches,
                         ::testing::Values(SwitchCase{"Background", kBackground, kBackgroundStyle,
                                                      "DrawArea"},
                                           SwitchCase{"Border", kBorder, kBorderStyle, "DrawLine"}));

TEST_F(FramePageTest, BothOnFillsFirstThenDrawsTheOutlineOverIt) {
    FrameState s = BorderOnly();
    s.showBackground = true;
    placePicture(s);
    ordered_json outline;
    step([&] {
        outline = OutlineOf(ui.find(kPreview));
        ui.shot("border-and-background");
        ui.cancel();
    });
    EXPECT_EQ(run(), IDCANCEL);
    Preview last = PreviewsSince(0).back();
    EXPECT_EQ(last.calls, (std::vector<std::string>{"DrawArea", "DrawLine"}));
    EXPECT_EQ(last.area["points"], outline);
    EXPECT_EQ(last.area["counts"], ordered_json({5}));
    EXPECT_EQ(last.area["fill"], refhost::ToJson(s.background));
}

// The area dialog gets the page's window as parent, the line dialog none. A confirmed style
// redraws the preview; a cancelled one changes nothing and draws nothing. OK writes what was
// confirmed.
TEST_F(FramePageTest, StyleDialogsConfirmedAndCancelled) {
    FrameState s = BorderOnly();
    s.showBackground = true;
    placePicture(s);
    refhost::Responders& answers = refhost::Responders::instance();
    std::string error;
    for (const char* line : {"answer AreaStyleDialog 1 pattern=5 fillColor=6", "answer AreaStyleDialog 0",
                             "answer LineStyleDialog 1 width=0.8 color=2", "answer LineStyleDialog 0"})
        ASSERT_TRUE(answers.queueLine(line, "test", &error)) << error;
    step([&] {
        size_t draws = beginDraws();
        size_t from = logSize();
        ui.click(kBackgroundStyle);
        EXPECT_EQ(beginDraws(), draws + 1);
        EXPECT_EQ(PreviewsSince(from).back().area["fill"]["pattern"], 5);
        ui.click(kBackgroundStyle);
        EXPECT_EQ(beginDraws(), draws + 1) << "a cancelled dialog draws nothing";
        ui.click(kBorderStyle);
        EXPECT_EQ(beginDraws(), draws + 2);
        EXPECT_EQ(PreviewsSince(from).back().line["line"]["color"], 2);
        ui.click(kBorderStyle);
        EXPECT_EQ(beginDraws(), draws + 2);
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);

    std::vector<ordered_json> area = callsOf("AreaStyleDialog");
    std::vector<ordered_json> line = callsOf("LineStyleDialog");
    ASSERT_EQ(area.size(), 2u);
    ASSERT_EQ(line.size(), 2u);
    for (const ordered_json& call : area) {
        EXPECT_EQ(call["args"]["flag"], 1);
        EXPECT_EQ(call["args"]["parent"], true);
        EXPECT_EQ(call["args"]["reserved"], ordered_json({0, 0, 0}));
    }
    for (const ordered_json& call : line) {
        EXPECT_EQ(call["args"]["flag"], 1);
        EXPECT_EQ(call["args"]["parent"], false);
        EXPECT_EQ(call["args"]["reserved"], ordered_json({0, 0, 0}));
    }
    EXPECT_EQ(area[1]["args"]["fill"]["pattern"], 5) << "the second dialog edits the confirmed copy";
    EXPECT_EQ(+frame().state().background.pattern, 5);
    EXPECT_EQ(+frame().state().background.fillColor, 6);
    EXPECT_FLOAT_EQ(+frame().state().borderLine.width, 0.8f);
    EXPECT_EQ(+frame().state().borderLine.color, 2);
}

// A border style confirmed and the border then switched off: the preview shows no border, and OK
// still writes the style, the switches after the records, the element told first.
TEST_F(FramePageTest, ABorderStyleConfirmedWithTheBorderOffIsStillWritten) {
    FrameState s = BorderOnly();
    s.showBorder = false;
    placePicture(s);
    std::string error;
    ASSERT_TRUE(refhost::Responders::instance().queueLine("answer LineStyleDialog 1 color=5 lineStyle=2",
                                                          "test", &error))
        << error;
    step([&] {
        ui.click(kBorder);
        ui.click(kBorderStyle);
        size_t from = logSize();
        ui.click(kBorder);
        EXPECT_FALSE(ui.enabled(kBorderStyle));
        std::vector<Preview> after = PreviewsSince(from);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_TRUE(after[0].calls.empty()) << "nothing but the menu colour";
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    std::vector<std::string> calls = CallLog::instance().calls();
    auto lastDraw = std::find(calls.rbegin(), calls.rend(), "EndDraw").base();
    std::vector<std::string> writes(lastDraw, calls.end());
    EXPECT_EQ(writes, (std::vector<std::string>{"SetBorderVisible", "SetBorderLine", "SetBackground",
                                                "SetShowBackground", "SetShowBorder"}));
    EXPECT_EQ(+frame().state().borderLine.color, 5);
    EXPECT_EQ(+frame().state().borderLine.lineStyle, 2);
    EXPECT_FALSE(frame().state().showBorder);
    EXPECT_FALSE(document.elementByKey(kKey)->borderVisible());
    EXPECT_EQ(callsOf("SetBorderVisible").at(0)["args"]["visible"], 0);
}

TEST_F(FramePageTest, CancelAfterChangingEverythingWritesNothing) {
    FrameState s = BorderOnly();
    placePicture(s);
    document.elementByKey(kKey)->setBorderVisible(true);
    std::string error;
    for (const char* line : {"answer AreaStyleDialog 1 pattern=9", "answer LineStyleDialog 1 width=2"})
        ASSERT_TRUE(refhost::Responders::instance().queueLine(line, "test", &error)) << error;
    step([&] {
        ui.click(kBackground);
        ui.click(kBackgroundStyle);
        ui.click(kBorderStyle);
        ui.click(kBorder);
        ui.cancel();
    });
    EXPECT_EQ(run(), IDCANCEL);
    const FrameState& now = frame().state();
    EXPECT_EQ(now.showBorder, s.showBorder);
    EXPECT_EQ(now.showBackground, s.showBackground);
    EXPECT_TRUE(SameBytes(now.borderLine, s.borderLine));
    EXPECT_TRUE(SameBytes(now.background, s.background));
    EXPECT_TRUE(document.elementByKey(kKey)->borderVisible());
    for (const char* call :
         {"SetBorderVisible", "SetBorderLine", "SetBackground", "SetShowBackground", "SetShowBorder"})
        EXPECT_EQ(CallLog::instance().count(call), 0u) << call;
}

// The preview is drawn on the control from outside its paint, so a repaint of the page, which
// paints over the control, draws it again, after the page's own background.
TEST_F(FramePageTest, EveryPaintOfThePageDrawsThePreviewAgain) {
    placePicture(BorderOnly());
    plat::DrawRecorder& drawing = recordDrawing();
    step([&] {
        HWND page = ::GetParent(ui.find(kPreview));
        size_t draws = beginDraws();
        drawing.clear();
        ::InvalidateRect(page, nullptr, TRUE);
        ui.settle();
        EXPECT_EQ(beginDraws(), draws + 1);
        const auto& records = drawing.records();
        auto erase = std::find_if(records.begin(), records.end(), [](const plat::DrawRecord& r) {
            return r.op == "FillRect" && r.target.rfind("#32770", 0) == 0;
        });
        auto preview = std::find_if(records.begin(), records.end(), [](const plat::DrawRecord& r) {
            return r.op == "Polyline" && r.target == "Static:1110";
        });
        ASSERT_NE(erase, records.end()) << drawing.dump();
        ASSERT_NE(preview, records.end()) << drawing.dump();
        EXPECT_LT(erase - records.begin(), preview - records.begin());
        ui.cancel();
    });
    EXPECT_EQ(run(), IDCANCEL);
}

// Without a display device the page has no preview but works as ever.
TEST_F(FramePageTest, WithoutADisplayDeviceThereIsNoPreview) {
    refhost::SetDisplayDeviceAvailable(false);
    placePicture(BorderOnly());
    step([&] {
        ui.click(kBackground);
        EXPECT_TRUE(ui.enabled(kBackgroundStyle));
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    for (const char* call : {"GetParameters", "AttachWindow", "BeginDraw", "DrawArea", "DrawLine"})
        EXPECT_EQ(CallLog::instance().count(call), 0u) << call;
    EXPECT_TRUE(frame().state().showBackground);
    EXPECT_TRUE(frame().state().showBorder);
}

// Without a frame the switches start off and OK tells only the element.
TEST_F(FramePageTest, WithoutAFrameOkTellsOnlyTheElement) {
    placePicture(BorderOnly());
    document.viewport().setCurrentFrame(nullptr);
    step([&] {
        EXPECT_FALSE(ui.checked(kBorder));
        EXPECT_FALSE(ui.checked(kBackground));
        EXPECT_FALSE(ui.enabled(kBorderStyle));
        EXPECT_FALSE(ui.enabled(kBackgroundStyle));
        ui.click(kBorder);
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    std::vector<ordered_json> told = callsOf("SetBorderVisible");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["args"]["visible"], 1);
    for (const char* call : {"SetBorderLine", "SetBackground", "SetShowBackground", "SetShowBorder"})
        EXPECT_EQ(CallLog::instance().count(call), 0u) << call;
    EXPECT_TRUE(frame().state().showBorder) << "the frame itself keeps its settings";
}

}  // namespace
}  // namespace commonpages
