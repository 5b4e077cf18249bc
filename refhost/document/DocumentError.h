// A refused layout document: the message names the place, e.g.
// "elements[3].frame.rect: xmin 12 > xmax 5".
#pragma once

#include <stdexcept>
#include <string>

namespace refhost {

class DocumentError : public std::runtime_error {
public:
    DocumentError(const std::string& path, const std::string& message)
        : std::runtime_error(path.empty() ? message : path + ": " + message) {}
};

}  // namespace refhost
