/*
 * Starts a scale bar template with four ticks, no subticks and subticks half as high as ticks, and
 * copies it member by member.
 */
#include "host/bodies/CScaleBarTmpl.h"

CScaleBarTmpl::CScaleBarTmpl()
    : m_tickCount(4),
      m_subTickCount(0),
      m_tickHeight(2.0),
      m_subTickHeight(1.0),
      m_tickLineFreq(SCALEBAR_FREQ_MAIN),
      m_valueFreq(SCALEBAR_FREQ_MAIN),
      m_barStyle(1),
      m_barHeight(1.5),
      m_showUnit(1) {}

CScaleBarTmpl::~CScaleBarTmpl() = default;
CScaleBarTmpl::CScaleBarTmpl(const CScaleBarTmpl&) = default;
CScaleBarTmpl& CScaleBarTmpl::operator=(const CScaleBarTmpl&) = default;
