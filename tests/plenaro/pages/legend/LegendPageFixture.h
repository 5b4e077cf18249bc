// The legend pages against the reference host: a 420 x 297 mm page holding one legend (key 3) of
// three groups, its frame shown by the document's viewport, every host service available, and at
// the end every reference the pages took given back and every queued answer used.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Host.h"
#include "platform/afx/AfxDefs.h"
#include "platform/win/WinApi.h"
#include "refhost/elements/LegendElement.h"
#include "refhost/model/Document.h"
#include "refhost/services/CallLog.h"
#include "tests/support/UiTest.h"

class CPropertyPage;

namespace legendtest {

constexpr LONG kLegendKey = 3;

// A UTF-8 constant as a std::string (narrow literals are GBK in this project).
std::string U8(const char8_t* text);

TEXT_INFO Style(float height, short font = 0, LONG color = 1);
LEGENDITEM Item(BYTE kind, const char* name);
// Appends a group titled `title` with the items to the legend.
CDrs_Legend& AddGroup(CMapLegend& legend, const char* title, const std::vector<LEGENDITEM>& items);

class LegendPageTest : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    CMapLegend& legend() { return legend_->legend(); }
    CDrs_Legend& group(int i) { return *legend().GetGroup(i); }
    D_RECT frameRect() const;
    refhost::Document& document() { return *document_; }

    // Shows the sheet "图例" with the spacing page built for `element` (the legend when null), after
    // `before` when one is given (built with the tests' own resources), and returns how it ended.
    // The queued steps drive it.
    INT_PTR run(ICartoElement* element = nullptr, std::function<CPropertyPage*()> before = {});
    // Queues an answer of a host dialog, written as a script line ("answer ui_StrInfDlg 1 height=5").
    void answer(const std::string& line);
    // Adds a line element to the document, for pages built for another kind.
    ICartoElement* otherElement();
    static std::vector<refhost::ordered_json> callsOf(const std::string& name) {
        return refhost::CallLog::instance().ofCall(name);
    }

    std::unique_ptr<refhost::Document> document_;
    refhost::LegendElement* legend_ = nullptr;
};

}  // namespace legendtest
