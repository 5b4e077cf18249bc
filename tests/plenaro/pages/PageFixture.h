// The bases of the page fixtures: pages (one, or a sheet of them) against the reference host.
// HostTest: a test starts with the call log empty, no answers queued, the options store empty, the
// built-in database servers as they come, every host service (colour and font libraries, display
// device) available and a document current; the reference baseline is marked once that is set up.
// At the end every reference the pages took must have been given back, no answer may have gone
// wrong or be left unused, and the services are put back for the next test.
// PageTest: the same around a document of its own, with one element being edited.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/Host.h"
#include "refhost/database/DatabaseServers.h"
#include "refhost/model/Document.h"
#include "refhost/model/MessageManager.h"
#include "refhost/model/RefRegistry.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/ClassFactory.h"
#include "refhost/services/ColorLibrary.h"
#include "refhost/services/FontLibrary.h"
#include "refhost/services/OptionStore.h"
#include "refhost/services/Responders.h"
#include "tests/support/UiTest.h"

namespace pagetest {

using refhost::CallLog;
using refhost::ordered_json;

class HostTest : public uitest::UiTest {
protected:
    // Called by SetUp, with the document the test makes current.
    void ResetHost(refhost::Document* current) {
        CallLog::instance().clear();
        refhost::Responders::instance().reset();
        refhost::OptionStore::instance().clear();
        refhost::DatabaseServers::instance().reset();
        RestoreServices();
        refhost::SetCurrentDocument(current);
        refhost::RefRegistry::instance().collect();
        refhost::RefRegistry::instance().markBaseline();
    }

    void TearDown() override {
        UiTest::TearDown();
        refhost::RefRegistry::instance().collect();
        refhost::RefBalance balance = refhost::RefRegistry::instance().balance();
        EXPECT_TRUE(balance.balanced()) << balance.report();
        EXPECT_TRUE(refhost::Responders::instance().errors().empty());
        EXPECT_TRUE(refhost::Responders::instance().queued().empty()) << "answers left unused";
        refhost::SetCurrentDocument(nullptr);
        RestoreServices();
        refhost::DatabaseServers::instance().reset();
    }

private:
    static void RestoreServices() {
        refhost::SetColorLibraryAvailable(true);
        refhost::SetFontLibraryAvailable(true);
        refhost::SetDisplayDeviceAvailable(true);
    }
};

class PageTest : public HostTest {
protected:
    // A layout page of `width` x `height` mm whose element being edited has the key `key`.
    explicit PageTest(LONG key, double width = 200, double height = 100)
        : document{width, height}, key_(key) {}

    void SetUp() override { ResetHost(&document); }

    // Adds `element` in a frame of `state` and makes it the element being edited.
    refhost::LayoutFrame& edit(std::unique_ptr<refhost::Element> element, const refhost::FrameState& state) {
        refhost::LayoutFrame& placed = document.addElement(std::move(element), state);
        document.editElement(key_);
        return placed;
    }
    refhost::LayoutFrame& edit(std::unique_ptr<refhost::Element> element, const D_RECT& rect) {
        refhost::FrameState state;
        state.rect = rect;
        return edit(std::move(element), state);
    }

    refhost::LayoutFrame& frame() { return *document.frameByKey(key_); }
    D_RECT frameRect() { return frame().state().rect; }
    // The element being edited as the entry hands it to the pages; null when there is none.
    ICartoElement* carto() {
        refhost::Element* element = document.elementByKey(key_);
        return element ? element->carto() : nullptr;
    }

    // Queues an answer to one of the host's dialogs, as a script line.
    static void answer(const std::string& line) {
        std::string error;
        ASSERT_TRUE(refhost::Responders::instance().queueLine(line, "test", &error)) << error;
    }

    // The entries of the call log from entry `from` on whose call is `name`.
    static std::vector<ordered_json> callsOf(const std::string& name, size_t from = 0) {
        std::vector<ordered_json> out;
        const auto& entries = CallLog::instance().entries();
        for (size_t i = from; i < entries.size(); ++i)
            if (entries[i]["call"] == name) out.push_back(entries[i]);
        return out;
    }
    static size_t countOf(const std::string& name) { return CallLog::instance().count(name); }
    static size_t logSize() { return CallLog::instance().entries().size(); }

    refhost::Document document;

private:
    LONG key_;
};

inline std::vector<double> Corners(const D_RECT& r) {
    return {r.xmin, r.ymin, r.xmax, r.ymax};
}

}  // namespace pagetest
