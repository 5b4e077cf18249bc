// Text between the UTF-8 of documents, logs and scripts and the GBK of the host's records.
#pragma once

#include <string>
#include <string_view>

namespace refhost {

// Converts UTF-8 to GBK; false (and *gbk unspecified) when the text has characters GBK cannot
// hold or is not valid UTF-8.
bool Utf8ToGbk(std::string_view utf8, std::string* gbk);
// The text of a NUL-terminated fixed field of `size` bytes (never reads past it).
std::string_view FieldText(const char* field, size_t size);

}  // namespace refhost
