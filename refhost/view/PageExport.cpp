/*
 * Renders the page into an in-memory image and writes that image out as PNG, or as the single
 * picture on a PDF or SVG page. ExportPage checks the format and the resolution, then chooses
 * WritePng or WriteVector. Both size the image with PixelSize before allocating it, and both draw
 * through Paint, so the formats differ in resolution and container but not in content. Failures
 * return false with a reason in the error string.
 */
#include "refhost/view/PageExport.h"

#include <unistd.h>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "platform/gdi/DeviceContext.h"
#include "refhost/view/PagePainter.h"

namespace refhost::view {

namespace {

namespace fs = std::filesystem;

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;
constexpr long long kMaxPixels = 256LL * 1024 * 1024;  // a quarter of a gigapixel is a gigabyte

// The page in whole target units at `dotsPerInch`; false when it has no area or is too large.
bool PixelSize(const D_RECT& page, double dotsPerInch, int* width, int* height, std::string* error) {
    // Millimetres to inches to pixels, rounded to whole ones: 210 by 297 mm at 300 dpi gives 2480
    // by 3508.
    double w = std::round((page.xmax - page.xmin) / kMmPerInch * dotsPerInch);
    double h = std::round((page.ymax - page.ymin) / kMmPerInch * dotsPerInch);
    // Negated so that a NaN size fails here too, before the conversion to int.
    if (!(w >= 1 && h >= 1)) {
        *error = "the page has no area";
        return false;
    }
    // Cairo images take at most 32767 pixels a side, and the product is limited separately because
    // two permitted sides can still need too much memory. It is computed in double, where it
    // cannot overflow as an int would. A page 841 mm wide at 1200 dpi needs 39732 pixels and is
    // refused.
    if (w > 32767 || h > 32767 || w * h > static_cast<double>(kMaxPixels)) {
        *error = "the page is too large at " + std::to_string(static_cast<int>(dotsPerInch)) + " dpi (" +
                 std::to_string(static_cast<long long>(w)) + " x " +
                 std::to_string(static_cast<long long>(h)) + " pixels)";
        return false;
    }
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

// The device context lives just for this call, while the surface is shared with the caller, who
// writes it out afterwards. The mapping wants pixels per millimetre, so 300 dpi becomes about
// 11.81.
void Paint(Document& document, const fs::path& folder, std::shared_ptr<plat::Surface> surface, double dpi) {
    HDC dc = plat::CreateSurfaceDC(surface, POINT{}, RECT{0, 0, surface->width(), surface->height()},
                                   plat::ActiveRecorder(), "export");
    PagePainter painter(document, folder);
    painter.paint(dc, PageMapping::Whole(document.pageRect(), dpi / kMmPerInch));
    plat::DestroySurfaceDC(dc);
}

// The name stays in the target's folder, so the later rename does not cross file systems. The
// process id and the counter tell apart exports from different processes and successive ones in
// the same process.
std::string TemporaryName(const fs::path& file) {
    static unsigned counter = 0;
    return file.string() + ".part." + std::to_string(getpid()) + "." + std::to_string(++counter);
}

bool WritePng(Document& document, const fs::path& folder, const fs::path& file, int dpi, std::string* error) {
    int w = 0, h = 0;
    if (!PixelSize(document.pageRect(), dpi, &w, &h, error)) return false;
    auto surface = std::make_shared<plat::Surface>(w, h);
    // A failed allocation shows as a surface whose width is not the one asked for.
    if (surface->width() != w) {
        *error =
            "not enough memory for a page of " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
        return false;
    }
    Paint(document, folder, surface, dpi);
    if (!surface->writePng(file.string())) {
        *error = "cannot write the file";
        return false;
    }
    return true;
}

// PDF and SVG: a page of the page's size in points, holding the page drawn at the vector grid's
// resolution as one image. (The raster surfaces the platform draws on are images; a drawing made
// of the PDF's or SVG's own lines and texts needs a device context over a vector surface.)
bool WriteVector(Document& document, const fs::path& folder, const fs::path& file, ExportFormat format,
                 std::string* error) {
    int w = 0, h = 0;
    if (!PixelSize(document.pageRect(), kVectorDotsPerInch, &w, &h, error)) return false;
    auto image = std::make_shared<plat::Surface>(w, h);
    if (image->width() != w) {
        *error =
            "not enough memory for a page of " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
        return false;
    }
    Paint(document, folder, image, kVectorDotsPerInch);
    image->settle();

    const D_RECT& page = document.pageRect();
    // A point is 1/72 inch, so 210 mm is about 595.28 points. This uses the exact page size, not
    // the rounded pixel count.
    double widthPt = (page.xmax - page.xmin) / kMmPerInch * kPointsPerInch;
    double heightPt = (page.ymax - page.ymin) / kMmPerInch * kPointsPerInch;
    std::string temp = TemporaryName(file);
    cairo_surface_t* target = nullptr;
    if (format == ExportFormat::kPdf) {
        target = cairo_pdf_surface_create(temp.c_str(), widthPt, heightPt);
    } else {
        target = cairo_svg_surface_create(temp.c_str(), widthPt, heightPt);
        // Makes points the unit of the SVG document, to match widthPt and heightPt.
        cairo_svg_surface_set_document_unit(target, CAIRO_SVG_UNIT_PT);
    }
    cairo_t* cr = cairo_create(target);
    // Shrinks the image's pixels to points. Each axis has its own factor, so the image fills the
    // page exactly although its sides were rounded to whole pixels.
    cairo_scale(cr, widthPt / w, heightPt / h);
    cairo_set_source_surface(cr, image->cairo(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Finishing writes out what cairo still holds, so the status is read after it and before the
    // surface is destroyed. Cairo keeps the first error on an object, which is why the steps above
    // need no checks of their own.
    cairo_surface_finish(target);
    cairo_status_t status = cairo_surface_status(target);
    cairo_surface_destroy(target);
    std::error_code ec;
    if (status != CAIRO_STATUS_SUCCESS) {
        fs::remove(temp, ec);
        *error = std::string("cannot write the file (") + cairo_status_to_string(status) + ")";
        return false;
    }
    // The target name is touched only once the temporary file is complete; an older export stays
    // in place until then.
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        *error = "cannot write the file (" + ec.message() + ")";
        return false;
    }
    return true;
}

}  // namespace

std::optional<ExportFormat> ExportFormatOf(const fs::path& file) {
    std::string ext = file.extension().string();
    // Taking unsigned char matters: tolower is undefined for the negative values a plain char can
    // hold in a non-ASCII extension.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".pdf") return ExportFormat::kPdf;
    if (ext == ".svg") return ExportFormat::kSvg;
    if (ext == ".png") return ExportFormat::kPng;
    return std::nullopt;
}

bool ExportPage(Document& document, const fs::path& documentFolder, const fs::path& file, int dpi,
                std::string* error) {
    std::string ignored;
    // Callers may pass null for the reason; from here on error can be written without a check.
    if (error == nullptr) error = &ignored;
    std::optional<ExportFormat> format = ExportFormatOf(file);
    if (!format) {
        *error = "the file's extension must be .pdf, .svg or .png";
        return false;
    }
    // The range is checked for PDF and SVG as well, although their resolution is fixed: a dpi of 5
    // fails for them too.
    if (dpi < kMinExportDpi || dpi > kMaxExportDpi) {
        *error = "the resolution must be " + std::to_string(kMinExportDpi) + " to " +
                 std::to_string(kMaxExportDpi) + " dpi";
        return false;
    }
    if (*format == ExportFormat::kPng) return WritePng(document, documentFolder, file, dpi, error);
    return WriteVector(document, documentFolder, file, *format, error);
}

}  // namespace refhost::view
