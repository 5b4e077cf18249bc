// Message maps and the window objects behind them: where a message goes, default processing,
// reflection to the control that sent a notification, pre-translation, the handle map.
#include <gtest/gtest.h>

#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

using namespace afxtest;
using namespace plat::dialog;

namespace {

// Runs a dialog and some bare command targets through message maps and checks which handler
// answers. SetUp builds a fresh DerivedDialog for each MessageMap test; two of its controls are
// bound to member objects during data exchange, the others have none. Several handlers append a
// word to g_heard, so comparing that list checks both who answered and in what order. The
// MessageEntries test needs no window: it calls FindMessageEntry directly and compares the entry
// pointers it returns.
constexpr int kDialog = 4001;
constexpr int kButton = 1201, kOther = 1202, kOwnerDrawn = 1203;
constexpr int kEdit = 1210, kFilteredEdit = 1211;

// Shared by the handlers of both dialog classes and kept between tests, so SetUp has to empty it
// first.
std::vector<std::string> g_heard;

// An edit that drops typed digits (its handler does not pass them on) and sees its own changes
// before its parent does.
class NoDigitsEdit : public CEdit {
public:
    int ownChanges = 0;
    int keysSeen = 0;
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN) ++keysSeen;
        // FALSE lets the key go on: the dialog above still gets its turn and the edit still
        // receives it. TRUE would end the walk here.
        return FALSE;
    }

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags) {
        // Returning without calling CEdit::OnChar is what drops the digit. The text does not
        // change, so no EN_CHANGE follows: typing "a1b2" gives two changes, not four.
        if (ch >= '0' && ch <= '9') return;
        CEdit::OnChar(ch, repeat, flags);
    }
    void OnOwnChange() { ++ownChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NoDigitsEdit, CEdit)
    ON_WM_CHAR()
    ON_CONTROL_REFLECT(EN_CHANGE, OnOwnChange)
END_MESSAGE_MAP()

class SwatchButton : public CButton {
public:
    int draws = 0;
    // Reached only because the button has BS_OWNERDRAW and is bound to this object; the draw
    // request arrives at the parent and is handed on to the control's object.
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        ++draws;
        // A temporary wrapper around the caller's device context; it is not owned here and must
        // not be deleted or kept.
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->FillSolidRect(&item->rcItem, RGB(200, 0, 0));
    }
};

class BaseDialog : public CDialog {
public:
    BaseDialog() : CDialog(kDialog) {}
    int keysSeen = 0;
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN) ++keysSeen;
        return FALSE;
    }

protected:
    // Not virtual. The function of the same name in DerivedDialog wins through its own map entry,
    // not by overriding this one.
    void OnButton() { g_heard.push_back("base button"); }
    void OnOther() { g_heard.push_back("base other"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseDialog, CDialog)
    ON_BN_CLICKED(kButton, OnButton)
    ON_BN_CLICKED(kOther, OnOther)
END_MESSAGE_MAP()

class DerivedDialog : public BaseDialog {
public:
    NoDigitsEdit filtered;
    SwatchButton swatch;
    // A member because OnCtlColor hands out its handle, which has to stay valid after the handler
    // returns.
    CBrush redBrush{RGB(255, 0, 0)};
    // Starts at a value that is no CTLCOLOR_ code, so a handler that did not run cannot pass for a
    // match.
    UINT lastCtlType = 99;

    // Attaches both objects to windows the template has already made. Once this has run,
    // GetDlgItem returns these members for the two ids.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, kFilteredEdit, filtered);
        DDX_Control(dx, kOwnerDrawn, swatch);
    }

protected:
    void OnButton() { g_heard.push_back("derived button"); }
    void OnEditChange() { g_heard.push_back("edit change"); }
    void OnRange(UINT id) { g_heard.push_back("range " + std::to_string(id)); }
    void OnNotifyClick(NMHDR* header, LRESULT* result) {
        g_heard.push_back("notify " + std::to_string(header->idFrom));
        *result = 77;
    }
    LRESULT OnCustom(WPARAM wp, LPARAM lp) { return static_cast<LRESULT>(wp + lp); }
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType) {
        lastCtlType = ctlType;
        // The base runs first, so nothing it sets in the device context can undo the red text
        // colour set below. Its brush is the answer for every control except kEdit.
        HBRUSH standard = BaseDialog::OnCtlColor(dc, control, ctlType);
        if (control && control->GetDlgCtrlID() == kEdit) {
            dc->SetTextColor(RGB(255, 0, 0));
            return redBrush;
        }
        return standard;
    }
    DECLARE_MESSAGE_MAP()
};

// kOther has no entry here, so its click falls through to BaseDialog's map. The entry for
// kFilteredEdit is there to show that it stays silent: the control's own reflected entry takes the
// notification first.
BEGIN_MESSAGE_MAP(DerivedDialog, BaseDialog)
    ON_BN_CLICKED(kButton, OnButton)
    ON_EN_CHANGE(kEdit, OnEditChange)
    ON_EN_CHANGE(kFilteredEdit, OnEditChange)
    ON_COMMAND_RANGE(1300, 1309, OnRange)
    ON_NOTIFY(NM_CLICK, 1400, OnNotifyClick)
    ON_MESSAGE(WM_APP + 1, OnCustom)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class MessageMap : public uitest::UiTest {
protected:
    ResourceScope resources{TestModule()};
    DerivedDialog dlg;

    void SetUp() override {
        g_heard.clear();
        DialogItemTemplate owner = Control("Button", "", kOwnerDrawn, 10, 70, 50, 14, BS_OWNERDRAW);
        plat::AddDialogTemplate(
            TestModule(),
            Dialog(kDialog, "消息", 200, 100, kModal | WS_VISIBLE,
                   {Button("按钮", kButton, 10, 10, 50, 14), Button("另一个", kOther, 70, 10, 50, 14),
                    Edit(kEdit, 10, 30, 60, 14), Edit(kFilteredEdit, 10, 50, 60, 14), owner}));
        // The template must be registered before this. A fatal failure in SetUp skips the test
        // body, so the tests can use the dialog's window unchecked.
        ASSERT_TRUE(dlg.Create(kDialog));
    }
};

TEST_F(MessageMap, TheMostDerivedEntryWinsAndBaseEntriesStillWork) {
    ui.click(kButton);
    ui.click(kOther);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"derived button", "base other"}));
}

TEST_F(MessageMap, RangesNotificationsAndPlainMessages) {
    // The low word is the id and the high word the notification code: 1305 lies within 1300 to
    // 1309, and code 0 is BN_CLICKED.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(1305, 0), 0);
    NMHDR header{nullptr, 1400, NM_CLICK};
    LRESULT r = dlg.SendMessage(WM_NOTIFY, 1400, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(r, 77) << "the handler's result is the message's";
    // Same id, different code: no entry matches, so g_heard must not gain a second "notify" word.
    header.code = NM_DBLCLK;
    dlg.SendMessage(WM_NOTIFY, 1400, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(dlg.SendMessage(WM_APP + 1, 40, 2), 42);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"range 1305", "notify 1400"}));
}

TEST_F(MessageMap, AHandlerThatSkipsTheDefaultFiltersInput) {
    ui.focus(kFilteredEdit);
    ui.type("a1b2");
    EXPECT_EQ(ui.text(kFilteredEdit), "ab");
    EXPECT_EQ(dlg.filtered.ownChanges, 2) << "the control handles its reflected change itself";
    EXPECT_TRUE(g_heard.empty()) << "a reflected notification does not reach the parent";
    ui.focus(kEdit);
    ui.type("a1");
    EXPECT_EQ(ui.text(kEdit), "a1");
    // One change each for "a" and "1", both heard by the parent because this edit has no object
    // that reflects them.
    EXPECT_EQ(g_heard.size(), 2u);
}

// The requests are sent by hand, so the brush comes back as the message result and the text colour
// can be read from the same device context.
TEST_F(MessageMap, ColourRequestsGoToOnCtlColorWithTheirKind) {
    HWND edit = ::GetDlgItem(dlg.m_hWnd, kEdit);
    HDC dc = ::GetDC(edit);
    auto brush = reinterpret_cast<HBRUSH>(
        dlg.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
    EXPECT_EQ(brush, static_cast<HBRUSH>(dlg.redBrush));
    EXPECT_EQ(dlg.lastCtlType, CTLCOLOR_EDIT);
    EXPECT_EQ(::GetTextColor(dc), RGB(255, 0, 0));
    HWND button = ::GetDlgItem(dlg.m_hWnd, kButton);
    // The button's id is not kEdit, so the handler passes on the brush of the base class.
    brush = reinterpret_cast<HBRUSH>(
        dlg.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(button)));
    EXPECT_EQ(dlg.lastCtlType, CTLCOLOR_STATIC);
    EXPECT_EQ(brush, GetSysColorBrush(COLOR_BTNFACE)) << "the default processing's answer";
    ::ReleaseDC(edit, dc);
}

TEST_F(MessageMap, AnOwnerDrawnButtonWithAnObjectDrawsItself) {
    dlg.swatch.Invalidate();
    // Invalidate only marks the button for repainting; the drawing happens while messages are
    // processed. The count is a lower bound because earlier paints may have added to it.
    ui.settle();
    EXPECT_GE(dlg.swatch.draws, 1);
}

// One key press is counted twice, first by the focused edit's object and then by the dialog. It
// would stop at the edit if that returned TRUE.
TEST_F(MessageMap, PreTranslationWalksFromTheTargetUpToItsDialog) {
    ui.focus(kFilteredEdit);
    ui.key("Left");
    EXPECT_EQ(dlg.filtered.keysSeen, 1);
    EXPECT_EQ(dlg.keysSeen, 1);
}

TEST_F(MessageMap, TheHandleMap) {
    CWnd* edit = dlg.GetDlgItem(kEdit);
    ASSERT_NE(edit, nullptr);
    EXPECT_NE(dynamic_cast<CEdit*>(edit), nullptr) << "a temporary object of the control's class";
    EXPECT_EQ(dlg.GetDlgItem(kEdit), edit) << "the same temporary while the window lives";
    EXPECT_EQ(dlg.GetDlgItem(kFilteredEdit), &dlg.filtered) << "the permanent object of a bound control";
    // The permanent lookup ignores temporaries, so it finds nothing although GetDlgItem has just
    // returned an object for this window.
    EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(dlg.m_hWnd, kEdit)), nullptr);
    // An object bound or let go shows at once, whatever was asked before.
    HWND plain = ::GetDlgItem(dlg.m_hWnd, kEdit);
    {
        CEdit bound;
        ASSERT_TRUE(bound.SubclassWindow(plain));
        EXPECT_EQ(CWnd::FromHandlePermanent(plain), &bound);
        // Detaches the object but leaves the window alive, which is why it can be bound again
        // below. The second binding is left in place so that the destructor has to release it.
        bound.UnsubclassWindow();
        EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
        ASSERT_TRUE(bound.SubclassWindow(plain));
        EXPECT_EQ(CWnd::FromHandlePermanent(plain), &bound);
    }
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr) << "an object going lets go of its window";

    NoDigitsEdit second;
    EXPECT_FALSE(second.SubclassDlgItem(kFilteredEdit, &dlg)) << "a window has one object";

    // Copied first because DestroyWindow clears m_hWnd, and the last check needs the old handle.
    HWND h = dlg.m_hWnd;
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.m_hWnd, nullptr) << "the object lets go of a destroyed window";
    EXPECT_EQ(dlg.filtered.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
}

TEST_F(MessageMap, AnObjectGoingFirstTakesItsWindowWithIt) {
    HWND h = nullptr;
    {
        BaseDialog shortLived;
        ASSERT_TRUE(shortLived.Create(kDialog));
        h = shortLived.m_hWnd;
    }
    // The dialog object created its window, so its destructor destroys it. The CEdit below only
    // borrowed one, so that window must survive.
    EXPECT_FALSE(::IsWindow(h));
    // A subclassed control whose object goes first keeps working with its own procedure.
    HWND edit = ::GetDlgItem(dlg.m_hWnd, kEdit);
    {
        CEdit bound;
        ASSERT_TRUE(bound.SubclassWindow(edit));
    }
    ASSERT_TRUE(::IsWindow(edit));
    ::SetWindowTextA(edit, "still");
    EXPECT_EQ(ui.text(kEdit), "still");
}

// An object answers from the map it has at the moment of asking (one being made or destroyed has
// its base class's), and entries that differ only in code or id stay apart, asked in any order.
class PlainTarget : public CCmdTarget {
protected:
    LRESULT OnCustom(WPARAM, LPARAM) { return 0; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PlainTarget, CCmdTarget)
    ON_MESSAGE(WM_APP + 2, OnCustom)
END_MESSAGE_MAP()

class RichTarget : public PlainTarget {
protected:
    // The bodies stay empty because the test looks entries up and does not call them.
    LRESULT OnOwn(WPARAM, LPARAM) { return 0; }
    void OnFirst() {}
    void OnSecond() {}
    void OnChange() {}
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RichTarget, PlainTarget)
    ON_MESSAGE(WM_APP + 1, OnOwn)
    ON_BN_CLICKED(1, OnFirst)
    ON_BN_CLICKED(2, OnSecond)
    ON_EN_CHANGE(1, OnChange)
END_MESSAGE_MAP()

// Answers with its base's map while `asPlain`, as an object does while it is being destroyed.
class SwitchingTarget : public RichTarget {
public:
    bool asPlain = false;
    // Returning the base's map hides RichTarget's entries while PlainTarget's stay reachable.
    const AFX_MSGMAP* GetMessageMap() const override {
        return asPlain ? PlainTarget::GetThisMessageMap() : RichTarget::GetThisMessageMap();
    }
};

TEST(MessageEntries, AnObjectAnswersFromItsMapOfTheMoment) {
    SwitchingTarget target;
    const AFX_MSGMAP_ENTRY* own = target.FindMessageEntry(WM_APP + 1, 0, 0);
    ASSERT_NE(own, nullptr);
    const AFX_MSGMAP_ENTRY* inherited = target.FindMessageEntry(WM_APP + 2, 0, 0);
    ASSERT_NE(inherited, nullptr);
    target.asPlain = true;
    // The same object found this entry a moment ago. A lookup that remembered answers by object or
    // class alone would still return it here.
    EXPECT_EQ(target.FindMessageEntry(WM_APP + 1, 0, 0), nullptr);
    EXPECT_EQ(target.FindMessageEntry(WM_APP + 2, 0, 0), inherited);
    target.asPlain = false;
    EXPECT_EQ(target.FindMessageEntry(WM_APP + 1, 0, 0), own);

    struct Ask {
        UINT code, id;
        bool found;
    };
    // Ids 1 and 2 exist for BN_CLICKED but only 1 for EN_CHANGE, so mixing up code and id gives a
    // wrong hit or miss. The first question is repeated at the end.
    const Ask asks[] = {{BN_CLICKED, 1, true}, {BN_CLICKED, 2, true}, {BN_CLICKED, 3, false},
                        {EN_CHANGE, 1, true},  {EN_CHANGE, 2, false}, {BN_CLICKED, 1, true}};
    // Filled in round 0 and compared in rounds 1 and 2. Misses are stored as null too, so that
    // index i matches asks[i].
    std::vector<const AFX_MSGMAP_ENTRY*> first;
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < std::size(asks); ++i) {
            const Ask& a = asks[i];
            const AFX_MSGMAP_ENTRY* e = target.FindMessageEntry(WM_COMMAND, a.code, a.id);
            SCOPED_TRACE("code " + std::to_string(a.code) + ", id " + std::to_string(a.id));
            ASSERT_EQ(e != nullptr, a.found);
            if (e) {
                EXPECT_EQ(e->code, a.code);
                EXPECT_TRUE(e->id <= a.id && a.id <= e->lastId);
            }
            if (round == 0)
                first.push_back(e);
            else
                EXPECT_EQ(e, first[i]) << "the same answer every time";
        }
}

}  // namespace
