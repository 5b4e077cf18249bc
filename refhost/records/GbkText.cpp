/*
 * Converts UTF-8 to GBK by way of UTF-16, and reads fixed-size text fields up to their NUL.
 */
#include "refhost/records/GbkText.h"

#include <cstring>

#include "platform/win/Encoding.h"

namespace refhost {

bool Utf8ToGbk(std::string_view utf8, std::string* gbk) {
    gbk->clear();
    if (utf8.empty()) return true;
    bool badUtf8 = false;
    std::u16string wide = plat::Utf8ToUtf16(utf8);
    // A round trip tells invalid UTF-8 (replaced by '?') from a real question mark.
    badUtf8 = plat::Utf16ToUtf8(wide) != utf8;
    if (badUtf8) return false;
    BOOL usedDefault = FALSE;
    // Without an output buffer the call just returns the byte count needed. Empty text has already
    // returned, because a zero length makes this call fail.
    int n = WideCharToMultiByte(CP_GBK, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                nullptr);
    if (n <= 0) return false;
    gbk->resize(static_cast<size_t>(n));
    WideCharToMultiByte(CP_GBK, 0, wide.data(), static_cast<int>(wide.size()), gbk->data(), n, nullptr,
                        &usedDefault);
    return !usedDefault;
}

std::string_view FieldText(const char* field, size_t size) {
    // A field without a NUL yields all `size` bytes.
    return {field, strnlen(field, size)};
}

}  // namespace refhost
