// Image files of picture elements, read into memory: PNG through cairo, JPEG through libjpeg,
// told apart by their first bytes rather than by their names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace refhost::view {

struct PictureImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // premultiplied, rows top-down
};

struct PictureRead {
    std::shared_ptr<const PictureImage> image;  // null when the file cannot be used
    std::string error;                          // why, for a person: "no such file", ...
};

// Reads the image of `path`. Images of more than kMaxPicturePixels are refused: a damaged or
// hostile header must not make the host allocate without bound.
PictureRead ReadPictureFile(const std::filesystem::path& path);
inline constexpr std::int64_t kMaxPicturePixels = 64LL * 1024 * 1024;

// `image` scaled to width x height by averaging the source pixels under each target pixel, laid
// over `background` (0x00BBGGRR): opaque BGRA pixels, rows top-down.
std::vector<std::uint32_t> ScalePicture(const PictureImage& image, int width, int height,
                                        std::uint32_t background);

}  // namespace refhost::view
