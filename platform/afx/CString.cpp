/*
 * Implements the string operations on a std::string of GBK bytes. Searching, cutting and trimming
 * work on single bytes, while changing case and splitting at a separator step over whole two-byte
 * characters. Out-of-range positions and counts are clamped or reported as not found rather than
 * thrown. Resource strings come from the module that AfxGetResourceHandle returns.
 */
#include "platform/afx/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/afx/ModuleState.h"
#include "platform/win/DialogTemplate.h"
#include "platform/win/Encoding.h"
#include "platform/win/WinApi.h"

namespace {

// Formats into a small buffer first and allocates only when the result does not fit. A null format
// or a formatting error gives an empty string.
std::string VFormat(const char* format, va_list args) {
    if (!format) return {};
    va_list copy;
    // The first pass uses up its argument list, so it works on a copy and leaves args for the
    // second.
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return {};
    // n leaves out the terminator: 255 bytes still fit, while 256 need the second pass.
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

bool IsBlank(char c) {
    // isspace is undefined for negative values, which GBK bytes would be where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The result is complete before s_ changes, so an argument may point into this string's own
    // text.
    s_ = VFormat(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    s_ += VFormat(format, args);
    va_end(args);
}

BOOL CString::LoadString(UINT id) {
    const auto& strings = plat::Resources(AfxGetResourceHandle()).strings;
    auto it = strings.find(static_cast<int>(id));
    if (it == strings.end()) {
        // An unknown id also clears the old text.
        s_.clear();
        return FALSE;
    }
    s_ = it->second;
    return TRUE;
}

int CString::CompareNoCase(const char* s) const {
    const char* a = s_.c_str();
    const char* b = s ? s : "";
    for (;; ++a, ++b) {
        int ca = std::tolower(static_cast<unsigned char>(*a));
        int cb = std::tolower(static_cast<unsigned char>(*b));
        // Stops at the first difference or when both strings end together. Bytes compare as
        // unsigned, so GBK lead bytes sort after ASCII.
        if (ca != cb || !ca) return ca < cb ? -1 : ca > cb ? 1 : 0;
    }
}

CString CString::Left(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(s_.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(s_.substr(s_.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    // For a text of 5 bytes, Mid(3, 10) is cut to the 2 bytes that remain.
    count = std::clamp(count, 0, GetLength() - first);
    return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Find(char ch, int start) const {
    // A start equal to the length is allowed and searches an empty rest.
    if (start < 0 || start > GetLength()) return -1;
    size_t at = s_.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const {
    if (!sub || start < 0 || start > GetLength()) return -1;
    size_t at = s_.find(sub, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    size_t at = s_.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(const char* from, const char* to) {
    if (!from || !*from) return 0;
    std::string with = to ? to : "";
    size_t len = std::strlen(from);
    int count = 0;
    // The search resumes after the inserted text, so replacing "a" with "aa" ends: "aba" becomes
    // "aabaa" and the count is 2.
    for (size_t at = s_.find(from); at != std::string::npos; at = s_.find(from, at + with.size())) {
        s_.replace(at, len, with);
        ++count;
    }
    return count;
}

int CString::Insert(int index, const char* s) {
    index = std::clamp(index, 0, GetLength());
    if (s) s_.insert(static_cast<size_t>(index), s);
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index >= 0 && index < GetLength() && count > 0)
        s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < s_.size() && IsBlank(s_[i]))
        ++i;
    s_.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    while (!s_.empty() && IsBlank(s_.back()))
        s_.pop_back();
    return *this;
}

CString& CString::Trim() {
    // Trimming the end first leaves fewer bytes to shift when the front is erased.
    return TrimRight().TrimLeft();
}

// Only ASCII letters change case: the bytes of a GBK character are left alone, since a trail byte
// can fall in the ASCII letter range.
CString& CString::MakeUpper() {
    for (size_t i = 0; i < s_.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s_[i]);
        // A lead byte with a byte after it is skipped as a pair: 0x81 0x61 stays as it is, though
        // 0x61 alone is the letter "a".
        if (c >= 0x81 && c <= 0xFE && i + 1 < s_.size()) {
            ++i;
            continue;
        }
        s_[i] = static_cast<char>(std::toupper(c));
    }
    return *this;
}

CString& CString::MakeLower() {
    for (size_t i = 0; i < s_.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s_[i]);
        if (c >= 0x81 && c <= 0xFE && i + 1 < s_.size()) {
            ++i;
            continue;
        }
        s_[i] = static_cast<char>(std::tolower(c));
    }
    return *this;
}

char* CString::GetBuffer(int minLength) {
    // The added bytes are zeros, so ReleaseBuffer(-1) can find where the written text ends. Until
    // then GetLength counts them too.
    if (minLength > GetLength()) s_.resize(static_cast<size_t>(minLength));
    return s_.data();
}

char* CString::GetBufferSetLength(int length) {
    s_.resize(static_cast<size_t>(std::max(0, length)));
    return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) newLength = static_cast<int>(std::strlen(s_.c_str()));
    // Can shorten the text but not extend it beyond the buffer's length.
    s_.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

int AfxLoadString(UINT id, LPSTR buffer, UINT size) {
    return LoadStringA(AfxGetResourceHandle(), id, buffer, static_cast<int>(size));
}

BOOL AfxExtractSubString(CString& part, LPCSTR fullText, int index, char separator) {
    part.Empty();
    if (!fullText || index < 0) return FALSE;
    std::string_view text(fullText);
    // Walks by character: a GBK trail byte may have the separator's value.
    size_t start = 0;
    int found = 0;
    // i runs up to the end of the text itself, which closes the last part as a separator would.
    // For "a\nb" and index 1, the break at 1 sets start to 2 and the end at 3 yields "b". An empty
    // text has one empty part.
    for (size_t i = 0; i <= text.size();) {
        if (i == text.size() || text[i] == separator) {
            if (found == index) {
                part = CString(text.substr(start, i - start));
                return TRUE;
            }
            ++found;
            start = ++i;
            continue;
        }
        i += plat::GbkCharLength(text, i);
    }
    return FALSE;
}
