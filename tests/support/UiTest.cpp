/*
 * Gives each test a reset screen whose modal loops draw their input from the fixture's own queue.
 * Steps and scripts both end up in `source`, a modal loop runs them, and TearDown reports a failed
 * run or leftovers.
 */
#include "tests/support/UiTest.h"

#include <cstdlib>
#include <filesystem>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecorder.h"
#include "platform/screen/Screen.h"
#include "platform/win/Encoding.h"

namespace uitest {
namespace {

// build/<preset>/test-shots/<suite>.<test>, or the system's temporary folder outside CTest.
std::string ShotFolderForThisTest() {
    const char* binary = std::getenv("PLENARO_BINARY_DIR");
    std::filesystem::path base = binary ? std::filesystem::path(binary) / "test-shots"
                                        : std::filesystem::temp_directory_path() / "plenaro-test-shots";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    // Names of parameterized tests contain slashes, which would otherwise turn into nested
    // folders.
    for (char& c : name)
        if (c == '/') c = '_';
    return (base / name).string();
}

}  // namespace

UiTest::UiTest() {
    plat::Screen::instance().reset();
    plat::Screen::instance().setEventSource(&source);
    shotFolder = ShotFolderForThisTest();  // made by the first screenshot
    ui.setShotFolder(shotFolder);
}

UiTest::~UiTest() {
    // Members are destroyed after this body, so the global pointer is cleared while the recorder
    // still exists.
    plat::SetActiveRecorder(nullptr);
    plat::Screen::instance().reset();
}

void UiTest::TearDown() {
    if (source.failed()) ADD_FAILURE() << "UI script failed: " << source.failure();
    if (source.pending() > 0)
        ADD_FAILURE() << source.pending() << " UI step(s) never ran; the first is " << source.nextWhere();
}

void UiTest::step(std::function<void()> run, std::source_location where) {
    // `where` is a default argument, so it holds the caller's position; the label reads like
    // "MyTest.cpp:42".
    std::string file = std::filesystem::path(where.file_name()).filename().string();
    source.add(file + ":" + std::to_string(where.line()), std::move(run));
}

std::string Utf8(std::string_view ansi) {
    return plat::AnsiToUtf8(ansi);
}

void UiTest::script(std::u8string_view utf8, const std::string& name) {
    script(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()), name);
}

void UiTest::script(std::string_view utf8, const std::string& name) {
    try {
        scripts.loadText(utf8, name, source);
    } catch (const plat::ScriptError& e) {
        // ADD_FAILURE does not stop the test: its body carries on without the script's steps.
        ADD_FAILURE() << "bad UI script:\n" << e.what();
    }
}

plat::DrawRecorder& UiTest::recordDrawing() {
    // Later calls in the same test return the same recorder, with what it already holds.
    if (!recorder_) recorder_ = std::make_unique<plat::DrawRecorder>();
    plat::SetActiveRecorder(recorder_.get());
    return *recorder_;
}

std::string UiTest::takeFailure() {
    std::string failure = source.failure();
    // Clearing after the copy leaves TearDown neither a failure nor pending steps to report.
    source.clear();
    return failure;
}

}  // namespace uitest
