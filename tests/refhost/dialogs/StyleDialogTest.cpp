// The style dialogs as the default responder: each edits every named field of its record through
// its controls (edits, drop-down lists, check boxes, colour swatches and the pickers behind its
// buttons), writes the record on OK and leaves it alone on Cancel.
#include "DialogFixture.h"

#include <cstring>
#include <functional>
#include <set>

#include "host/services/StyleDialogs.h"
#include "platform/gdi/DrawRecorder.h"
#include "refhost/dialogs/CAreaStyleDialog.h"
#include "refhost/dialogs/CLineStyleDialog.h"
#include "refhost/dialogs/CPointStyleDialog.h"
#include "refhost/dialogs/CTextStyleDialog.h"
#include "refhost/records/RecordFields.h"

namespace refhost::test {
namespace {

// One user action in a style dialog.
struct Action {
    // PickColor and PickNumber are carried out the same way, by a click that opens a picker and a
    // second step inside it. PickFont differs because its picker is a list that needs OK.
    enum Kind { Type, Select, Toggle, PickColor, PickNumber, PickFont } kind;
    int id;                 // the edit, list, check box, swatch or picker button
    std::string text = "";  // Type
    // A negative index stands for the picker's "no colour" button instead of a cell.
    int index = 0;          // Select: the item; PickColor, PickNumber: the grid cell; PickFont: the face
};

// One style dialog with its record type erased: the record travels as a byte vector, and call
// casts it back to its struct. This lets the same tests run over four unrelated structs.
struct StyleCase {
    const char* name;
    const char* service;
    const char* caption;
    // Describes the record's fields by name, type and offset. The tests use it to turn bytes into
    // JSON and to walk over the fields.
    const RecordTable& (*table)();
    std::function<LONG(void* record)> call;
    std::vector<char> (*start)();
    std::vector<Action> actions;  // together they change every field
    // The record that must result when the actions are applied to start() and confirmed with OK. A
    // change to the actions needs the matching change here.
    std::vector<char> (*expected)();
};

// Copies the whole object, any padding included. R has to be trivially copyable for memcpy to be
// valid.
template <class R>
std::vector<char> Bytes(const R& r) {
    std::vector<char> b(sizeof(R));
    std::memcpy(b.data(), &r, sizeof(R));
    return b;
}

// Each field here, with those left at zero, differs from its value in EditedLine, so a control
// that fails to write its field shows up as a difference. Keep that so when changing either one.
LINSTYLE_INFOstruct StartLine() {
    LINSTYLE_INFOstruct l{};
    l.lineStyle = 1;
    l.width = 0.2f;
    l.auxWidth = 0.1f;
    l.auxColor = 2;
    l.color = 1;
    l.auxOffset = 0.5f;
    l.xCoef = 10;
    l.yCoef = 10;
    return l;
}

// Numbers picked from a grid are one above the cell in the actions: cell 2 gives lineStyle 3, cell
// 4 gives color 5 and cell 6 gives auxColor 7.
std::vector<char> EditedLine() {
    LINSTYLE_INFOstruct l{};
    l.lineClass = 1;
    l.lineStyle = 3;
    l.capStyle = 2;
    l.width = 0.5f;
    l.auxWidth = 0.25f;
    l.auxColor = 7;
    l.color = 5;
    l.auxOffset = -1.5f;
    l.patternPhase = 2;
    l.joinStyle = 1;
    l.transparency = 30;
    l.xCoef = 12.5f;
    l.yCoef = 8;
    return Bytes(l);
}

// outline starts at 1 and overprint at 0, so the two check boxes are tested in both directions,
// one being cleared and the other set.
PATTERN_INFOstruct StartArea() {
    PATTERN_INFOstruct a{};
    a.pattern = 1;
    a.fillColor = 16;
    a.patHeight = 10;
    a.patWidth = 10;
    a.patColor = 1;
    a.penWidth = 1;
    a.outline = 1;
    return a;
}

// Pattern cells count from 0 while colour cells stand for numbers from 1: cell 4 gives pattern 4,
// but cell 8 gives gradientColor 9.
std::vector<char> EditedArea() {
    PATTERN_INFOstruct a{};
    a.fillMode = 1;
    a.pattern = 4;
    a.fillColor = 0;  // "no colour"
    a.overprint = 1;
    a.gradientColor = 9;
    a.transparency = 50;
    a.patHeight = 4.5f;
    a.patWidth = 6;
    a.patAngle = 45;
    a.patColor = 3;
    a.penWidth = 0.3f;
    a.outline = 0;
    return Bytes(a);
}

// The fields not set here start at zero, and EditedPoint gives each of them a nonzero value.
POINTSTYLE_INFOstruct StartPoint() {
    POINTSTYLE_INFOstruct p{};
    p.symbol = 1;
    p.height = 10;
    p.width = 10;
    p.penWidth = 1;
    p.color = 1;
    return p;
}

// symbol is typed as 3 directly, while the three colours come from grid cells 2, 5 and 3 and so
// end as 3, 6 and 4.
std::vector<char> EditedPoint() {
    POINTSTYLE_INFOstruct p{};
    p.pointClass = 1;
    p.symbol = 3;
    p.height = 8;
    p.width = 6;
    p.angle = 30;
    p.penWidth = 0.5f;
    p.fillColor = 6;
    p.auxColor = 4;
    p.color = 3;
    p.auxWidth = 0.2f;
    p.filled = 1;
    p.align = 1;
    p.offsetX = 1.5f;
    p.offsetY = -2;
    p.transparency = 20;
    return Bytes(p);
}

TEXT_INFO StartText() {
    TEXT_INFO t{};
    t.font = 0;
    t.font2 = 7;
    t.style = 8;  // a bit the dialog has no box for: it stays
    t.height = 5;
    t.width = 5;
    t.color = 1;
    return t;
}

// The two check boxes add bits 1 and 4 to the 8 the record started with, giving 13. A dialog that
// rebuilt style from its boxes alone would give 5 and fail. The font is picked as list item 2 and,
// counted from 0, is also number 2.
std::vector<char> EditedText() {
    TEXT_INFO t{};
    t.font = 2;
    t.font2 = 9;
    t.style = 8 | 1 | 4;
    t.height = 6;
    t.width = 4.5f;
    t.spacing = 0.5f;
    t.angle = 15;
    t.color = 3;
    return Bytes(t);
}

// These wrappers give the four start records the one signature StyleCase::start needs. The typed
// functions stay separate because the StyleDialog tests further down use the structs themselves.
std::vector<char> LineStart() {
    return Bytes(StartLine());
}
std::vector<char> AreaStart() {
    return Bytes(StartArea());
}
std::vector<char> PointStart() {
    return Bytes(StartPoint());
}
std::vector<char> TextStart() {
    return Bytes(StartText());
}

// Actions run in the order listed. A new field in a record needs an action here, a different value
// in its start and edited records, and a binding in its dialog, or one of the tests below fails.
const StyleCase kCases[] = {
    {"Line",
     "LineStyleDialog",
     "线型参数",
     LineStyleFields,
     [](void* r) { return LONG{LineStyleDialog(static_cast<LINSTYLE_INFOstruct*>(r), 1, nullptr, 0, 0, 0)}; },
     LineStart,
     {{Action::Select, ids::kLineClass, "", 1},
      {Action::PickNumber, ids::kLineStylePick, "", 2},
      {Action::Type, ids::kLineWidth, "0.5"},
      {Action::PickColor, ids::kLineColor, "", 4},
      {Action::Select, ids::kLineCap, "", 2},
      {Action::Select, ids::kLineJoin, "", 1},
      {Action::Type, ids::kLineTransparency, "30"},
      {Action::Type, ids::kLineAuxWidth, "0.25"},
      {Action::PickColor, ids::kLineAuxColor, "", 6},
      {Action::Type, ids::kLineAuxOffset, "-1.5"},
      {Action::Type, ids::kLinePhase, "2"},
      {Action::Type, ids::kLineXCoef, "12.5"},
      {Action::Type, ids::kLineYCoef, "8"}},
     EditedLine},
    {"Area",
     "AreaStyleDialog",
     "区域参数",
     AreaStyleFields,
     [](void* r) { return LONG{AreaStyleDialog(static_cast<PATTERN_INFOstruct*>(r), 1, nullptr, 0, 0, 0)}; },
     AreaStart,
     {{Action::Select, ids::kAreaFillMode, "", 1},
      {Action::PickColor, ids::kAreaFillColor, "", -1},  // the "no colour" button
      {Action::PickColor, ids::kAreaGradient, "", 8},
      {Action::Type, ids::kAreaTransparency, "50"},
      {Action::Toggle, ids::kAreaOverprint},
      {Action::Toggle, ids::kAreaOutline},
      {Action::PickNumber, ids::kAreaPatternPick, "", 4},
      {Action::PickColor, ids::kAreaPatColor, "", 2},
      {Action::Type, ids::kAreaPatHeight, "4.5"},
      {Action::Type, ids::kAreaPatWidth, "6"},
      {Action::Type, ids::kAreaPatAngle, "45"},
      {Action::Type, ids::kAreaPenWidth, "0.3"}},
     EditedArea},
    {"Point",
     "PointStyleDialog",
     "点图元参数",
     PointStyleFields,
     [](void* r) { return LONG{PointStyleDialog(static_cast<POINTSTYLE_INFOstruct*>(r), 0, 0, 0, 0, 0)}; },
     PointStart,
     {{Action::Select, ids::kPointClass, "", 1},
      {Action::Type, ids::kPointSymbol, "3"},
      {Action::Type, ids::kPointHeight, "8"},
      {Action::Type, ids::kPointWidth, "6"},
      {Action::Type, ids::kPointAngle, "30"},
      {Action::Type, ids::kPointPenWidth, "0.5"},
      {Action::Select, ids::kPointAlign, "", 1},
      {Action::Type, ids::kPointTransparency, "20"},
      {Action::PickColor, ids::kPointColor, "", 2},
      {Action::PickColor, ids::kPointFillColor, "", 5},
      {Action::PickColor, ids::kPointAuxColor, "", 3},
      {Action::Type, ids::kPointAuxWidth, "0.2"},
      {Action::Toggle, ids::kPointFilled},
      {Action::Type, ids::kPointOffsetX, "1.5"},
      {Action::Type, ids::kPointOffsetY, "-2"}},
     EditedPoint},
    {"Text",
     "ui_StrInfDlg",
     "注释参数",
     TextInfoFields,
     [](void* r) { return LONG{ui_StrInfDlg(static_cast<TEXT_INFO*>(r), 0, nullptr, nullptr, nullptr, 0)}; },
     TextStart,
     {{Action::PickFont, ids::kTextFontPick, "", 2},
      {Action::Type, ids::kTextFont2, "9"},
      {Action::PickColor, ids::kTextColor, "", 2},
      {Action::Toggle, ids::kTextBold},
      {Action::Toggle, ids::kTextUnderline},
      {Action::Type, ids::kTextHeight, "6"},
      {Action::Type, ids::kTextWidth, "4.5"},
      {Action::Type, ids::kTextSpacing, "0.5"},
      {Action::Type, ids::kTextAngle, "15"}},
     EditedText},
};

class StyleDialogs : public DialogFixture, public ::testing::WithParamInterface<StyleCase> {
protected:
    // Queues the steps of one action; pickers take a step of their own.
    void act(const Action& a) {
        // The steps run only later, inside the service call, after act() has returned. They refer
        // to the Action itself, so it has to outlive the call. The actions of the test parameter
        // do; a temporary would not.
        switch (a.kind) {
            case Action::Type:
                // Focusing selects the old text, so the typed text replaces it.
                step([&] { ui.focus(a.id), ui.type(a.text); });
                break;
            case Action::Select:
                step([&] { ui.select(a.id, a.index); });
                break;
            case Action::Toggle:
                step([&] { ui.click(a.id); });
                break;
            case Action::PickColor:
            case Action::PickNumber:
                // The click opens the picker as a window of its own, and the next step runs in
                // that window. The step after that finds the style dialog in front again.
                step([&] { ui.click(a.id); });
                step([&] {
                    // Only a picker opened from a swatch that allows it has this button;
                    // PickColor's own dialog hides it.
                    if (a.index < 0) {
                        screenshot("color-picker-with-no-color");
                        ui.click(ids::kNoColor);
                    } else {
                        ui.doubleClick(ids::kCellGrid, a.index);
                    }
                });
                break;
            case Action::PickFont:
                step([&] { ui.click(a.id); });
                // A selection in the font list does not close the picker, so OK is needed here,
                // unlike the double-click in a grid.
                step([&] {
                    ui.select(ids::kFontList, a.index);
                    ui.ok();
                });
                break;
        }
    }

    // Goes through the field table, so a failed comparison prints named fields instead of raw
    // bytes.
    std::string json(const std::vector<char>& bytes) {
        return RecordToJson(GetParam().table(), bytes.data()).dump();
    }
};

TEST_P(StyleDialogs, OkWritesEveryEditedField) {
    const StyleCase& c = GetParam();
    std::vector<char> record = c.start();
    // Queued first, so it checks the caption before any action has opened a picker.
    step([&] { EXPECT_EQ(ui.caption(), c.caption); });
    for (const Action& a : c.actions)
        act(a);
    step([&] {
        screenshot(std::string("style-") + c.name);
        ui.ok();
    });
    // The queued steps all run inside this call. Checks on the record belong after it, since the
    // dialog writes the record only on OK.
    EXPECT_EQ(c.call(record.data()), 1);
    EXPECT_EQ(json(record), json(c.expected()));
    ordered_json e = logged(c.service);
    EXPECT_EQ(e["result"], 1);
    EXPECT_EQ(e["answeredBy"], "default");
    // The log has to show the same record that the caller received.
    EXPECT_EQ(e["written"].dump(), json(c.expected()));
}

TEST_P(StyleDialogs, CancelAfterEditsChangesNothing) {
    const StyleCase& c = GetParam();
    std::vector<char> record = c.start();
    // The pickers opened by these actions are themselves confirmed, so the edits reach the dialog.
    // Cancel on the dialog must still keep them from the caller's record.
    for (const Action& a : c.actions)
        act(a);
    step([&] { ui.cancel(); });
    EXPECT_EQ(c.call(record.data()), 0);
    // Compares bytes rather than JSON, so a change outside the named fields is noticed too.
    EXPECT_EQ(record, c.start());
    ordered_json e = logged(c.service);
    EXPECT_EQ(e["result"], 0);
    EXPECT_FALSE(e.contains("written"));
}

TEST_P(StyleDialogs, OkWithoutChangesGivesTheRecordBackByteForByte) {
    const StyleCase& c = GetParam();
    // Values the controls cannot show exactly: floats of more than six digits, a choice or flag
    // value the dialog has no name for.
    std::vector<char> record = c.start();
    for (const FieldEntry& f : c.table().fields) {
        if (f.type == FieldType::Float) {
            // Shown with six digits this reads 1.23457, which converts back to a different float.
            // The test passes only if an untouched edit leaves its field alone.
            float awkward = 1.2345678f;
            // memcpy writes the float at a byte offset without relying on the alignment of the
            // record's storage.
            std::memcpy(record.data() + f.offset, &awkward, sizeof awkward);
        } else if (f.type == FieldType::UInt8 || f.type == FieldType::Int16) {
            // Sets a single byte. For an Int16 whose other byte is zero, this makes the value 7 on
            // a little-endian machine.
            record[f.offset] = 7;
        }
    }
    // Taken before the call, because OK writes into record itself.
    std::vector<char> before = record;
    step([&] { ui.ok(); });
    EXPECT_EQ(c.call(record.data()), 1);
    // The JSON comparison comes first because it names the field that differs. The byte comparison
    // after it covers what the table does not describe.
    EXPECT_EQ(json(record), json(before));
    EXPECT_EQ(record, before);
}

TEST_P(StyleDialogs, EveryFieldOfTheRecordHasAControl) {
    const StyleCase& c = GetParam();
    std::vector<char> record = c.start();
    // The dialog is only constructed, not opened, so no steps are queued. It refers to the bytes
    // in record, which is declared before it and therefore destroyed after it.
    std::unique_ptr<CRecordDialog> dialog;
    // The record's size selects the dialog class, which works only while the four structs differ
    // in size. If two were equal, the earlier branch would take both.
    if (c.table().size == sizeof(LINSTYLE_INFOstruct))
        dialog = std::make_unique<CLineStyleDialog>(*reinterpret_cast<LINSTYLE_INFOstruct*>(record.data()));
    else if (c.table().size == sizeof(PATTERN_INFOstruct))
        dialog = std::make_unique<CAreaStyleDialog>(*reinterpret_cast<PATTERN_INFOstruct*>(record.data()));
    else if (c.table().size == sizeof(POINTSTYLE_INFOstruct))
        dialog =
            std::make_unique<CPointStyleDialog>(*reinterpret_cast<POINTSTYLE_INFOstruct*>(record.data()));
    else
        dialog = std::make_unique<CTextStyleDialog>(*reinterpret_cast<TEXT_INFO*>(record.data()));
    // Sets, so two controls bound to one field count once. The comparison works both ways: it
    // fails for a field without a control and for a binding whose name the table lacks.
    std::set<std::string> bound, fields;
    for (const FieldBinding& b : dialog->bindings())
        bound.insert(b.field);
    for (const FieldEntry& f : c.table().fields)
        fields.insert(f.name);
    EXPECT_EQ(bound, fields);
}

// The name function makes test names end in Line, Area, Point or Text instead of an index.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, StyleDialogs, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using StyleDialog = DialogFixture;

// A refused field keeps the dialog open on it; fixed, OK writes the record.
TEST_F(StyleDialog, ARefusedFieldKeepsTheDialogOpen) {
    LINSTYLE_INFOstruct line = StartLine();
    step([&] {
        ui.focus(ids::kLineTransparency);
        // 150 is a valid integer but above the limit of 100, so it is the range check that refuses
        // it and not the parsing.
        ui.type("150");
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("")),
                  uitest::Utf8("请输入一个介于 0 和 100 之间的整数。"));
        ui.ok();
    });
    // The transparency still holds 150 here, yet the message expected next is the one for the
    // width. The test therefore also fixes the order of the checks, width before transparency.
    step([&] {
        EXPECT_EQ(ui.caption(), "线型参数");
        ui.focus(ids::kLineWidth);
        ui.type("x");
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("")), uitest::Utf8(afx::prompt::kReal));
        ui.ok();
    });
    // Both fields have to be corrected before OK can close the dialog, as either one alone would
    // bring up its message again.
    step([&] {
        ui.focus(ids::kLineWidth);
        ui.type("1");
        ui.focus(ids::kLineTransparency);
        ui.type("15");
        ui.ok();
    });
    EXPECT_EQ(LineStyleDialog(&line, 1, nullptr, 0, 0, 0), 1);
    // The unary plus hands EXPECT_EQ a temporary value instead of a reference to the struct's
    // member, and promotes a small integer type to int.
    EXPECT_EQ(+line.transparency, 15);
    EXPECT_EQ(+line.width, 1.0f);
}

// The preview draws the style the fields hold, as the user types.
TEST_F(StyleDialog, ThePreviewFollowsTheFields) {
    LINSTYLE_INFOstruct line = StartLine();
    plat::DrawRecorder& drawing = recordDrawing();
    // Width and colour have to match in the same Polyline record; a match spread over two drawings
    // does not count.
    auto drewPen = [&](int width, COLORREF color) {
        for (const plat::DrawRecord& r : drawing.ofOp("Polyline"))
            if (r.state.pen.width == width && r.state.pen.color == color) return true;
        return false;
    };
    step([&] {
        // Lets the pending painting finish, so that the recorder holds the preview before it is
        // searched.
        ui.settle();
        // At 4 pixels a millimetre, 0.2 mm is 0.8 of a pixel, and the preview draws it 1 pixel
        // wide.
        EXPECT_TRUE(drewPen(1, RGB(0, 0, 0))) << "0.2 mm in colour 1";
        // Drops the records of the first preview, so the next check can only be met by drawing
        // done after the width was typed.
        drawing.clear();
        ui.focus(ids::kLineWidth);
        ui.type("2");
        ui.settle();
        EXPECT_TRUE(drewPen(8, RGB(0, 0, 0))) << "2 mm at 4 pixels a millimetre";
        ui.cancel();
    });
    EXPECT_EQ(LineStyleDialog(&line, 1, nullptr, 0, 0, 0), 0);
    // The list must hold exactly this one call, so any entry logged while the preview was painting
    // would fail the test.
    EXPECT_EQ(CallLog::instance().calls(), std::vector<std::string>{"LineStyleDialog"})
        << "the preview's own drawing stays out of the log";
}

TEST_F(StyleDialog, FontNamesFollowTheFontNumbers) {
    TEXT_INFO text = StartText();
    step([&] {
        EXPECT_EQ(ui.text(ids::kTextFontName), "宋体");
        EXPECT_EQ(ui.text(ids::kTextFont2Name), "Arial");
        ui.focus(ids::kTextFont);
        // Replaces the selected 0 with 3, and the name beside the field follows at once, without
        // OK or a change of focus.
        ui.type("3");
        EXPECT_EQ(ui.text(ids::kTextFontName), "楷体");
        // There is no new focus call before this, so the digit is added after the 3. The field
        // then holds 30, which is beyond the library's 11 faces.
        ui.type("0");
        EXPECT_EQ(ui.text(ids::kTextFontName), "（无此字体）");
        ui.cancel();
    });
    EXPECT_EQ(ui_StrInfDlg(&text, 0, nullptr, nullptr, nullptr, 0), 0);
}

}  // namespace
}  // namespace refhost::test
