// The call log entries of the chart library: {"key": the element, "team": the part (0 title,
// 1 legend, 2 chart), and the call's own arguments}.
#pragma once

#include <string_view>

#include "host/bodies/CBaseTeam.h"
#include "refhost/services/CallLog.h"

namespace refhost {

inline void LogTeamCall(std::string_view call, LONG key, int team,
                        const ordered_json& args = ordered_json::object()) {
    ordered_json all = {{"key", key}, {"team", team}};
    for (auto it = args.begin(); it != args.end(); ++it)
        all[it.key()] = it.value();
    CallLog::instance().append(call, std::move(all));
}

inline void LogTeamCall(std::string_view call, const CBaseTeam& team,
                        const ordered_json& args = ordered_json::object()) {
    LogTeamCall(call, team.GetOwnerKey(), team.GetOwnerIndex(), args);
}

inline ordered_json RectArgs(const D_RECT& r) {
    return ordered_json::array({r.xmin, r.ymin, r.xmax, r.ymax});
}

}  // namespace refhost
