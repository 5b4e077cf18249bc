// Script steps for list views, toolbars and tooltips: hovering, typing into a cell's editor, and
// checks of rows, cells, the selected row and the tooltip shown.
#include "platform/automation/Script.h"
#include "platform/automation/ScriptSupport.h"

namespace plat {
using namespace script;

// Each outer lambda runs while a line is being checked, so bad arguments throw there; the inner
// one it returns acts or checks at run time. They capture the Driver through `d` and not `this`,
// so the steps hold nothing of the Script.
void Script::addListSteps() {
    Driver& d = driver_;
    addAction("hover", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 2, "hover ID [ROW]");
        // -1 stands for "no row given"; it cannot clash with a written row, which must be at least
        // 0.
        int row = a.size() > 1 ? a.number(1, 0, 1 << 30) : -1;
        return [&d, c = a.control(0), row] {
            // A toolbar button is named by its command, as for click.
            if (c.byId() && row < 0 && !d.findAny(c)) return d.hoverToolButton(c.id());
            d.hover(c, row);
        };
    });
    addAction("type-cell", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(2, 2, "type-cell ID \"text\"");
        return [&d, c = a.control(0), t = a.text(1)] { d.typeInCell(c, t); };
    });
    expectations_["rows"] = [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(2, 2, "expect rows ID N");
        return [&d, c = a.control(0), want = a.number(1, 0, 1 << 30)] {
            int got = d.rowCount(c);
            if (got != want) Found(std::to_string(got) + " rows");
        };
    };
    expectations_["cell"] = [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(4, 4, "expect cell ID ROW COLUMN \"text\"");
        // All three conversions happen in the capture list, at load time, so a row of -1 or a
        // column of 256 fails the load and not the run.
        return [&d, c = a.control(0), row = a.number(1, 0, 1 << 30), column = a.number(2, 0, 255),
                want = a.text(3)] {
            // Both sides are ANSI here; only the failure message is turned into UTF-8.
            std::string got = d.cellText(c, row, column);
            if (got != want) Found(Q(got));
        };
    };
    expectations_["selected"] = [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(2, 2, "expect selected ID ROW (-1: none)");
        // The lower bound is -1, not 0 as for other rows, so that a script can ask for no
        // selection.
        return [&d, c = a.control(0), want = a.number(1, -1, 1 << 30)] {
            int got = d.selectedRow(c);
            if (got != want)
                Found(got < 0 ? std::string("no row selected") : "row " + std::to_string(got) + " selected");
        };
    };
    expectations_["tooltip"] = [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 1, "expect tooltip \"text\"");
        return [&d, want = a.text(0)] {
            std::optional<std::string> got = d.tooltipText();
            // Found throws, so the line below is reached only with a tooltip to read.
            if (!got) Found("no tooltip shown");
            if (*got != want) Found("the tooltip " + Q(*got));
        };
    };
    expectations_["no-tooltip"] = [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(0, 0, "expect no-tooltip");
        return [&d] {
            // A tooltip with empty text still counts as shown and fails the check.
            if (std::optional<std::string> got = d.tooltipText()) Found("the tooltip " + Q(*got));
        };
    };
}

}  // namespace plat
