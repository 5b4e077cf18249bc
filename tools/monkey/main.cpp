// plenaro-monkey: opens the sheet of every element of the sample layouts, one after another, and
// sends each random but realistic events, checking after every sheet (see SheetTrial.h). A failure
// prints the seed, saves the layout as it was when the sheet opened, and prints a minimal script
// that replays the failure with plenaro-host.
//
//   plenaro-monkey [--events N] [--seed S] [--timeout SECONDS] [--minimize SECONDS] [--faults DIR]
//                  [--scripts DIR] [--jobs N] LAYOUT.json ...
//
//   --events    events to send in all (20000); sheets are opened until they are sent
//   --seed      the run's seed (1); each sheet's events come from a seed made from it
//   --timeout   a sheet that runs longer is a hang (120)
//   --minimize  time to look for a smaller script that replays a fault (180)
//   --faults    where a fault's layout, script and report go (monkey-faults)
//   --scripts   a folder to keep every sheet's script in (sheet-N.script), to see what was sent
//   --jobs      streams of sheets run side by side, each with its own copy of the layouts (1)
//
// Exit status: 0 when every check held, 1 when a fault was found, 2 for bad usage.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "refhost/app/PlenaroLibrary.h"
#include "refhost/dialogs/InteractiveDialogs.h"
#include "refhost/document/LayoutDocument.h"
#include "refhost/elements/Element.h"
#include "refhost/model/Document.h"
#include "tools/monkey/Supervisor.h"

namespace {

namespace fs = std::filesystem;
using monkey::ChildResult;
using monkey::TrialPlan;

struct Options {
    size_t events = 20000;
    uint64_t seed = 1;
    int timeout = 120;
    int minimize = 180;
    int jobs = 1;
    std::string faults = "monkey-faults";
    std::string scripts;  // where every sheet's script goes, when given
    std::vector<std::string> layouts;
};

struct Layout {
    std::string path;
    std::string text;                             // the document as the last sheet left it
    std::vector<std::pair<LONG, LONG>> elements;  // key, kind
};

// SplitMix64: the seed of sheet n of a run.
uint64_t SheetSeed(uint64_t seed, uint64_t n) {
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * (n + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        try {
            if (a == "--events")
                o.events = std::stoull(value());
            else if (a == "--seed")
                o.seed = std::stoull(value());
            else if (a == "--timeout")
                o.timeout = std::stoi(value());
            else if (a == "--jobs")
                o.jobs = std::max(1, std::stoi(value()));
            else if (a == "--minimize")
                o.minimize = std::stoi(value());
            else if (a == "--scripts")
                o.scripts = value();
            else if (a == "--faults")
                o.faults = value();
            else if (a.rfind("--", 0) == 0)
                return false;
            else
                o.layouts.push_back(a);
        } catch (const std::exception&) {
            return false;
        }
    }
    return !o.layouts.empty() && !o.faults.empty();
}

bool LoadLayout(const std::string& path, Layout& layout) {
    refhost::LoadResult loaded = refhost::LoadDocumentFile(path);
    if (!loaded.document) {
        std::cerr << "plenaro-monkey: " << loaded.error << "\n";
        return false;
    }
    layout.path = path;
    layout.text = refhost::DocumentText(*loaded.document);
    for (const auto& frame : loaded.document->frames())
        layout.elements.emplace_back(frame->element()->key(), frame->element()->kind());
    return true;
}

constexpr int kMaxClosingLines = 20;

// Saves what replays the fault (files named after the sheet) and says where it is, in one write so
// that streams running side by side do not mix their lines.
void Report(const Options& o, size_t sheet, const Layout& layout, const TrialPlan& plan,
            const ChildResult& failed, const monkey::Supervisor& supervisor) {
    std::ostringstream out;
    out << "monkey: fault in sheet " << sheet << " (--seed " << o.seed << " --jobs " << o.jobs
        << ", sheet seed " << plan.seed << "), element " << plan.key << " of " << layout.path << ": "
        << failed.category << ": " << failed.message << "\n";
    std::vector<std::string> minimal = supervisor.minimize(plan, failed.script, failed.category);
    // Close what the lines leave open, as the replay did, so the script runs to its end.
    TrialPlan check = plan;
    check.script = monkey::Join(minimal) + "# end\n";
    ChildResult replayed = supervisor.run(check);
    size_t events = minimal.size();
    for (int i = 0; i < replayed.leftOpen && i < kMaxClosingLines; ++i)
        minimal.push_back("cancel");

    fs::create_directories(o.faults);
    std::string base = (fs::path(o.faults) / ("fault-sheet-" + std::to_string(sheet))).string();
    std::ofstream(base + ".json", std::ios::binary) << plan.layout;
    std::ofstream(base + ".script", std::ios::binary) << "open " << plan.key << "\n" << monkey::Join(minimal);
    std::ofstream(base + ".log", std::ios::binary) << failed.category << ": " << failed.message << "\n\n"
                                                   << failed.errorText;
    out << "monkey: the minimal script (" << events << " of " << failed.script.size() << " events";
    if (replayed.leftOpen > 0) out << ", then Cancel for the " << replayed.leftOpen << " window(s) left open";
    out << ") replays it:\n  plenaro-host --script " << base << ".script --save " << base << ".saved.json "
        << base << ".json\n  open " << plan.key << "\n";
    for (const std::string& line : minimal)
        out << "  " << line << "\n";
    if (!failed.errorText.empty()) out << "monkey: standard error of the sheet is in " << base << ".log\n";
    std::string text = out.str();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

struct Stats {
    size_t events = 0;
    size_t sheets = 0;
    size_t faults = 0;
    unsigned kinds = 0;  // bit k: a sheet of element kind k was opened
};

// The sheets of one stream: n = stream, stream + jobs, ... until the stream's share of the events
// is sent. Each layout's document goes from sheet to sheet as the last one left it.
Stats RunStream(const Options& o, std::vector<Layout> layouts,
                const std::vector<std::pair<size_t, size_t>>& sheets, const monkey::Supervisor& supervisor,
                size_t stream) {
    Stats stats;
    size_t share = (o.events + static_cast<size_t>(o.jobs) - 1) / static_cast<size_t>(o.jobs);
    double start = monkey::MonotonicSeconds();
    size_t nextProgress = 100000;
    for (size_t n = stream; stats.events < share; n += static_cast<size_t>(o.jobs)) {
        auto [l, e] = sheets[n % sheets.size()];
        Layout& layout = layouts[l];
        auto [key, kind] = layout.elements[e];
        TrialPlan plan;
        plan.layout = layout.text;
        plan.key = key;
        plan.seed = SheetSeed(o.seed, n);
        ChildResult result = supervisor.run(plan);
        stats.events += result.events;
        ++stats.sheets;
        stats.kinds |= 1u << (kind & 31);
        if (!o.scripts.empty()) {
            fs::create_directories(o.scripts);
            std::ofstream((fs::path(o.scripts) / ("sheet-" + std::to_string(n) + ".script")).string())
                << "open " << key << "\n"
                << monkey::Join(result.script);
        }
        if (!result.category.empty()) {
            ++stats.faults;
            Report(o, n, layout, plan, result, supervisor);
        } else {
            layout.text = result.document;
        }
        if (stats.events >= nextProgress) {
            std::cerr << "monkey: stream " << stream << ": " << stats.events << " events, " << stats.sheets
                      << " sheets, " << static_cast<long>(monkey::MonotonicSeconds() - start) << " s\n";
            nextProgress += 100000;
        }
    }
    return stats;
}

// Runs the streams in processes of their own and adds up what they report.
Stats RunStreams(const Options& o, const std::vector<Layout>& layouts,
                 const std::vector<std::pair<size_t, size_t>>& sheets, const monkey::Supervisor& supervisor) {
    if (o.jobs == 1) return RunStream(o, layouts, sheets, supervisor, 0);
    std::vector<std::pair<pid_t, int>> workers;
    for (int k = 0; k < o.jobs; ++k) {
        int fds[2];
        if (::pipe(fds) != 0) break;
        std::fflush(nullptr);
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            Stats s = RunStream(o, layouts, sheets, supervisor, static_cast<size_t>(k));
            std::string line = std::to_string(s.events) + " " + std::to_string(s.sheets) + " " +
                               std::to_string(s.faults) + " " + std::to_string(s.kinds) + "\n";
            (void)!::write(fds[1], line.data(), line.size());
            ::_exit(0);
        }
        ::close(fds[1]);
        workers.emplace_back(pid, fds[0]);
    }
    Stats total;
    for (auto [pid, fd] : workers) {
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        ::close(fd);
        int status = 0;
        ::waitpid(pid, &status, 0);
        Stats s;
        std::istringstream in(text);
        if (!(in >> s.events >> s.sheets >> s.faults >> s.kinds)) s.faults = 1;  // the stream itself failed
        total.events += s.events;
        total.sheets += s.sheets;
        total.faults += s.faults;
        total.kinds |= s.kinds;
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::cerr << "usage: plenaro-monkey [--events N] [--seed S] [--timeout SECONDS] [--minimize SECONDS] "
                     "[--jobs N] [--faults DIR] [--scripts DIR] LAYOUT.json ...\n";
        return 2;
    }
    std::vector<Layout> layouts(o.layouts.size());
    std::vector<std::pair<size_t, size_t>> sheets;  // layout, element: every element in turn
    for (size_t i = 0; i < o.layouts.size(); ++i) {
        if (!LoadLayout(o.layouts[i], layouts[i])) return 2;
        for (size_t e = 0; e < layouts[i].elements.size(); ++e)
            sheets.emplace_back(i, e);
    }
    if (sheets.empty()) {
        std::cerr << "plenaro-monkey: the layouts have no elements\n";
        return 2;
    }
    refhost::app::PlenaroLibrary library;
    std::string error;
    if (!library.open(refhost::app::PlenaroLibrary::DefaultPath(), &error)) {
        std::cerr << "plenaro-monkey: " << error << "\n";
        return 2;
    }
    refhost::InstallInteractiveDialogs();  // the host's dialogs open for real, and get events too
    monkey::Supervisor supervisor(library.entry(), o.timeout, o.minimize);

    double start = monkey::MonotonicSeconds();
    Stats stats = RunStreams(o, layouts, sheets, supervisor);
    double seconds = monkey::MonotonicSeconds() - start;
    std::cout << "monkey: " << stats.events << " events in " << stats.sheets << " sheets of "
              << std::bitset<32>(stats.kinds).count() << " element kinds, " << static_cast<long>(seconds)
              << " s (" << static_cast<long>(static_cast<double>(stats.events) / std::max(seconds, 1e-3))
              << " events/s), " << stats.faults << " fault(s), --seed " << o.seed << " --jobs " << o.jobs
              << "\n";
    return stats.faults ? 1 : 0;
}
