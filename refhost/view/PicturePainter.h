// A picture (kind 14): its image file scaled into the frame, its proportions kept, centred, laid
// over the frame's background or the paper. A path that is not absolute is taken from the
// document's folder. A file that is missing or cannot be read gives a crossed box with the file's
// name, and one warning on standard error for each file and fault, never a failed run.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "refhost/elements/PictureElement.h"
#include "refhost/view/PaintContext.h"
#include "refhost/view/PictureFile.h"

namespace refhost::view {

class PicturePainter {
public:
    explicit PicturePainter(std::filesystem::path documentFolder = {});

    // `behind` is the colour the picture is laid over (0x00BBGGRR).
    void paint(PaintContext& pc, const PictureElement& picture, COLORREF behind);

private:
    struct Entry {
        std::filesystem::file_time_type stamp;
        PictureRead read;
        // The last scaling, kept because the view redraws at the same size again and again.
        int width = 0, height = 0;
        COLORREF behind = 0;
        std::vector<std::uint32_t> scaled;
    };
    Entry& entryOf(const std::filesystem::path& path);
    void warnOnce(const std::string& file, const std::string& error);

    std::filesystem::path folder_;
    std::map<std::filesystem::path, Entry> entries_;
    std::set<std::string> warned_;
};

// The crossed box of a picture that cannot be shown: the frame, its diagonals and the file name.
void PaintMissingPicture(PaintContext& pc, const std::string& fileUtf8);

}  // namespace refhost::view
