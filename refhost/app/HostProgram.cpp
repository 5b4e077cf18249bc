#include "refhost/app/HostProgram.h"

#include <signal.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "platform/automation/Driver.h"
#include "platform/automation/Script.h"
#include "platform/screen/Screen.h"
#include "platform/screen/ScriptEventSource.h"
#include "platform/screen/SdlPresenter.h"
#include "refhost/app/ElementList.h"
#include "refhost/app/HostActions.h"
#include "refhost/app/HostEventSource.h"
#include "refhost/app/HostOptions.h"
#include "refhost/app/PageView.h"
#include "refhost/app/PlenaroLibrary.h"
#include "refhost/app/SheetLauncher.h"
#include "refhost/app/ViewGestures.h"
#include "refhost/dialogs/InteractiveDialogs.h"
#include "refhost/document/LayoutDocument.h"
#include "refhost/model/MessageManager.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/Responders.h"
#include "refhost/view/PageExport.h"

namespace refhost::app {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

void Complain(const std::string& message) {
    std::cerr << "plenaro-host: " << message << "\n" << std::flush;
}

void OnSignal(int) {
    HostEventSource::interrupted = 1;
}

void CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// An output file can be written only into a folder that exists; finding out before the run spares
// a person a run whose results cannot be kept.
std::string OutputProblem(const char* option, const std::string& path) {
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (fs::is_directory(path, ec)) return std::string(option) + " " + path + ": is a folder, not a file";
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return std::string(option) + " " + path + ": the folder " + folder.string() + " does not exist";
    return "";
}

// Reading a folder as a file would give an empty script or a puzzling JSON error.
std::string CheckInputs(const HostOptions& o) {
    std::error_code ec;
    if (fs::is_directory(o.layout, ec)) return o.layout + ": is a folder, not a layout document";
    if (!o.script.empty() && fs::is_directory(o.script, ec))
        return "--script " + o.script + ": is a folder, not a script file";
    return "";
}

// The screenshot folder is made first, so --save and --log may point into it.
std::string CheckOutputs(const HostOptions& o) {
    if (!o.screenshots.empty()) {
        std::error_code ec;
        fs::create_directories(o.screenshots, ec);
        if (!fs::is_directory(o.screenshots, ec))
            return "--screenshots " + o.screenshots + ": cannot create the folder" +
                   (ec ? " (" + ec.message() + ")" : "");
    }
    if (!o.save.empty())
        if (std::string p = OutputProblem("--save", o.save); !p.empty()) return p;
    if (!o.log.empty())
        if (std::string p = OutputProblem("--log", o.log); !p.empty()) return p;
    if (!o.exportFile.empty())
        if (std::string p = OutputProblem("--export", o.exportFile); !p.empty()) return p;
    return "";
}

// Faults of the script that only show at the end: answers no dialog asked for, and answers that
// met the wrong dialog or did not fit it.
bool ReportAnswerFaults() {
    Responders& responders = Responders::instance();
    for (const std::string& error : responders.errors())
        Complain(error);
    for (const Answer& left : responders.queued())
        Complain("the answer for " + left.service + (left.source.empty() ? "" : " (" + left.source + ")") +
                 " was never asked for");
    return !responders.errors().empty() || !responders.queued().empty();
}

// The run itself, once the command line and the document are good.
class HostRun {
public:
    HostRun(const HostOptions& options, Document& document) : options_(options), document_(document) {}

    // Returns the exit status of the run (before the outputs are written).
    int run();

private:
    bool loadScript(plat::Script& script);
    std::unique_ptr<plat::SdlPresenter> openWindow();
    bool loadLibrary(SheetLauncher& sheets);
    void play(SheetLauncher& sheets, PageView& view, plat::SdlPresenter* presenter);
    int outcome(const SheetLauncher& sheets);

    const HostOptions& options_;
    Document& document_;
    PlenaroLibrary library_;
    plat::Driver driver_;
    plat::ScriptEventSource source_;
};

bool HostRun::loadScript(plat::Script& script) {
    try {
        script.load(options_.script, source_);
        return true;
    } catch (const plat::ScriptError& e) {
        for (const auto& p : e.problems())
            Complain(p.where + ": " + p.message);
        return false;
    }
}

// Null (and a message) when there is no display to open the window on.
std::unique_ptr<plat::SdlPresenter> HostRun::openWindow() {
    plat::SdlPresenter::Options o;
    o.title = "plenaro-host: " + fs::path(options_.layout).filename().string();
    o.script = options_.script.empty() ? nullptr : &source_;
    o.stepDelayMs = options_.stepDelayMs;
    o.endWithScript = true;
    try {
        return std::make_unique<plat::SdlPresenter>(o);
    } catch (const std::exception& e) {
        Complain(std::string(e.what()) + " (--window needs a display; run without it to stay headless)");
        return nullptr;
    }
}

bool HostRun::loadLibrary(SheetLauncher& sheets) {
    std::string error;
    if (!library_.open(PlenaroLibrary::DefaultPath(), &error)) {
        Complain(error);
        return false;
    }
    sheets.setEntry(library_.entry());
    return true;
}

// Opens the --element sheet, then runs the page view until the input ends.
void HostRun::play(SheetLauncher& sheets, PageView& view, plat::SdlPresenter* presenter) {
    bool scripted = !options_.script.empty();
    plat::NoEventSource none;
    plat::EventSource& input = presenter  ? static_cast<plat::EventSource&>(*presenter)
                               : scripted ? static_cast<plat::EventSource&>(source_)
                                          : static_cast<plat::EventSource&>(none);
    HostEventSource events(input, scripted ? &source_ : nullptr, view.hwnd());
    plat::Screen::instance().setEventSource(&events);
    struct Restore {
        ~Restore() { plat::Screen::instance().setEventSource(nullptr); }
    } restore;
    // A host dialog with no queued answer opens for real: a person answers it in the window, a
    // script with its steps.
    if (presenter || scripted) InstallInteractiveDialogs();
    // A person zooms and pans; a script's screenshots keep the page where it is.
    std::optional<ViewGestures> gestures;
    if (presenter && !scripted) gestures.emplace(view);
    if (options_.element) sheets.open(*options_.element, nullptr);
    view.run();
}

int HostRun::run() {
    SheetLauncher sheets(document_);
    PageView view(
        document_, fs::path(options_.layout).filename().string() + Utf8(u8" - 版面"),
        [&sheets](LONG key) { sheets.open(key, nullptr); }, fs::path(options_.layout).parent_path());
    sheets.setAroundSheet([&view](LONG key) { view.showEdited(key); });
    if (!options_.screenshots.empty()) driver_.setShotFolder(options_.screenshots);
    // The script is checked before anything else is tried, so all its faults show in one go.
    if (!options_.script.empty()) {
        plat::Script script(driver_);
        AddHostActions(script,
                       {document_, sheets, driver_, source_, view.hwnd(), !options_.screenshots.empty()});
        if (!loadScript(script)) return kExitUsage;
    }
    if (!loadLibrary(sheets)) return kExitUsage;
    std::unique_ptr<plat::SdlPresenter> presenter;
    if (options_.window && !(presenter = openWindow())) return kExitUsage;
    play(sheets, view, presenter.get());
    return outcome(sheets);
}

// The status of a run that played to its end: a failed check first, then a kept reference (the
// details of which were reported after its sheet).
int HostRun::outcome(const SheetLauncher& sheets) {
    if (source_.failed()) Complain(source_.failure());
    if (HostEventSource::interrupted) {
        Complain("interrupted");
        return kExitInterrupted;
    }
    if (source_.failed()) return kExitCheckFailed;
    if (!options_.script.empty() && ReportAnswerFaults()) return kExitCheckFailed;
    if (sheets.leaked()) {
        Complain(std::to_string(sheets.leakingSheets()) + " sheet(s) did not give back every reference");
        return kExitReferences;
    }
    return kExitDone;
}

// Writes the call log, the document and the page where asked; a write that fails turns a good
// status into 2.
int WriteOutputs(const HostOptions& o, Document* document, int status) {
    std::string error;
    if (document != nullptr && !o.save.empty() && !SaveDocumentFile(*document, o.save, &error)) {
        Complain("--save " + o.save + ": " + error);
        if (status == kExitDone) status = kExitUsage;
    }
    if (!o.log.empty() && !CallLog::instance().writeTo(o.log, &error)) {
        Complain("--log " + o.log + ": " + error);
        if (status == kExitDone) status = kExitUsage;
    }
    if (document != nullptr && !o.exportFile.empty() &&
        !view::ExportPage(*document, fs::path(o.layout).parent_path(), o.exportFile, o.dpi, &error)) {
        Complain("--export " + o.exportFile + ": " + error);
        if (status == kExitDone) status = kExitUsage;
    }
    return status;
}

}  // namespace

int RunHost(const std::vector<std::string>& args) {
    ParsedOptions parsed = ParseHostOptions(args);
    const HostOptions& o = parsed.options;
    if (!parsed.error.empty()) {
        Complain(parsed.error + "\nTry 'plenaro-host --help'.");
        return kExitUsage;
    }
    if (o.help) {
        std::cout << HelpText() << std::flush;
        return kExitDone;
    }
    if (o.version) {
        std::cout << "plenaro-host " << PLENARO_VERSION << "\n" << std::flush;
        return kExitDone;
    }
    std::string problem = CheckInputs(o);
    if (problem.empty()) problem = CheckOutputs(o);
    if (!problem.empty()) {
        Complain(problem);
        return kExitUsage;
    }
    LoadResult loaded = LoadDocumentFile(o.layout);
    if (!loaded.document) {
        Complain(loaded.error);  // names the file and the place of the fault
        return WriteOutputs(o, nullptr, kExitUsage);
    }
    Document& document = *loaded.document;
    SetCurrentDocument(&document);
    struct Forget {
        ~Forget() { SetCurrentDocument(nullptr); }
    } forget;
    if (o.element && document.elementByKey(*o.element) == nullptr) {
        Complain("--element " + std::to_string(*o.element) + ": " + o.layout +
                 " has no element with that key");
        return WriteOutputs(o, nullptr, kExitUsage);
    }
    if (o.list) std::cout << ElementList(document) << std::flush;
    if (!o.opensSheets()) return WriteOutputs(o, &document, kExitDone);

    CatchInterrupts();
    int status = kExitDone;
    try {
        HostRun run(o, document);
        status = run.run();
    } catch (const std::exception& e) {
        Complain(std::string("error: ") + e.what());
        status = kExitCheckFailed;
    }
    // A run refused before it started (exit 2) changed nothing: the document is not saved.
    return WriteOutputs(o, status == kExitUsage ? nullptr : &document, status);
}

}  // namespace refhost::app
