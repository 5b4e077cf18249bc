/*
 * Runs one sheet inside a forked child and reports to the supervisor over a pipe. RunTrial loads
 * the layout, opens the sheet with the random monkey or a replayed script as the screen's event
 * source, then compares the document's text before and after. The code after a trail.fail counts
 * on that call not returning. A run that passes ends with an R line, an X line and the document's
 * bytes, which the supervisor's TrailReader takes apart.
 */
#include "tools/monkey/SheetTrial.h"

#include <unistd.h>

#include <exception>
#include <memory>
#include <sstream>

#include "platform/automation/Driver.h"
#include "platform/automation/Script.h"
#include "platform/screen/Screen.h"
#include "platform/screen/ScriptEventSource.h"
#include "refhost/app/SheetLauncher.h"
#include "refhost/document/DocumentError.h"
#include "refhost/document/LayoutDocument.h"
#include "refhost/elements/Element.h"
#include "refhost/model/MessageManager.h"
#include "refhost/services/CallLog.h"
#include "tools/monkey/Trail.h"

// LeakSanitizer's check, when the sanitizers are linked in.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace monkey {
namespace {

// Script lines one after another; when they are spent, every loop still open is cancelled (as a
// person would close what the lines left open) and counted.
class ReplaySource : public plat::EventSource {
public:
    explicit ReplaySource(plat::ScriptEventSource& script) : script_(script) {}
    bool pump(const plat::ModalState& state) override {
        // A script that failed is treated like a spent one: its remaining lines stay undone.
        if (script_.pending() == 0 || script_.failed()) {
            ++cancelled_;
            return false;
        }
        return script_.pump(state);
    }
    int cancelled() const { return cancelled_; }

private:
    plat::ScriptEventSource& script_;
    int cancelled_ = 0;
};

// The first line where two texts differ, for a message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // Texts that differ just in the last line end, such as "a\n" and "a", give the same lines here
    // and so end in "no line differs".
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    for (int line = 1;; ++line) {
        bool ea = !std::getline(sa, la), eb = !std::getline(sb, lb);
        if (ea && eb) return "no line differs";
        if (ea != eb || la != lb)
            return "line " + std::to_string(line) + ": \"" + la + "\" became \"" + lb + "\"";
    }
}

void CheckSaved(refhost::Document& document, Trail& trail) {
    std::string saved;
    try {
        saved = refhost::DocumentText(document);
    } catch (const refhost::DocumentError& e) {
        trail.fail("save", std::string("after OK the document cannot be saved: ") + e.what());
    }
    refhost::LoadResult again = refhost::LoadDocumentText(saved);
    if (!again.document) trail.fail("save", "after OK the saved document does not load: " + again.error);
    std::string resaved = refhost::DocumentText(*again.document);
    if (resaved != saved)
        trail.fail("save",
                   "after OK the saved document loads to another one: " + FirstDifference(saved, resaved));
}

}  // namespace

void RunTrial(const TrialPlan& plan, refhost::app::FrameAttributteDlgFn entry, int fd) {
    Trail trail(fd);
    try {
        refhost::LoadResult loaded = refhost::LoadDocumentText(plan.layout);
        if (!loaded.document) trail.fail("setup", "the layout does not load: " + loaded.error);
        refhost::Document& document = *loaded.document;
        refhost::SetCurrentDocument(&document);
        // SetModified in this log is read below as the sign of OK, so an entry from before the
        // sheet would turn a Cancel into an OK.
        refhost::CallLog::instance().clear();
        // The baseline comes from the loaded document, not from plan.layout, so that DocumentText
        // writes both sides of the Cancel comparison.
        std::string committed = refhost::DocumentText(document);

        // The chart sheet's Apply writes nothing: Cancel there goes back to the opening state.
        refhost::Element* element = document.elementByKey(plan.key);
        const bool applyWrites = !element || element->kind() != ELEMENT_CHART;

        plat::Driver driver;
        RandomEvents random(plan.seed);
        MonkeySource monkey(driver, random, trail, plan.budgets, [&](const Event& e, bool openedDialog) {
            // An Apply that opened no message box has written the pages: Cancel goes back to this.
            if (e.kind == Event::Kind::Apply && !openedDialog && applyWrites)
                committed = refhost::DocumentText(document);
        });
        plat::ScriptEventSource lines;
        plat::Script script(driver);
        ReplaySource replay(lines);
        if (!plan.script.empty()) script.loadText(plan.script, "monkey.script", lines);
        // An empty script selects the random monkey; Supervisor::reproduces allows for this.
        plat::Screen::instance().setEventSource(plan.script.empty() ? static_cast<plat::EventSource*>(&monkey)
                                                                    : &replay);
        refhost::app::SheetLauncher sheets(document);
        sheets.setEntry(entry);
        std::string error;
        // Events are pumped while this call runs, and the results below are read once the sheet
        // has ended. Both sources are locals of this block, so the screen must let go of them
        // afterwards.
        if (!sheets.open(plan.key, &error)) trail.fail("setup", error);
        plat::Screen::instance().setEventSource(nullptr);

        // Reported before the other checks, so that a half-done script is not taken for the
        // failure being looked for.
        if (lines.failed()) trail.fail("replay", lines.failure());
        if (sheets.leaked()) trail.fail("references", "the sheet did not give back every reference it took");
        bool ok =
            refhost::CallLog::instance().count("SetModified") > 0;  // the entry tells the viewport on OK
        std::string after = refhost::DocumentText(document);
        if (!ok && after != committed)
            trail.fail("cancel",
                       "after Cancel the document is not what it was: " + FirstDifference(committed, after));
        if (ok) CheckSaved(document, trail);
        // The current document is a plain pointer to the one destroyed next, so it is reset first.
        // With the document gone, blocks that it alone pointed to and did not free show up in the
        // leak check.
        refhost::SetCurrentDocument(nullptr);
        loaded.document.reset();
        if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check())
            trail.fail("leak", "memory was leaked (the report is on standard error)");
        trail.line(std::string("R ") + (ok ? "ok" : "cancel") + " " + std::to_string(replay.cancelled()));
        // The count must be exact: the reader takes that many bytes as the document, line ends
        // included, before it looks for lines again.
        trail.line("X " + std::to_string(after.size()));
        trail.bytes(after);
    } catch (const std::exception& e) {
        trail.fail("exception", std::string("an exception reached the monkey: ") + e.what());
    }
    ::_exit(0);
}

}  // namespace monkey
