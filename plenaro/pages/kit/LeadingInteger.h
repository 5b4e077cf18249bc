// The leading integer of a typed text, as the angle fields and the map scale read it.
#pragma once

namespace plenaro {

// The leading decimal integer of a text: after blanks (space, tab, line feed, carriage return,
// vertical tab, form feed) an optional sign and digits; 0 when there are none, or for a null text.
// Values beyond a long are held at its ends, so they still count as out of range. The same as
// std::strtol(text, nullptr, 10) in the "C" locale, whatever locale the process runs in.
long LeadingInteger(const char* text);

}  // namespace plenaro
