// The host's numeric edit: which typed characters reach it for a count of decimals, a text and a
// caret; and the number shown with that count when it is set and when the field loses the focus.
#include <gtest/gtest.h>

#include "host/controls/CDigitalEdit.h"
#include "platform/screen/Screen.h"

namespace {

class DigitalEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Screen::instance().reset();
        parent_ = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr, 0, nullptr,
                                  nullptr);
        edit_ = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10,
                                200, 24, parent_, 1000, nullptr, nullptr);
        other_ = CreateWindowExA(0, "Button", "", WS_CHILD | WS_VISIBLE, 10, 40, 50, 24, parent_, 1001,
                                 nullptr, nullptr);
        control_.SubclassWindow(edit_);
    }
    void TearDown() override {
        control_.UnsubclassWindow();
        DestroyWindow(parent_);
        plat::Screen::instance().reset();
    }
    void type(const char* start, int caret, const char* typed) {
        SetWindowTextA(edit_, start);
        SetFocus(edit_);
        SendMessageA(edit_, EM_SETSEL, caret, caret);
        for (const char* p = typed; *p; ++p) {
            plat::Screen::instance().character(static_cast<unsigned char>(*p));
            plat::PumpPending();
        }
    }
    std::string text() const {
        char buffer[64] = {};
        GetWindowTextA(edit_, buffer, sizeof buffer);
        return buffer;
    }

    HWND parent_ = nullptr, edit_ = nullptr, other_ = nullptr;
    CDigitalEdit control_;
};

struct TypingCase {
    int bits;
    const char* start;
    int caret;
    const char* typed;
    const char* expected;
};

TEST_F(DigitalEditTest, LetsThroughANumberWithTheDecimalsItAllows) {
    const TypingCase cases[] = {
        {2, "1.2", 3, "34", "1.23"},        // a third decimal is refused
        {2, "1.23", 0, "5", "51.23"},       // digits before the dot are not counted
        {2, "12", 0, "-", "-12"},           // a minus in front
        {2, "12", 1, "-", "12"},            // but nowhere else
        {2, "1.5", 3, ".", "1.5"},          // one dot
        {0, "12", 2, ".5", "125"},          // none without decimals
        {-1, "1.2345", 6, "6", "1.23456"},  // the default takes any count
        {2, "12", 2, "a e+ ", "12"},        // letters, exponents, blanks
        {2, "12", 2, "\b", "1"},            // Backspace
        {2, "12", 2, "\x16\x03", "12"},     // Ctrl+V and Ctrl+C type nothing
    };
    for (const TypingCase& c : cases) {
        control_.SetBitsAfterDot(c.bits);
        type(c.start, c.caret, c.typed);
        EXPECT_EQ(text(), c.expected) << c.bits << " " << c.start << " + " << c.typed;
    }
}

TEST_F(DigitalEditTest, ShowsTheNumberWithItsDecimalsWhenSetAndWhenLeft) {
    SetWindowTextA(edit_, "2.5");
    control_.SetBitsAfterDot(2);
    EXPECT_EQ(text(), "2.50");
    SetWindowTextA(edit_, "12.345678");  // text from code stays as it is
    EXPECT_EQ(text(), "12.345678");
    control_.SetBitsAfterDot(4);
    EXPECT_EQ(text(), "12.3457");

    type("7", 1, "");
    SetFocus(other_);
    EXPECT_EQ(text(), "7.0000");

    SetWindowTextA(edit_, "-");  // not a number: left for the page's check to name
    control_.SetBitsAfterDot(2);
    EXPECT_EQ(text(), "-");
    SetWindowTextA(edit_, "1e300");  // too large to show with decimals
    control_.SetBitsAfterDot(2);
    EXPECT_EQ(text(), "1e300");
}

}  // namespace
