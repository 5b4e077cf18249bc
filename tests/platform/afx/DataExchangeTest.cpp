// Data exchange on a real dialog: which field is refused, with which prompt, where the focus goes
// and which members changed; the other direction's formatting; check boxes and radio groups;
// range validation; notifications the transfer raises; exchange at every keystroke.
#include <array>

#include <gtest/gtest.h>

#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

using namespace afxtest;
using namespace plat::dialog;

namespace {

// Runs UpdateData on a real window and checks both ends of the transfer, the dialog's members and
// its controls. The fixture registers a template, creates FieldsDialog from it without a modal
// loop, and the tests then set texts, call UpdateData and compare. UpdateData(TRUE) reads controls
// into members in the order of DoDataExchange and stops at the first refusal; UpdateData(FALSE)
// writes members to controls. A refusal opens a message box inside the call, so its answer has to
// be queued with step beforehand.
constexpr int kFieldsDialog = 2001;
constexpr int kFirstField = 1001;  // 1001 float, 1002 double >= 0, 1003 int, 1004 short, 1005 UINT, 1006 text
constexpr int kCount = 1007;       // int 1..100
constexpr int kCheck = 1010;
constexpr int kRadio = 1020;  // 1020, 1021, 1022

// One member for each kind of exchange, with starting values that differ from the texts the tests
// enter, so that a member left untouched can be told from one that was read.
class FieldsDialog : public CDialog {
public:
    FieldsDialog() : CDialog(kFieldsDialog) {}

    float f = 1.5f;
    double d = 2.5;
    int i = 3;
    short s = 4;
    UINT u = 5;
    CString text = "旧";
    int count = 50;
    int check = 0;
    // The zero-based place in the radio group, so 1 is the button kRadio + 1.
    int radio = 1;

    bool exchangeOnChange = false;  // as pages that read their fields at every keystroke
    int changesHeard = 0;

    // The order is part of what the tests check: fields before a refused one have already changed.
    // A DDV call names no control, so it must directly follow the DDX_Text of the field it judges;
    // that is how a refused -0.5 leads to field 1002.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, 1001, f);
        DDX_Text(dx, 1002, d);
        DDV_NonNegative(dx, d);
        DDX_Text(dx, 1003, i);
        DDX_Text(dx, 1004, s);
        DDX_Text(dx, 1005, u);
        DDX_Text(dx, 1006, text);
        DDX_Text(dx, kCount, count);
        DDV_MinMaxInt(dx, count, 1, 100);
        DDX_Check(dx, kCheck, check);
        DDX_Radio(dx, kRadio, radio);
    }

protected:
    // Counts before exchanging, so a change is counted even when the exchange is refused.
    void OnFieldChanged(UINT) {
        ++changesHeard;
        if (exchangeOnChange) UpdateData(TRUE);
    }
    DECLARE_MESSAGE_MAP()
};

// The range takes in the seven edits only; the check box and the radio buttons lie outside it.
BEGIN_MESSAGE_MAP(FieldsDialog, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, 1001, 1007, OnFieldChanged)
END_MESSAGE_MAP()

class DataExchange : public uitest::UiTest {
protected:
    // Declared before dlg and therefore destroyed after it.
    ResourceScope resources{TestModule()};
    FieldsDialog dlg;

    void SetUp() override {
        std::vector<DialogItemTemplate> items;
        // Gives the ids 1001 to 1007. The same k, 0 to 6, is the field number in RefusalCase and
        // the index into kGoodTexts.
        for (int k = 0; k < 7; ++k)
            items.push_back(Edit(kFirstField + k, 10, 8 + 18 * k, 60, 14));
        items.push_back(CheckBox("显示边框", kCheck, 100, 8, 80, 10));
        // WS_GROUP on the first button alone opens the group; the two after it belong to it
        // because they lack the style.
        items.push_back(Radio("左", kRadio, 100, 26, 80, 10, WS_GROUP | WS_TABSTOP));
        items.push_back(Radio("中", kRadio + 1, 100, 40, 80, 10));
        items.push_back(Radio("右", kRadio + 2, 100, 54, 80, 10));
        // The template must be registered before Create, which finds it by its id.
        plat::AddDialogTemplate(TestModule(),
                                Dialog(kFieldsDialog, "字段", 200, 140, kModal | WS_VISIBLE, items));
        ASSERT_TRUE(dlg.Create(kFieldsDialog));
    }

    HWND field(int id) const { return ::GetDlgItem(dlg.m_hWnd, id); }
    void setText(int id, const char* text) { ::SetWindowTextA(field(id), text); }
    std::string textOf(int id) const {
        CString s;
        dlg.GetDlgItemText(id, s);
        return s.str();
    }
    // Answers the prompt of the next refusal, keeping its text.
    void answerPrompt(std::string& prompt) {
        // The step runs while the message box is open. It holds prompt by reference, so the
        // caller's string must live until then.
        step([&prompt, this] {
            auto text = ui.messageText();
            // When no box is open this text is kept instead, and the comparison fails with a
            // readable reason.
            prompt = text ? *text : "(no message box)";
            ui.ok();
        });
    }
};

struct RefusalCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int field;  // 0 .. 6: the field given the bad text; -1: none
    const char* badText;
    const char* prompt;
};

// Every field gets a good new text except `field`: the fields before it take their new values,
// it and the later ones keep their old ones.
const RefusalCase kRefusals[] = {
    {"AllGood", -1, nullptr, nullptr},
    {"EmptyFloat", 0, "", "请输入一个数。"},
    {"MinusZeroFloat", 0, "-0", "请输入一个数。"},
    {"LonePoint", 0, ".", "请输入一个数。"},
    {"HexFloat", 0, "0x10", "请输入一个数。"},
    {"FloatBeyondRange", 0, "1e39", "请输入一个数。"},
    {"TrailingLettersDouble", 1, "12abc", "请输入一个数。"},
    {"UnfinishedExponentDouble", 1, "1.5e", "请输入一个数。"},
    {"NegativeDouble", 1, "-0.5", "请输入一个不小于 0 的数。"},
    {"IntOverflow", 2, "2147483648", "请输入一个整数。"},
    {"FractionInt", 2, "1.5", "请输入一个整数。"},
    {"ShortOverflow", 3, "40000", "请输入一个整数。"},
    {"NegativeUnsigned", 4, "-1", "请输入一个整数。"},
    {"CountBelowRange", 6, "0", "请输入一个介于 1 和 100 之间的整数。"},
    {"CountAboveRange", 6, "101", "请输入一个介于 1 和 100 之间的整数。"},
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// These also probe what is accepted: blanks around a number, a negative short, and 100, the upper
// limit of the count.
const std::array<const char*, 7> kGoodTexts = {" 7.25 ", "8.5", "9", "-10", "11", "新文字", "100"};

class Refusal : public DataExchange, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, StopsAtTheBadFieldWithItsPrompt) {
    const RefusalCase& c = GetParam();
    for (int k = 0; k < 7; ++k)
        setText(kFirstField + k, k == c.field ? c.badText : kGoodTexts[static_cast<size_t>(k)]);
    ::SetFocus(field(1006));  // the user is elsewhere, as when pressing OK
    std::string prompt;
    // Queued before UpdateData, which does not return until its box is answered, and only when a
    // refusal is expected, since otherwise no box would come to use the step.
    if (c.field >= 0) answerPrompt(prompt);

    BOOL ok = dlg.UpdateData(TRUE);

    EXPECT_EQ(ok, c.field < 0 ? TRUE : FALSE);
    if (c.field >= 0) {
        EXPECT_EQ(uitest::Utf8(prompt), uitest::Utf8(c.prompt));
        HWND bad = field(kFirstField + c.field);
        // The focus was put on 1006 above, so finding it here shows that the refusal moved it.
        EXPECT_EQ(::GetFocus(), bad) << "the refused field has the focus";
        DWORD start = 0, end = 0;
        ::SendMessageA(bad, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, static_cast<DWORD>(::GetWindowTextLengthA(bad)))
            << "its text is selected to be typed over";
    }
    // The number of fields that take their new value. For NegativeDouble it is 1: f becomes 7.25,
    // while d, refused by its range check, is still 2.5 and everything after it is old.
    int stop = c.field < 0 ? 7 : c.field;
    EXPECT_EQ(dlg.f, stop > 0 ? 7.25f : 1.5f);
    EXPECT_EQ(dlg.d, stop > 1 ? 8.5 : 2.5);
    EXPECT_EQ(dlg.i, stop > 2 ? 9 : 3);
    EXPECT_EQ(dlg.s, stop > 3 ? -10 : 4);
    EXPECT_EQ(dlg.u, stop > 4 ? 11u : 5u);
    EXPECT_EQ(dlg.text, stop > 5 ? "新文字" : "旧");
    EXPECT_EQ(dlg.count, stop > 6 ? 100 : 50) << "a value its range refuses is not kept";
}

INSTANTIATE_TEST_SUITE_P(Table, Refusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataExchange, MembersToControlsWithTheirFormats) {
    // Tells float formatting from double: with the 15 digits used for d, 0.1f would show as
    // 0.100000001490116.
    dlg.f = 0.1f;
    dlg.d = 1.0 / 3;
    dlg.i = -5;
    dlg.s = -32768;
    // The greatest 32-bit value; formatted as signed it would show as -1.
    dlg.u = 4294967295u;
    dlg.text = "中文";
    dlg.count = 7;
    // Taken first because the count need not be zero here; only the difference matters.
    int heard = dlg.changesHeard;

    ASSERT_TRUE(dlg.UpdateData(FALSE));

    EXPECT_EQ(textOf(1001), "0.1");
    EXPECT_EQ(textOf(1002), "0.333333333333333");
    EXPECT_EQ(textOf(1003), "-5");
    EXPECT_EQ(textOf(1004), "-32768");
    EXPECT_EQ(textOf(1005), "4294967295");
    EXPECT_EQ(textOf(1006), "中文");
    EXPECT_EQ(textOf(kCount), "7");
    EXPECT_EQ(dlg.changesHeard, heard) << "the transfer's own change notifications are not handled";
    setText(1003, "8");
    EXPECT_EQ(dlg.changesHeard, heard + 1) << "a change made by code outside a transfer is heard";
}

TEST_F(DataExchange, CheckBoxAndRadioGroupBothWays) {
    dlg.check = 1;
    dlg.radio = 2;
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(::IsDlgButtonChecked(dlg.m_hWnd, kCheck), BST_CHECKED);
    EXPECT_EQ(::IsDlgButtonChecked(dlg.m_hWnd, kRadio), BST_UNCHECKED);
    EXPECT_EQ(::IsDlgButtonChecked(dlg.m_hWnd, kRadio + 1), BST_UNCHECKED);
    EXPECT_EQ(::IsDlgButtonChecked(dlg.m_hWnd, kRadio + 2), BST_CHECKED);

    // The click turns the checked box off, and the next one moves the choice from the third button
    // to the first.
    ui.click(kCheck);
    ui.click(kRadio);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.check, 0);
    EXPECT_EQ(dlg.radio, 0);

    // No radio checked reads as -1; -1 shows none checked.
    ::CheckRadioButton(dlg.m_hWnd, kRadio, kRadio + 2, 0);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.radio, -1);
    dlg.radio = -1;
    ::CheckDlgButton(dlg.m_hWnd, kRadio + 1, BST_CHECKED);
    // The middle button was checked by hand just before, so the transfer has something to clear.
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(::IsDlgButtonChecked(dlg.m_hWnd, kRadio + k), BST_UNCHECKED);
}

TEST_F(DataExchange, TypingExchangedAtEveryKeystroke) {
    // "-0.5" typed one character at a time, each prompt answered before the next character:
    // "-", "-0" and "-0." are refused, each with the prompt, and the caret stays at the end so
    // typing goes on.
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    dlg.exchangeOnChange = true;
    ui.focus(1001);
    // Sized up front and never grown, because the queued steps keep references to its elements.
    std::vector<std::string> prompts(3);
    for (std::string& prompt : prompts) {
        step([&] {
            prompt = ui.messageText().value_or("");
            ui.ok();
        });
    }
    // Only three steps are queued for four characters: "5" completes -0.5, which is accepted
    // without a prompt.
    for (const char* typed : {"-", "0", ".", "5"})
        ui.type(typed);

    for (const std::string& p : prompts)
        EXPECT_EQ(uitest::Utf8(p), uitest::Utf8(afx::prompt::kReal));
    // Had a refusal selected the text, the next character would have replaced it. Here the field
    // already had the focus, unlike in the Refusal test, where the focus starts elsewhere and the
    // text does get selected.
    EXPECT_EQ(textOf(1001), "-0.5");
    EXPECT_EQ(dlg.f, -0.5f);
    EXPECT_EQ(::GetFocus(), field(1001));
}

TEST_F(DataExchange, UpdateDataWithoutAWindowFails) {
    // Never created, so it has no window to exchange with; both directions must return FALSE.
    FieldsDialog unborn;
    EXPECT_FALSE(unborn.UpdateData(TRUE));
    EXPECT_FALSE(unborn.UpdateData(FALSE));
}

}  // namespace
