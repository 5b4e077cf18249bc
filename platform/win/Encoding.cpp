// Text conversions through iconv, and the byte rules of GBK text (lead/trail pairs).
#include "platform/win/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

namespace {

constexpr const char* kGbk = "GBK";
constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kUtf16 = "UTF-16LE";

bool IsGbkLead(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}
// Trail bytes overlap ASCII: 0x41 is 'A' alone but may also be the second half of a character. A
// byte's role is therefore known only by walking from a character boundary.
bool IsGbkTrail(unsigned char b) {
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

// iconv descriptors are costly to open and carry state, so each thread keeps one per direction.
class Descriptors {
public:
    // Runs when the owning thread ends, because the object is thread_local; entries whose open
    // failed hold Bad() and must not be closed.
    ~Descriptors() {
        for (auto& [key, cd] : open_)
            if (cd != Bad()) iconv_close(cd);
    }
    iconv_t get(const char* to, const char* from) {
        // Bad() is a placeholder until iconv_open runs. A failed open stays in the map, so this
        // thread does not try that direction again.
        auto [it, inserted] = open_.try_emplace({to, from}, Bad());
        if (inserted) it->second = iconv_open(to, from);
        if (it->second != Bad()) iconv(it->second, nullptr, nullptr, nullptr, nullptr);  // initial state
        return it->second;
    }
    static iconv_t Bad() { return reinterpret_cast<iconv_t>(-1); }

private:
    // Keys compare by address, not by spelling, so callers must pass kGbk, kUtf8 or kUtf16
    // themselves; an equal string elsewhere would open another descriptor.
    std::map<std::pair<const char*, const char*>, iconv_t> open_;
};

iconv_t Descriptor(const char* to, const char* from) {
    thread_local Descriptors descriptors;
    return descriptors.get(to, from);
}

// Bytes of the input unit that could not be converted, so the conversion can skip it whole.
size_t BadUnitLength(const char* from, const unsigned char* p, size_t left) {
    // Charsets are told apart by pointer here too. Bytes 3D D8 00 DE read as 0xD83D and 0xDE00, a
    // surrogate pair, and are skipped as 4 bytes.
    if (from == kUtf16) {
        if (left >= 4) {
            unsigned hi = p[0] | (p[1] << 8), lo = p[2] | (p[3] << 8);
            if (hi >= 0xD800 && hi < 0xDC00 && lo >= 0xDC00 && lo < 0xE000) return 4;
        }
        // A lone surrogate or other bad unit is 2 bytes; an odd byte at the end is 1.
        return left >= 2 ? 2 : left;
    }
    if (from == kUtf8) {
        // The lead byte gives the expected length, and the whole sequence is skipped only if its
        // continuation bytes are all there. For E4 BD 41 it wants 3 but stops at 2, so it returns
        // 1: E4 and BD are each replaced and the 'A' survives.
        size_t want = p[0] >= 0xF0 ? 4 : p[0] >= 0xE0 ? 3 : p[0] >= 0xC0 ? 2 : 1;
        size_t n = 1;
        while (n < want && n < left && (p[n] & 0xC0) == 0x80)
            ++n;
        return n == want ? n : 1;
    }
    // A well-formed pair with no mapping gives one replacement; a stray byte is skipped alone, so
    // the byte after it is still converted.
    return (left >= 2 && IsGbkLead(p[0]) && IsGbkTrail(p[1])) ? 2 : 1;
}

// Converts `in`; every input unit that cannot be converted becomes `replacement`. Sets *replaced
// when that happened.
std::string Convert(const char* to, const char* from, std::string_view in, std::string_view replacement,
                    bool* replaced = nullptr) {
    std::string out;
    iconv_t cd = Descriptor(to, from);
    if (cd == Descriptors::Bad()) return out;
    // A first guess at the size; E2BIG below doubles it when it falls short.
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t used = 0;
    while (srcLeft > 0) {
        // Recomputed on each pass, because a resize may have moved the buffer.
        char* dst = out.data() + used;
        size_t dstLeft = out.size() - used;
        // iconv advances the pointers and counts even when it fails, so output written before the
        // error is kept and src stands at the unit that stopped it.
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        used = out.size() - dstLeft;
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ (bad or unmappable input) or EINVAL (truncated at the end): replace one unit.
        size_t skip = BadUnitLength(from, reinterpret_cast<unsigned char*>(src), srcLeft);
        // The skip is at least 1 while input remains, so the loop always ends.
        src += skip;
        srcLeft -= skip;
        if (out.size() - used < replacement.size()) out.resize(out.size() * 2 + replacement.size());
        // The replacement is copied raw and must already be in the target encoding.
        std::memcpy(out.data() + used, replacement.data(), replacement.size());
        used += replacement.size();
        // Only ever set to true; the caller initializes it to false.
        if (replaced) *replaced = true;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
}

// Returns the shared constants, which the pointer comparisons above rely on. A null result for
// other code pages makes both API functions return 0.
const char* CharsetOf(UINT codePage) {
    switch (codePage) {
        case CP_ACP:
        case CP_GBK:
            return kGbk;
        case CP_UTF8:
            return kUtf8;
        default:
            return nullptr;
    }
}

// Views the units in place without copying; this matches UTF-16LE only on a little-endian machine.
std::string_view Bytes(const char16_t* text, size_t units) {
    return {reinterpret_cast<const char*>(text), units * sizeof(char16_t)};
}

std::u16string ToU16(const std::string& bytes) {
    std::u16string out(bytes.size() / 2, u'\0');
    std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
}

// The explicit length keeps the zero byte: 3F 00 is '?' in UTF-16LE.
constexpr std::string_view kQuestion16{"?\0", 2};

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD, const char* text, int length, WCHAR* out, int outSize) {
    const char* charset = CharsetOf(codePage);
    if (!charset || !text || length == 0 || length < -1 || outSize < 0) return 0;
    bool terminated = length == -1;
    size_t n = terminated ? std::strlen(text) : static_cast<size_t>(length);
    std::u16string wide = ToU16(Convert(kUtf16, charset, {text, n}, kQuestion16));
    // With length -1 the terminator counts too: one two-byte character followed by "A" needs 3
    // units.
    if (terminated) wide.push_back(u'\0');
    int needed = static_cast<int>(wide.size());
    if (!out || outSize == 0) return needed;
    // A buffer that is too small is left untouched, with no partial result.
    if (outSize < needed) return 0;
    std::memcpy(out, wide.data(), wide.size() * sizeof(WCHAR));
    return needed;
}

int WideCharToMultiByte(UINT codePage, DWORD, const WCHAR* text, int length, char* out, int outSize,
                        const char* defaultChar, BOOL* usedDefault) {
    const char* charset = CharsetOf(codePage);
    if (!charset || !text || length == 0 || length < -1 || outSize < 0) return 0;
    bool terminated = length == -1;
    size_t n = terminated ? std::char_traits<char16_t>::length(text) : static_cast<size_t>(length);
    std::string replacement = "?";
    // Custom replacements apply to GBK output only and are capped at 2 bytes, the longest GBK
    // character.
    if (defaultChar && charset == kGbk) replacement.assign(defaultChar, strnlen(defaultChar, 2));
    bool replaced = false;
    std::string bytes = Convert(charset, kUtf16, Bytes(text, n), replacement, &replaced);
    // Also written on a size query, but not when the arguments are rejected above.
    if (usedDefault) *usedDefault = replaced ? TRUE : FALSE;
    if (terminated) bytes.push_back('\0');
    int needed = static_cast<int>(bytes.size());
    if (!out || outSize == 0) return needed;
    if (outSize < needed) return 0;
    std::memcpy(out, bytes.data(), bytes.size());
    return needed;
}

UINT GetACP() {
    return CP_GBK;
}

BOOL IsDBCSLeadByte(BYTE b) {
    return IsGbkLead(b) ? TRUE : FALSE;
}

namespace plat {

std::string AnsiToUtf8(std::string_view ansi) {
    return Convert(kUtf8, kGbk, ansi, "?");
}
std::string Utf8ToAnsi(std::string_view utf8) {
    return Convert(kGbk, kUtf8, utf8, "?");
}
std::u16string AnsiToUtf16(std::string_view ansi) {
    return ToU16(Convert(kUtf16, kGbk, ansi, kQuestion16));
}
std::string Utf16ToAnsi(std::u16string_view utf16) {
    return Convert(kGbk, kUtf16, Bytes(utf16.data(), utf16.size()), "?");
}
std::string Utf16ToUtf8(std::u16string_view utf16) {
    return Convert(kUtf8, kUtf16, Bytes(utf16.data(), utf16.size()), "?");
}
std::u16string Utf8ToUtf16(std::string_view utf8) {
    return ToU16(Convert(kUtf16, kUtf8, utf8, kQuestion16));
}

bool IsGbkLeadAt(std::string_view text, size_t i) {
    // The last byte of the text never qualifies, as it has no trail. The answer is meaningful only
    // when i is a character boundary.
    return i + 1 < text.size() && IsGbkLead(static_cast<unsigned char>(text[i])) &&
           IsGbkTrail(static_cast<unsigned char>(text[i + 1]));
}

size_t GbkCharLength(std::string_view text, size_t i) {
    return IsGbkLeadAt(text, i) ? 2 : 1;
}

std::string_view GbkCut(std::string_view text, size_t maxBytes) {
    size_t end = 0, last = 0;
    while (end < text.size()) {
        size_t len = GbkCharLength(text, end);
        if (end + len > maxBytes) break;
        // Remembers where the last kept character starts, for the check after the loop. With bytes
        // C4 E3 41, a limit of 1 keeps nothing and a limit of 2 keeps the pair.
        last = end;
        end += len;
    }
    // A lead byte without its trail is half a character: never keep it as the last byte.
    if (end > 0 && end - last == 1 && IsGbkLead(static_cast<unsigned char>(text[last]))) end = last;
    return text.substr(0, end);
}

void CopyToField(char* field, size_t fieldSize, std::string_view text) {
    if (!field || fieldSize == 0) return;
    // One byte is reserved, so the memset below writes at least one terminator. Four bytes C4 E3
    // BA C3 in a 4-byte field leave room for 3, are cut to 2, and two zeros follow.
    std::string_view cut = GbkCut(text, fieldSize - 1);
    if (!cut.empty()) std::memcpy(field, cut.data(), cut.size());  // an empty view may hold no pointer
    std::memset(field + cut.size(), 0, fieldSize - cut.size());
}

size_t GbkCharCount(std::string_view text) {
    size_t count = 0;
    // A stray lead byte counts as a character of its own, in step with the two index functions
    // below.
    for (size_t i = 0; i < text.size(); i += GbkCharLength(text, i))
        ++count;
    return count;
}

size_t GbkByteOffsetOfChar(std::string_view text, size_t charIndex) {
    size_t i = 0;
    for (size_t c = 0; c < charIndex && i < text.size(); ++c)
        i += GbkCharLength(text, i);
    return i;
}

size_t GbkCharIndexOfByte(std::string_view text, size_t byteOffset) {
    size_t index = 0;
    for (size_t i = 0; i < text.size(); ++index) {
        size_t len = GbkCharLength(text, i);
        // An offset inside a character gives that character's index: in C4 E3 41, offsets 0 and 1
        // give 0 and offset 2 gives 1. Offsets at or past the end give the character count.
        if (byteOffset < i + len) return index;
        i += len;
    }
    return index;
}

}  // namespace plat
