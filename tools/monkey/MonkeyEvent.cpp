/*
 * Gives one event two forms: ScriptLine writes it as a line of the script language, and Perform
 * carries it out at once through the driver. The two switches read the same fields of the event
 * and must agree kind by kind, or a written script would replay something other than what was
 * performed. What `first`, `second` and `text` mean depends on the kind.
 */
#include "tools/monkey/MonkeyEvent.h"

#include "platform/automation/Driver.h"
#include "platform/win/Encoding.h"

namespace monkey {
namespace {

// A quoted text of the script language: only " and \ are escaped.
std::string Quoted(const std::string& ansi) {
    std::string out = "\"";
    // Converting to UTF-8 comes before escaping. The second byte of a GBK character can equal a
    // backslash, and escaping raw GBK would split that character; in UTF-8 such a byte is always a
    // real backslash.
    for (char c : plat::AnsiToUtf8(ansi)) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string ScriptLine(const Event& e) {
    std::string id = std::to_string(e.id);
    switch (e.kind) {
        case Event::Kind::Tab:
            return "tab " + Quoted(e.text);
        case Event::Kind::Click:
            return "click " + id;
        case Event::Kind::ClickRow:
            return "click " + id + " " + std::to_string(e.first);
        case Event::Kind::DoubleClick:
            // A negative `first` means no row: id 1119 with 3 gives "dblclick 1119 3", with -1
            // just "dblclick 1119".
            return "dblclick " + id + (e.first >= 0 ? " " + std::to_string(e.first) : "");
        case Event::Kind::Hover:
            return "hover " + id;
        case Event::Kind::Focus:
            return "focus " + id;
        case Event::Kind::Caret:
            // A negative `second` leaves out the second position: 3 and -1 on id 1000 give "caret
            // 1000 3", 3 and 5 give "caret 1000 3 5".
            return "caret " + id + " " + std::to_string(e.first) +
                   (e.second >= 0 ? " " + std::to_string(e.second) : "");
        case Event::Kind::Type:
            return "type " + Quoted(e.text);
        case Event::Kind::TypeCell:
            return "type-cell " + id + " " + Quoted(e.text);
        case Event::Kind::Key:
            // Written without quotes or escaping, unlike the other texts, so it has to be a plain
            // key name.
            return "key " + e.text;
        case Event::Kind::Paste:
            return "paste " + id + " " + Quoted(e.text);
        case Event::Kind::Select:
            return "select " + id + " " + std::to_string(e.first);
        case Event::Kind::Scroll:
            return "scroll " + id + (e.first ? " up" : " down");
        case Event::Kind::Ok:
            return "ok";
        case Event::Kind::Cancel:
            return "cancel";
        case Event::Kind::Apply:
            return "apply";
        case Event::Kind::Wait:
            return "wait " + std::to_string(e.first);
    }
    // Reached only by a kind without a case above. A new kind needs a case both here and in
    // Perform, which would otherwise do nothing for it.
    return "";
}

void Perform(plat::Driver& d, const Event& e) {
    switch (e.kind) {
        case Event::Kind::Tab:
            return d.tab(e.text);
        case Event::Kind::Click:
            return d.click(e.id);  // a toolbar button's command when no control has the id
        case Event::Kind::ClickRow:
            return d.clickRow(e.id, e.first);
        case Event::Kind::DoubleClick:
            // Negative values go to the driver unchanged here and for the caret; only the script
            // form drops them.
            return d.doubleClick(e.id, e.first);
        case Event::Kind::Hover:
            return d.hoverToolButton(e.id);
        case Event::Kind::Focus:
            return d.focus(e.id);
        case Event::Kind::Caret:
            return d.caret(e.id, e.first, e.second);
        case Event::Kind::Type:
            return d.type(e.text);
        case Event::Kind::TypeCell:
            return d.typeInCell(e.id, e.text);
        case Event::Kind::Key:
            return d.key(e.text);
        case Event::Kind::Paste:
            return d.paste(e.id, e.text);
        case Event::Kind::Select:
            return d.select(e.id, e.first);
        case Event::Kind::Scroll:
            // Non-zero means up, matching the word ScriptLine writes.
            return d.scroll(e.id, e.first != 0);
        case Event::Kind::Ok:
            return d.ok();
        case Event::Kind::Cancel:
            return d.cancel();
        case Event::Kind::Apply:
            return d.apply();
        case Event::Kind::Wait:
            // `first` must not be negative: the cast would turn -1 into 4294967295.
            return d.wait(static_cast<DWORD>(e.first));
    }
}

}  // namespace monkey
