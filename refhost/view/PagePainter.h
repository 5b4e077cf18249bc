// The layout page on a drawing target: the paper, then every element inside its frame, each with
// its frame's background beneath and its border above. Wallpapers are the page's backdrop: they
// are drawn first, then the other elements in page order, so a later element covers an earlier
// one. The page view draws with it, and so does the export.
#pragma once

#include <filesystem>

#include "refhost/model/Document.h"
#include "refhost/view/PageMapping.h"
#include "refhost/view/PicturePainter.h"

namespace refhost::view {

class PagePainter {
public:
    // Picture files named relative to the document are looked for in `documentFolder`.
    explicit PagePainter(Document& document, std::filesystem::path documentFolder = {});

    // The paper and its elements.
    void paint(HDC dc, const PageMapping& mapping);
    // The page as the view shows it in `client`: on a desk, with a shadow. Each pixel is filled
    // once: the desk only around the paper and its shadow.
    void paintOnDesk(HDC dc, const RECT& client, const PageMapping& mapping);
    void paintElement(HDC dc, const PageMapping& mapping, const LayoutFrame& frame);

private:
    void paintBody(HDC dc, const PageMapping& mapping, const LayoutFrame& frame, Element& element);

    Document& document_;
    PicturePainter pictures_;
};

}  // namespace refhost::view
