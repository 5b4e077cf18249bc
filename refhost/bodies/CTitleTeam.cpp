/*
 * Holds a chart's title with its text style and alignment, and takes its frame from the title's
 * drawing. The setters store first and log afterwards from this object, and the frame is worked
 * out anew on each call, so none of them has to update a size.
 */
#include "host/bodies/CTitleTeam.h"

#include "platform/win/Encoding.h"
#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/TeamLog.h"
#include "refhost/records/RecordFields.h"

CTitleTeam::CTitleTeam() : m_title{}, m_textInfo{}, m_align(1) {}
CTitleTeam::~CTitleTeam() = default;

void CTitleTeam::SetTitle(const char* title) {
    // The field size bounds the copy, and null becomes an empty title. The log then takes the text
    // from the field, not from the argument.
    plat::CopyToField(m_title, sizeof m_title, title ? title : "");
    refhost::LogTeamCall("CTitleTeam::SetTitle", *this, {{"title", refhost::LogText(m_title)}});
}

void CTitleTeam::SetTitleAlign(short align) {
    m_align = align;
    refhost::LogTeamCall("CTitleTeam::SetTitleAlign", *this, {{"align", align}});
}

void CTitleTeam::SetTextInfo(const TEXT_INFO* info) {
    if (info == nullptr) return;
    m_textInfo = *info;
    refhost::LogTeamCall("CTitleTeam::SetTextInfo", *this, {{"info", refhost::ToJson(m_textInfo)}});
}

D_RECT CTitleTeam::CalcFrameRect() const {
    return refhost::DrawTitleTeam(*this).frame;
}

void CTitleTeam::ZoomData(double zx, double zy) {
    // ZoomText replaces unusable factors itself, while the log gets them as they were passed.
    refhost::ZoomText(m_textInfo, zx, zy);
    refhost::LogTeamCall("CBaseTeam::ZoomData", *this, {{"zx", zx}, {"zy", zy}});
}
