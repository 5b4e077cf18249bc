// Text encodings. The process ANSI code page is 936 (GBK); narrow strings everywhere in the
// platform, the pages and the host are ANSI. Every conversion goes through these functions (iconv).
#pragma once

#include <string>
#include <string_view>

#include "platform/win/WinTypes.h"

enum : UINT { CP_ACP = 0, CP_GBK = 936, CP_UTF8 = 65001 };

// UTF-16 <-> multibyte in the desktop API's shape: with a null output or zero size they return the
// size needed (in units of the output, terminator included when length is -1); 0 on failure.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, WCHAR* out, int outSize);
int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* text, int length, char* out, int outSize,
                        const char* defaultChar, BOOL* usedDefault);
UINT GetACP();
BOOL IsDBCSLeadByte(BYTE b);

namespace plat {

// Conversions that never fail: bytes that cannot be converted become '?'.
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);
std::u16string AnsiToUtf16(std::string_view ansi);
std::string Utf16ToAnsi(std::u16string_view utf16);
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u16string Utf8ToUtf16(std::string_view utf8);

// True when byte i of `text` starts a two-byte GBK character (a lead byte followed by a trail).
bool IsGbkLeadAt(std::string_view text, size_t i);
// Length in bytes of the character that starts at byte i (1 or 2).
size_t GbkCharLength(std::string_view text, size_t i);
// The longest prefix of at most maxBytes bytes that does not split a GBK character.
std::string_view GbkCut(std::string_view text, size_t maxBytes);
// Copies `text` into a fixed field of `fieldSize` bytes (terminator included), cut by GbkCut and
// zero-filled behind.
void CopyToField(char* field, size_t fieldSize, std::string_view text);
// Byte offsets of the character boundaries: 0, ..., text.size().
size_t GbkCharCount(std::string_view text);
size_t GbkByteOffsetOfChar(std::string_view text, size_t charIndex);  // clamps to the end
size_t GbkCharIndexOfByte(std::string_view text, size_t byteOffset);

}  // namespace plat
