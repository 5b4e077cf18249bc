// A reference host in a known state for each test: empty call log, no queued answers, every
// service available, a fresh baseline of references.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "refhost/document/LayoutDocument.h"
#include "refhost/model/MessageManager.h"
#include "refhost/model/RefRegistry.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/ClassFactory.h"
#include "refhost/services/ColorLibrary.h"
#include "refhost/services/FontLibrary.h"
#include "refhost/services/OptionStore.h"
#include "refhost/services/Responders.h"

namespace refhost::test {

// A UTF-8 constant as a std::string (narrow literals are GBK in this project).
inline std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

inline std::string SourcePath(const std::string& relative) {
    const char* root = std::getenv("PLENARO_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + relative;
}

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CallLog::instance().clear();
        Responders::instance().reset();
        OptionStore::instance().clear();
        SetColorLibraryAvailable(true);
        SetFontLibraryAvailable(true);
        SetDisplayDeviceAvailable(true);
        RefRegistry::instance().collect();
        RefRegistry::instance().markBaseline();
    }
    void TearDown() override {
        SetCurrentDocument(nullptr);
        RefRegistry::instance().collect();
    }

    // Loads the sample layout and makes it the current document.
    Document& sample() {
        LoadResult r = LoadDocumentFile(SourcePath("examples/sample-layout.json"));
        EXPECT_EQ(r.error, "");
        document_ = std::move(r.document);
        if (!document_) throw std::runtime_error("the sample layout does not load");
        SetCurrentDocument(document_.get());
        RefRegistry::instance().markBaseline();
        return *document_;
    }

    std::unique_ptr<Document> document_;
};

}  // namespace refhost::test
