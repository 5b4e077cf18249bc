// The four numeric fields: which typed characters reach the edit, for a table of texts, carets and
// selections; and what a paste through the context menu does (it is not filtered).
#include <gtest/gtest.h>

#include <memory>

#include "platform/afx/Afx.h"
#include "platform/automation/Driver.h"
#include "platform/screen/Screen.h"
#include "platform/win/Encoding.h"
#include "plenaro/controls/CMyPlusEdit.h"
#include "plenaro/controls/CMyPositiveEdit.h"
#include "plenaro/controls/CNumberEdit.h"
#include "plenaro/controls/CPlusdigitEdit.h"

namespace {

// Checks the filtering of four numeric edit classes by attaching each to a real Edit window and
// sending it characters through the screen, as a keyboard would. A table gives the starting text,
// the selection, the typed characters and the text expected afterwards, and one test body runs
// every row. A separate test shows that a paste from the context menu goes round the filter that
// typing meets. In both, the control object is attached before any input and detached before it
// goes out of scope.
enum class Kind { Number, Positive, Plusdigit, Plus };

// Returns the base class so that one test body can drive all four kinds; the caller owns the
// object. The switch has no default, so the final nullptr covers a value outside the enum.
std::unique_ptr<CEdit> Make(Kind kind) {
    switch (kind) {
        case Kind::Number: return std::make_unique<CNumberEdit>();
        case Kind::Positive: return std::make_unique<CMyPositiveEdit>();
        case Kind::Plusdigit: return std::make_unique<CPlusdigitEdit>();
        case Kind::Plus: return std::make_unique<CMyPlusEdit>();
    }
    return nullptr;
}

struct TypingCase {
    const char* name;
    Kind kind;
    const char* start;
    int selStart, selEnd;  // caret when equal
    const char* typed;
    const char* expected;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of TypingCase. The
// table is instantiated without a name generator, which leaves this as the way a case's name gets
// into the output.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class NumericEditTyping : public ::testing::TestWithParam<TypingCase> {
protected:
    void SetUp() override { plat::Screen::instance().reset(); }
    void TearDown() override { plat::Screen::instance().reset(); }
};

TEST_P(NumericEditTyping, LetsThroughOnlyWhatBelongsToANumber) {
    const TypingCase& c = GetParam();
    HWND parent = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr, 0, nullptr, nullptr);
    HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", c.start, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10,
                                200, 24, parent, 1000, nullptr, nullptr);
    // The Edit window exists first, with its starting text already set, and the control then takes
    // over its messages. The starting text is therefore not typed and does not pass through the
    // filter.
    auto control = Make(c.kind);
    ASSERT_TRUE(control->SubclassWindow(edit));
    SetFocus(edit);
    // Set after the focus, so that the caret or selection is the one the case asks for, whatever
    // taking the focus does to it.
    SendMessageA(edit, EM_SETSEL, c.selStart, c.selEnd);
    for (const char* p = c.typed; *p; ++p) {
        // The cast keeps a byte above 127 from turning negative where char is signed.
        plat::Screen::instance().character(static_cast<unsigned char>(*p));
        // Pumping after each character lets the edit take it before the next is judged, since the
        // filter depends on the text so far. With "eE" typed after "12", the e gives "12e" and the
        // E is then refused as a second exponent. With ".5" after "0", the point gives "0." and
        // the 5 is let through, while a 5 typed straight after "0" is dropped.
        plat::PumpPending();
    }
    char text[64] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, c.expected);
    // Detaches while the window still exists, because destroying the parent destroys the child
    // edit with it.
    control->UnsubclassWindow();
    DestroyWindow(parent);
}

// Backspace (8) passes in all four; the control characters of Ctrl+C/V/X/Z (3, 22, 24, 26) never do.
INSTANTIATE_TEST_SUITE_P(
    Table, NumericEditTyping,
    ::testing::Values(
        TypingCase{"NumberMinusAtStart", Kind::Number, "12", 0, 0, "-", "-12"},
        TypingCase{"NumberMinusInside", Kind::Number, "12", 1, 1, "-", "12"},
        TypingCase{"NumberMinusOverSelection", Kind::Number, "12", 0, 2, "-", "12"},
        TypingCase{"NumberSecondMinus", Kind::Number, "-1", 0, 0, "-", "-1"},
        TypingCase{"NumberPointOverSelectionDropped", Kind::Number, "1.5", 0, 3, ".", "1.5"},
        TypingCase{"NumberDigitReplacesSelection", Kind::Number, "1.5", 0, 3, "7", "7"},
        TypingCase{"NumberLettersPlusAndBlank", Kind::Number, "1", 1, 1, "ae+ ", "1"},
        TypingCase{"PositivePointOverSelectionDropped", Kind::Positive, "1.5", 0, 3, ".", "1.5"},
        TypingCase{"PositiveDigitReplacesSelection", Kind::Positive, "1.5", 0, 3, "9", "9"},
        TypingCase{"PositiveMinusAlwaysDropped", Kind::Positive, "", 0, 0, "-", ""},
        TypingCase{"PositiveBackspace", Kind::Positive, "12", 2, 2, "\b", "1"},
        TypingCase{"PlusdigitDigitAfterLeadingZero", Kind::Plusdigit, "0", 1, 1, "5", "0"},
        TypingCase{"PlusdigitPointThenDigitAfterZero", Kind::Plusdigit, "0", 1, 1, ".5", "0.5"},
        TypingCase{"PlusdigitDigitBeforeZero", Kind::Plusdigit, "0", 0, 0, "5", "50"},
        TypingCase{"PlusdigitExponentOnce", Kind::Plusdigit, "12", 2, 2, "eE", "12e"},
        TypingCase{"PlusdigitPointAfterExponent", Kind::Plusdigit, "12e", 3, 3, ".", "12e"},
        TypingCase{"PlusdigitNoSigns", Kind::Plusdigit, "12e", 3, 3, "-+", "12e"},
        TypingCase{"PlusdigitExponentFirst", Kind::Plusdigit, "", 0, 0, "e", ""},
        TypingCase{"PlusdigitPointIntoEmpty", Kind::Plusdigit, "", 0, 0, ".", "."},
        TypingCase{"PlusDigits", Kind::Plus, "", 0, 0, "12", "12"},
        TypingCase{"PlusNoPointMinusOrExponent", Kind::Plus, "12", 2, 2, ".-e", "12"},
        TypingCase{"PlusDigitAfterLeadingZero", Kind::Plus, "0", 1, 1, "3", "0"},
        TypingCase{"ControlCharactersDoNothing", Kind::Number, "12", 0, 2, "\x03\x18\x16\x1a", "12"}));

// Tries the same text by two routes on the strictest field, whose table rows refuse a point, a
// minus and an exponent when typed.
TEST(NumericEditPaste, TheContextMenuPasteIsNotFiltered) {
    plat::Screen::instance().reset();
    HWND parent = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr, 0, nullptr, nullptr);
    HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 200, 24,
                                parent, 1000, nullptr, nullptr);
    CMyPlusEdit control;
    ASSERT_TRUE(control.SubclassWindow(edit));
    SetFocus(edit);
    // Filled before the Ctrl+V character is sent, so that the empty field afterwards shows the
    // character was dropped and not that there was nothing to paste.
    plat::SetClipboardText("-1.5e3");
    plat::Screen::instance().character(22);  // Ctrl+V as a character: dropped
    plat::PumpPending();
    EXPECT_EQ(GetWindowTextLengthA(edit), 0);
    plat::Driver ui;
    ui.paste(1000, "-1.5e3");  // a right click on the field, then the context menu's 粘贴
    char text[32] = {};
    GetWindowTextA(edit, text, sizeof text);
    // All six characters arrive unchanged, so code reading such a field cannot count on it holding
    // digits only.
    EXPECT_STREQ(text, "-1.5e3");
    control.UnsubclassWindow();
    plat::Screen::instance().reset();
}

}  // namespace
