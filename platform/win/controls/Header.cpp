/*
 * Answers header messages and paints titles from the parent list view's columns, holding no copy
 * of them. Each call looks the list up again through the parent window, and a missing list counts
 * as zero columns. Item positions are not stored either: they are summed from the column widths on
 * demand, so a width change needs only a repaint.
 */
#include "platform/win/controls/Header.h"

#include <cstring>

#include "platform/win/Encoding.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/ThemeLists.h"

namespace plat::controls {
namespace {

const bool g_registered = RegisterControlClass<Header>(kHeaderClass);

}  // namespace

LRESULT Header::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case HDM_GETITEMCOUNT:
            return count();
        case HDM_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lp);
            int index = static_cast<int>(wp);
            // This check also guards itemRect(), which uses list() without a null test: with no
            // list, count() is 0 and every index is refused.
            if (!r || index < 0 || index >= count()) return FALSE;
            *r = itemRect(index);
            return TRUE;
        }
        case HDM_GETITEMA:
            return getItem(static_cast<int>(wp), reinterpret_cast<HDITEMA*>(lp));
        default:
            return Control::handle(msg, wp, lp);
    }
}

ListView* Header::list() const {
    return ControlOf<ListView>(GetParent(hwnd()));
}

int Header::count() const {
    ListView* l = list();
    return l ? static_cast<int>(l->columns().size()) : 0;
}

RECT Header::itemRect(int index) const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    int x = 0;
    const auto& columns = list()->columns();
    // With widths 50, 80 and 60, item 2 starts at 130 and ends at 190.
    for (int i = 0; i < index; ++i)
        x += columns[static_cast<size_t>(i)].width;
    return RECT{x, 0, x + columns[static_cast<size_t>(index)].width, client.bottom};
}

LRESULT Header::getItem(int index, HDITEMA* item) const {
    if (!item || index < 0 || index >= count()) return FALSE;
    const ListView::Column& c = list()->columns()[static_cast<size_t>(index)];
    if (item->mask & HDI_WIDTH) item->cxy = c.width;
    if (item->mask & HDI_FORMAT) item->fmt = c.format;
    if ((item->mask & HDI_TEXT) && item->pszText && item->cchTextMax > 0) {
        // cchTextMax includes the terminator, so a 10-byte buffer takes at most 9 bytes of title.
        std::string_view cut = GbkCut(c.title, static_cast<size_t>(item->cchTextMax - 1));
        std::memcpy(item->pszText, cut.data(), cut.size());
        item->pszText[cut.size()] = 0;
    }
    return TRUE;
}

void Header::paint(HDC dc, const RECT& client) {
    theme::HeaderBackground(dc, client);
    ListView* l = list();
    if (!l) return;
    for (int i = 0; i < count(); ++i) {
        const ListView::Column& c = l->columns()[static_cast<size_t>(i)];
        theme::HeaderItem(dc, itemRect(i), c.title, c.format);
    }
}

}  // namespace plat::controls
