/*
 * Draws a picture element with the help of one cache entry per path, which holds the image as read
 * and its last scaling. paint resolves the path, lets entryOf read the file again when its time
 * stamp changed, and scales anew only when the size or the background differs, so a redraw at the
 * same size needs just the blit. A file that yields no image goes to warnOnce and
 * PaintMissingPicture instead.
 */
#include "refhost/view/PicturePainter.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/win/Encoding.h"
#include "refhost/view/TextPainting.h"

namespace refhost::view {

namespace {

namespace fs = std::filesystem;

const COLORREF kMissingColor = RGB(200, 40, 40);
constexpr double kNameHeight = 3.0;

// The largest rectangle of the image's proportions centred in `box`.
RECT FitInto(const RECT& box, int imageWidth, int imageHeight) {
    double bw = box.right - box.left, bh = box.bottom - box.top;
    // The tighter direction decides: a 400 x 100 image in a 200 x 100 box gets 0.5, so it becomes
    // 200 x 50 and moves down by 25.
    double scale = std::min(bw / imageWidth, bh / imageHeight);
    int w = std::max(1, static_cast<int>(std::lround(imageWidth * scale)));
    int h = std::max(1, static_cast<int>(std::lround(imageHeight * scale)));
    int left = box.left + static_cast<int>((bw - w) / 2), top = box.top + static_cast<int>((bh - h) / 2);
    return {left, top, left + w, top + h};
}

void Blit(HDC dc, const RECT& at, const std::vector<std::uint32_t>& pixels) {
    int w = at.right - at.left, h = at.bottom - at.top;
    HBITMAP bitmap = CreateBitmap32(w, h, pixels.data());
    if (!bitmap) return;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(dc, at.left, at.top, w, h, memory, 0, 0, SRCCOPY);
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

}  // namespace

PicturePainter::PicturePainter(fs::path documentFolder) : folder_(std::move(documentFolder)) {}

PicturePainter::Entry& PicturePainter::entryOf(const fs::path& path) {
    std::error_code ec;
    fs::file_time_type stamp = fs::last_write_time(path, ec);
    auto found = entries_.find(path);
    // A file whose time cannot be read never matches, so it is tried again at each paint.
    if (found != entries_.end() && found->second.stamp == stamp && !ec) return found->second;
    // A file replaced on disk since it was read is read again.
    Entry& entry = entries_[path];
    // Clearing the entry also drops the old scaling, which makes paint scale again.
    entry = Entry{};
    entry.stamp = stamp;
    entry.read = ReadPictureFile(path);
    return entry;
}

void PicturePainter::warnOnce(const std::string& file, const std::string& error) {
    // The key joins file and error, so a different fault in the same file is still reported.
    if (!warned_.insert(file + "\n" + error).second) return;
    std::cerr << "plenaro-host: warning: picture " << file << ": " << error << "\n" << std::flush;
}

void PicturePainter::paint(PaintContext& pc, const PictureElement& picture, COLORREF behind) {
    if (picture.file().empty()) {
        PaintMissingPicture(pc, picture.file());
        return;
    }
    fs::path path = fs::u8path(picture.file());
    // With an empty folder_ the path stays relative to the process's current folder.
    if (path.is_relative()) path = folder_ / path;
    Entry& entry = entryOf(path);
    if (!entry.read.image) {
        warnOnce(picture.file(), entry.read.error);
        PaintMissingPicture(pc, picture.file());
        return;
    }
    const PictureImage& image = *entry.read.image;
    RECT at = FitInto(pc.frame(), image.width, image.height);
    int w = at.right - at.left, h = at.bottom - at.top;
    // Checked before ScalePicture allocates: 16384 x 16384 pixels already take 1 GiB.
    if (w > 16384 || h > 16384) return;  // zoomed in beyond any use: nothing sensible to draw
    if (entry.width != w || entry.height != h || entry.behind != behind || entry.scaled.empty()) {
        entry.scaled = ScalePicture(image, w, h, behind);
        entry.width = w, entry.height = h, entry.behind = behind;
    }
    Blit(pc.dc(), at, entry.scaled);
}

void PaintMissingPicture(PaintContext& pc, const std::string& fileUtf8) {
    HDC dc = pc.dc();
    RECT r = pc.frame();
    HPEN pen = CreatePen(PS_SOLID, 1, kMissingColor);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    MoveToEx(dc, r.left, r.top, nullptr);
    // Rectangle leaves out its right and bottom edges, so the box's last pixels lie at right - 1
    // and bottom - 1.
    LineTo(dc, r.right - 1, r.bottom - 1);
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    LineTo(dc, r.right - 1, r.top);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);

    std::string name = fileUtf8.empty() ? std::string("(无文件)") : plat::Utf8ToAnsi(fileUtf8);
    TEXT_INFO style{0, 7, 0, kNameHeight, kNameHeight, 0, 0, 3};
    // TextWidth is in millimetres and the frame in pixels, so length() converts before the name is
    // centred.
    double width = pc.length(TextWidth(name, style));
    double x = (r.left + r.right) / 2.0 - width / 2,
           y = (r.top + r.bottom) / 2.0 - pc.length(kNameHeight) / 2;
    pc.text({x, y}, name, style);
}

}  // namespace refhost::view
