// The body of a statistic chart as JSON: its origin, margin and frame, and its three parts (the
// title, the legend and, when the chart's type has one, the chart part with its axes or pie, its
// field names, colours and data), every field by name.
#pragma once

#include "refhost/document/JsonReader.h"
#include "refhost/elements/ChartElement.h"

namespace refhost {

// Reads the "chart" object into the element's body; throws DocumentError naming the place.
void ReadChart(ObjectReader in, ChartElement& element);
Json WriteChart(ChartElement& element);

}  // namespace refhost
