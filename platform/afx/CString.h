// A byte string of the process code page (GBK), with the operations pages use. Texts are never
// converted: a Chinese character is two bytes, lengths and positions count bytes.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/win/WinTypes.h"

class CString {
public:
    CString() = default;
    CString(const char* s) : s_(s ? s : "") {}  // NOLINT: a literal reads as a string
    CString(const char* s, int length) : s_(s ? s : "", s ? static_cast<size_t>(std::max(0, length)) : 0) {}
    CString(std::string s) : s_(std::move(s)) {}  // NOLINT
    CString(std::string_view s) : s_(s) {}        // NOLINT
    explicit CString(char ch, int repeat = 1) : s_(static_cast<size_t>(std::max(0, repeat)), ch) {}

    int GetLength() const { return static_cast<int>(s_.size()); }
    BOOL IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }
    char GetAt(int i) const { return s_.at(static_cast<size_t>(i)); }
    char operator[](int i) const { return GetAt(i); }
    void SetAt(int i, char ch) { s_.at(static_cast<size_t>(i)) = ch; }

    // printf-style; a CString argument is passed as (LPCSTR)s.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    BOOL LoadString(UINT id);  // from the string table of the current resource module

    CString& operator=(const char* s) {
        s_ = s ? s : "";
        return *this;
    }
    CString& operator=(char ch) {
        s_.assign(1, ch);
        return *this;
    }
    CString& operator+=(const CString& s) {
        s_ += s.s_;
        return *this;
    }
    CString& operator+=(const char* s) {
        if (s) s_ += s;
        return *this;
    }
    CString& operator+=(char ch) {
        s_ += ch;
        return *this;
    }

    int Compare(const char* s) const { return s_.compare(s ? s : ""); }
    int CompareNoCase(const char* s) const;  // ASCII letters only; GBK bytes compare as they are

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int Replace(const char* from, const char* to);
    int Insert(int index, const char* s);
    int Delete(int index, int count = 1);
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim();
    CString& MakeUpper();
    CString& MakeLower();

    // Direct access to the bytes: write at most minLength bytes (plus the terminator), then
    // ReleaseBuffer to fix the length (-1: up to the first zero byte).
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    operator const char*() const { return s_.c_str(); }  // NOLINT: passes as LPCSTR
    const char* GetString() const { return s_.c_str(); }
    const std::string& str() const { return s_; }

private:
    std::string s_;
};

inline bool operator==(const CString& a, const CString& b) {
    return a.str() == b.str();
}
inline bool operator==(const CString& a, const char* b) {
    return a.Compare(b) == 0;
}
inline bool operator==(const char* a, const CString& b) {
    return b.Compare(a) == 0;
}
inline bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}
inline bool operator!=(const CString& a, const char* b) {
    return !(a == b);
}
inline bool operator!=(const char* a, const CString& b) {
    return !(b == a);
}
inline bool operator<(const CString& a, const CString& b) {
    return a.str() < b.str();
}
inline bool operator>(const CString& a, const CString& b) {
    return b < a;
}
inline bool operator<=(const CString& a, const CString& b) {
    return !(b < a);
}
inline bool operator>=(const CString& a, const CString& b) {
    return !(a < b);
}

inline CString operator+(const CString& a, const CString& b) {
    return CString(a.str() + b.str());
}
inline CString operator+(const CString& a, const char* b) {
    return CString(a.str() + (b ? b : ""));
}
inline CString operator+(const char* a, const CString& b) {
    return CString((a ? a : "") + b.str());
}
inline CString operator+(const CString& a, char b) {
    return CString(a.str() + b);
}
inline CString operator+(char a, const CString& b) {
    return CString(a + b.str());
}

// String-table helpers: string `id` of the current resource module copied into `buffer` (at most
// size - 1 bytes, never half a GBK character), returning the bytes copied (0 when there is none);
// and part `index` of a text split at `separator` (a command's string is "prompt\ntip"), FALSE when
// the text has fewer parts.
int AfxLoadString(UINT id, LPSTR buffer, UINT size = 256);
BOOL AfxExtractSubString(CString& part, LPCSTR fullText, int index, char separator = '\n');
