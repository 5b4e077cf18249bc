/*
 * Keeps what all teams share: a position, a frame relative to that position, and the owner used to
 * label log entries.
 */
#include "host/bodies/CBaseTeam.h"

#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/TeamLog.h"

// Index -1 stands until SetOwner is called.
CBaseTeam::CBaseTeam() : m_showFrame(0), m_pos{}, m_frame{}, m_ownerKey(0), m_ownerIndex(-1) {}
CBaseTeam::~CBaseTeam() = default;

D_DOT CBaseTeam::GetXYPos() const {
    return m_pos;
}

// A part keeps finite numbers only, whatever it is given, so that its document still saves.
void CBaseTeam::SetXYPos(const D_DOT& pos) {
    m_pos = {refhost::HeldFinite(pos.x), refhost::HeldFinite(pos.y)};
    // Logs the position as it was given, which can differ from the one stored when a number was
    // not finite.
    refhost::LogTeamCall("CBaseTeam::SetXYPos", *this, {{"pos", {pos.x, pos.y}}});
}

D_RECT CBaseTeam::GetFrameRect() const {
    return m_frame;
}

void CBaseTeam::SetFrameRect(const D_RECT& rect) {
    m_frame = {refhost::HeldFinite(rect.xmin), refhost::HeldFinite(rect.ymin), refhost::HeldFinite(rect.xmax),
               refhost::HeldFinite(rect.ymax)};
    refhost::LogTeamCall("CBaseTeam::SetFrameRect", *this, {{"rect", refhost::RectArgs(rect)}});
}

void CBaseTeam::SetFrameRect(double xmin, double ymin, double xmax, double ymax) {
    SetFrameRect(D_RECT{xmin, ymin, xmax, ymax});
}

D_RECT CBaseTeam::GetPlacedRect() const {
    using refhost::HeldFinite;
    // Two finite numbers can still overflow when added, so each sum is checked again. Position
    // (10, 20) with frame (-5, 0, 5, 8) gives (5, 20, 15, 28).
    return {HeldFinite(m_pos.x + m_frame.xmin), HeldFinite(m_pos.y + m_frame.ymin),
            HeldFinite(m_pos.x + m_frame.xmax), HeldFinite(m_pos.y + m_frame.ymax)};
}

void CBaseTeam::SetOwner(LONG key, int index) {
    m_ownerKey = key;
    m_ownerIndex = index;
}
