// The drawing-class tools' north-arrow style picker, answered by the responders: it offers the
// styles of an open map database and loads the chosen one into the caller's template.
#include <sstream>

#include "host/bodies/CDrs_NArrow.h"
#include "host/services/Database.h"
#include "platform/win/WinApi.h"
#include "refhost/database/DatabaseClient.h"
#include "refhost/services/Responders.h"

namespace {

constexpr const char* kCaption = "选择指北针样式";

void ShowProblem(const std::string& text) {
    MessageBoxA(nullptr, text.c_str(), kCaption, MB_OK | MB_ICONWARNING);
}

std::string StyleNumbers(const std::vector<refhost::NArrowStyleEntry>& styles) {
    std::ostringstream out;
    for (size_t i = 0; i < styles.size(); ++i)
        out << (i ? ", " : "") << styles[i].styleNo;
    return out.str();
}

}  // namespace

// Lists the styles, has a responder choose one, loads it and only then writes the outputs, so a
// refusal or a failed load leaves tmpl, scratch and styleNo as they were. Each of those pointers
// may be null.
LONG SelectNArrowStyle(CGDataBase* database, CNArrowTmpl* tmpl, CDrs_NArrow* scratch, LONG* styleNo,
                       LONG* reserved) {
    auto* open = database ? static_cast<refhost::OpenDatabase*>(database->m_database) : nullptr;
    if (!open) {
        // No responder is asked in this case, so the call is logged here directly.
        refhost::ordered_json& entry =
            refhost::CallLog::instance().append("SelectNArrowStyle", {{"database", nullptr}});
        entry["result"] = 0;
        entry["answeredBy"] = "refused: no open database";
        return 0;
    }
    std::vector<refhost::NArrowStyleEntry> styles;
    std::string problem;
    // One invalid style row makes the whole listing fail, so the picker then offers nothing.
    if (!refhost::ListNArrowStyles(open->db.get(), &styles, &problem)) {
        ShowProblem(problem);
        return 0;
    }
    refhost::ordered_json offered = refhost::ordered_json::array();
    for (const refhost::NArrowStyleEntry& s : styles)
        offered.push_back({{"styleNo", s.styleNo}, {"name", refhost::LogText(s.name)}});

    // Serves both ways: it starts as the template's current number, and the request points at it
    // so that the answer can replace it. The "current" value below is a copy taken before the
    // answer.
    LONG chosen = tmpl ? tmpl->m_styleNo : 0;
    refhost::ServiceRequest request{"SelectNArrowStyle"};
    request.number = &chosen;
    request.styleDatabase = open->db.get();
    LONG result = refhost::Responders::instance().answer(
        request,
        {{"database", refhost::LogText(open->name)},
         {"current", chosen},
         {"styles", std::move(offered)},
         {"reserved", reserved ? refhost::ordered_json(*reserved) : refhost::ordered_json(nullptr)}});
    // A result below 1 is no choice; it goes back to the caller unchanged.
    if (result < 1) return result;

    // Loaded into a local first, because tmpl must keep its old style if the load fails.
    CNArrowTmpl loaded;
    switch (refhost::LoadNArrowStyle(open->db.get(), chosen, &loaded, &problem)) {
        case refhost::StyleLoad::Loaded:
            break;
        case refhost::StyleLoad::Missing:
            // The picker offers only the database's styles, so this answer could not be a choice.
            refhost::Responders::instance().addError("SelectNArrowStyle: the database " +
                                                     refhost::LogText(open->name) +
                                                     " holds no north-arrow style " + std::to_string(chosen) +
                                                     " (it holds " + StyleNumbers(styles) + ")");
            return 0;
        case refhost::StyleLoad::Bad:
            ShowProblem("指北针样式 " + std::to_string(chosen) + " 无法载入：" + problem);
            return 0;
    }
    // The number and name are stored on the object itself as well as inside its template, so both
    // places have to be set together.
    if (scratch) {
        scratch->m_styleNo = loaded.m_styleNo;
        std::copy(std::begin(loaded.m_name), std::end(loaded.m_name), scratch->m_name);
        scratch->m_tmpl = loaded;
    }
    if (tmpl) *tmpl = loaded;
    if (styleNo) *styleNo = chosen;
    // Passes on the responder's own result, which can be any value from 1 up.
    return result;
}
