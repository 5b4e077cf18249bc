// The GBK cut and the text conversions: a cut never splits a two-byte character and never passes
// its limit, a fixed field always ends in a terminator and zeros, the character counts and offsets
// agree, and every conversion to UTF-8 gives valid UTF-8.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/win/Encoding.h"
#include "refhost/records/GbkText.h"

namespace {

bool IsValidUtf8(std::string_view s) {
    std::u16string wide = plat::Utf8ToUtf16(s);
    return plat::Utf16ToUtf8(wide) == s;
}

// The character boundaries of `text`, walked from the start: 0, ..., text.size().
std::vector<size_t> Boundaries(std::string_view text) {
    std::vector<size_t> out{0};
    for (size_t i = 0; i < text.size();)
        out.push_back(i += plat::GbkCharLength(text, i));
    return out;
}

void CheckCut(std::string_view text, size_t limit, const std::vector<size_t>& boundaries) {
    std::string_view cut = plat::GbkCut(text, limit);
    if (cut.data() != text.data() || cut.size() > limit || cut.size() > text.size())
        fuzz::Fail("a cut that is not a prefix within the limit");
    // The last boundary within the limit, less a lead byte left alone at the end.
    size_t longest = 0, before = 0;
    for (size_t i = 1; i < boundaries.size() && boundaries[i] <= limit; ++i) {
        before = boundaries[i - 1];
        longest = boundaries[i];
    }
    auto last = static_cast<unsigned char>(longest ? text[before] : 0);
    if (longest - before == 1 && last >= 0x81 && last <= 0xFE) longest = before;
    if (cut.size() != longest) fuzz::Fail("a cut that splits a character or drops a whole one");

    std::vector<char> field(limit + 1, 'x');
    plat::CopyToField(field.data(), field.size(), text);
    if (std::string_view(field.data(), cut.size()) != cut)
        fuzz::Fail("a field that does not begin with the cut text");
    for (size_t i = cut.size(); i < field.size(); ++i)
        if (field[i] != '\0') fuzz::Fail("a field not filled with zeros behind its text");
}

// Each offset lookup walks the text, so a check of every character would take quadratic time
// (seconds for 4 kB under the sanitizers): every character near either end is checked, and a
// bounded number spread over the middle.
bool Sampled(size_t c, size_t count) {
    constexpr size_t kEnds = 16, kMiddle = 64;
    return c < kEnds || c + kEnds > count || c % std::max<size_t>(1, count / kMiddle) == 0;
}

void CheckCounts(std::string_view text, const std::vector<size_t>& boundaries) {
    size_t count = plat::GbkCharCount(text);
    if (count + 1 != boundaries.size()) fuzz::Fail("a character count that is not the boundaries'");
    for (size_t c = 0; c <= count; ++c) {
        if (!Sampled(c, count)) continue;
        if (plat::GbkByteOffsetOfChar(text, c) != boundaries[c])
            fuzz::Fail("a character offset that is no boundary");
        if (plat::GbkCharIndexOfByte(text, boundaries[c]) != c)
            fuzz::Fail("a boundary that maps to another character");
    }
    if (plat::GbkByteOffsetOfChar(text, count + 7) != text.size())
        fuzz::Fail("an offset past the end not clamped");
}

void CheckConversions(std::string_view text) {
    if (!IsValidUtf8(plat::AnsiToUtf8(text))) fuzz::Fail("GBK to UTF-8 gave invalid UTF-8");
    std::string gbk;
    if (refhost::Utf8ToGbk(text, &gbk)) {
        if (!IsValidUtf8(text)) fuzz::Fail("invalid UTF-8 converted as if valid");
        if (plat::AnsiToUtf8(gbk) != text) fuzz::Fail("UTF-8 to GBK and back changed the text");
    }
    std::string ansi = plat::Utf8ToAnsi(text);
    std::u16string wide = plat::AnsiToUtf16(ansi);
    (void)plat::Utf16ToAnsi(wide);
    int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (needed < 0) fuzz::Fail("a negative size from MultiByteToWideChar");
    std::u16string out(static_cast<size_t>(needed), u'\0');
    if (needed > 0 && MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                          reinterpret_cast<WCHAR*>(out.data()), needed) != needed)
        fuzz::Fail("MultiByteToWideChar wrote another size than it asked for");
}

}  // namespace

// Input: a limit byte, then the text (at most 4 kB: the texts of controls and records are short).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4097) return 0;
    fuzz::FuzzInput in(data, size);
    size_t limit = in.take<uint8_t>();
    std::string_view text = in.rest();
    std::vector<size_t> boundaries = Boundaries(text);
    CheckCut(text, limit, boundaries);
    CheckCounts(text, boundaries);
    CheckConversions(text);
    return 0;
}
