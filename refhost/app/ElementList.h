// The --list output: one line per element in page order, tab-separated under a header:
//   index  key  kind  name  frame
// where kind is "12 title" (the code and its name) and frame is "xmin ymin xmax ymax" in
// millimetres. Text is UTF-8.
#pragma once

#include <string>

namespace refhost {
class Document;
}

namespace refhost::app {

std::string ElementList(const Document& document);

}  // namespace refhost::app
