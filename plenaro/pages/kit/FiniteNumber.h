// Numbers the pages compute from typed ones before they write them to the host.
#pragma once

namespace plenaro {

// A computed value held to what a double can hold: a product or quotient that overflowed stays at
// the largest double of its sign, and one that is not a number becomes 0. A body or document holds
// finite numbers only, so that it still saves and loads.
double HeldFinite(double value);

}  // namespace plenaro
