// The page kit: what every page does the same way, in one include.
//
//   kit/HostRef.h         HostRef<I>, QueryHost<I>: host references given back on every path
//   kit/ColourSwatch.h    ScreenColour, DrawSwatch: a colour number on screen, a colour button
//   kit/LeadingInteger.h  LeadingInteger: the leading integer of a typed text
//   kit/ViewRedraw.h      RedrawViewRect: the layout view redraws a part of the page
//   kit/FrameRefit.h      ScaleFrameWithExtent: a frame refitted to its element's new extent
//   kit/FiniteNumber.h    HeldFinite: a computed number held to what a body can hold
//   kit/CPreviewPage.h    CPreviewPage, RectOutline: a page with a preview the display device draws
#pragma once

#include "plenaro/pages/kit/CPreviewPage.h"
#include "plenaro/pages/kit/ColourSwatch.h"
#include "plenaro/pages/kit/FiniteNumber.h"
#include "plenaro/pages/kit/FrameRefit.h"
#include "plenaro/pages/kit/HostRef.h"
#include "plenaro/pages/kit/LeadingInteger.h"
#include "plenaro/pages/kit/ViewRedraw.h"
