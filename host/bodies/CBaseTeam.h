// A part of a statistic chart (chart library): the title, the legend or the chart itself. A part
// sits at its position inside the chart, with its frame (lower-left corner usually at (0, 0))
// giving its size; it can draw that frame, compute the frame its contents need and scale its
// contents. Parts belong to their chart body and are never freed by a caller.
#pragma once

#include "host/HostApi.h"

// Indexes of the parts of a chart (CStatChart::GetTeam).
enum : int { CHART_TEAM_TITLE = 0, CHART_TEAM_LEGEND = 1, CHART_TEAM_CHART = 2 };

class HOST_API CBaseTeam {
public:
    virtual ~CBaseTeam();
    CBaseTeam(const CBaseTeam&) = delete;
    CBaseTeam& operator=(const CBaseTeam&) = delete;

    // The part's position in the chart: where its frame's (0, 0) lies.
    D_DOT GetXYPos() const;
    void SetXYPos(const D_DOT& pos);
    // The part's frame in its own coordinates; its width and height are the part's size.
    D_RECT GetFrameRect() const;
    void SetFrameRect(const D_RECT& rect);
    void SetFrameRect(double xmin, double ymin, double xmax, double ymax);
    // The frame the part needs for its current contents, lower-left corner at (0, 0).
    virtual D_RECT CalcFrameRect() const = 0;
    // Scales the part's contents (sizes, spacings, text) by zx across and zy upwards; the frame
    // and the position stay as they are. A factor that is not finite or not above 0 (a ratio to a
    // frame of no width or height) leaves its direction as it is.
    virtual void ZoomData(double zx, double zy) = 0;

    // Host side.
    // The frame moved to the position: where the part lies in the chart.
    D_RECT GetPlacedRect() const;
    // Which element and which part, for the call log.
    void SetOwner(LONG key, int index);
    LONG GetOwnerKey() const { return m_ownerKey; }
    int GetOwnerIndex() const { return m_ownerIndex; }

    LONG m_showFrame;  // non-zero draws the part's frame

protected:
    CBaseTeam();

private:
    D_DOT m_pos;
    D_RECT m_frame;
    LONG m_ownerKey;
    int m_ownerIndex;
};
