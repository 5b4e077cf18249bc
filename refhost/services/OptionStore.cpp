/*
 * Records the latest line and area style passed to the two global functions, with a count and a
 * log entry for each call, in one shared store.
 */
#include "refhost/services/OptionStore.h"

#include "refhost/records/RecordFields.h"
#include "refhost/services/CallLog.h"

namespace refhost {

OptionStore& OptionStore::instance() {
    // Never deleted, so it remains usable while other static objects are destroyed at exit.
    static OptionStore* store = new OptionStore;
    return *store;
}

}  // namespace refhost

LONG StoreLineStyleOption(LINSTYLE_INFOstruct line) {
    refhost::OptionStore& store = refhost::OptionStore::instance();
    store.lastLine = line;
    ++store.lineCount;
    refhost::CallLog::instance().append("StoreLineStyleOption", {{"line", refhost::ToJson(line)}});
    return 1;
}

LONG StoreAreaStyleOption(PATTERN_INFOstruct fill) {
    refhost::OptionStore& store = refhost::OptionStore::instance();
    store.lastArea = fill;
    ++store.areaCount;
    refhost::CallLog::instance().append("StoreAreaStyleOption", {{"fill", refhost::ToJson(fill)}});
    return 1;
}
