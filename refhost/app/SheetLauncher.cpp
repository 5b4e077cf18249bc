/*
 * Runs one sheet from key to return: it looks up the element, marks it as edited, takes a baseline
 * of references, calls the library's entry and compares. A sheet that leaks is counted and
 * reported, yet open() still returns true.
 */
#include "refhost/app/SheetLauncher.h"

#include <iostream>

#include "refhost/elements/Element.h"
#include "refhost/model/Document.h"
#include "refhost/model/RefRegistry.h"

namespace refhost::app {

bool SheetLauncher::open(LONG key, std::string* error) {
    Element* element = document_.elementByKey(key);
    if (element == nullptr) {
        if (error) *error = "the document has no element with key " + std::to_string(key);
        return false;
    }
    if (entry_ == nullptr) {
        if (error) *error = "no library is loaded";
        return false;
    }
    document_.editElement(key);
    if (around_) around_(key);
    RefRegistry& registry = RefRegistry::instance();
    // The baseline is taken after the callback has run, so references the callback took are not
    // charged to the sheet.
    registry.collect();
    registry.markBaseline();
    ++opened_;
    // The host keeps the three objects alive for the call and hands them over without references.
    entry_(document_.as<IGisDocument>(), document_.viewport().as<IFrameViewPort>(), element->carto());
    // Read before the second callback for the same reason, and before the registry collects again.
    RefBalance balance = registry.balance();
    registry.collect();
    if (!balance.balanced()) {
        ++leaks_;
        std::string name = element->name().empty() ? "" : " \"" + element->name() + "\"";
        std::cerr << "plenaro-host: the sheet of element " << key << " (" << KindName(element->kind()) << ")"
                  << name << " did not give back every reference:\n";
        std::string report = balance.report();
        // Indents the report line by line; a last line without a newline ends at the text's end.
        for (size_t start = 0; start < report.size();) {
            size_t end = report.find('\n', start);
            if (end == std::string::npos) end = report.size();
            std::cerr << "  " << report.substr(start, end - start) << "\n";
            start = end + 1;
        }
        std::cerr << std::flush;
    }
    if (around_) around_(key);
    return true;
}

}  // namespace refhost::app
