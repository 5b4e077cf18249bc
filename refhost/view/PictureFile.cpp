/*
 * Turns a picture file into premultiplied pixels in memory, and later those pixels into an opaque
 * bitmap of a wanted size. ReadPictureFile looks at the first bytes and hands the path to ReadPng
 * or ReadJpeg, which open the file again and fill the same kind of PictureImage. A refusal comes
 * back as a null image with a text saying why. ScalePicture works on the finished image alone and
 * keeps no state between calls.
 */
#include "refhost/view/PictureFile.h"

// clang-format off
#include <cstdio>
#include <csetjmp>
#include <jpeglib.h>
// clang-format on
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace refhost::view {

namespace {

namespace fs = std::filesystem;

// The limit itself is allowed: 8192 x 8192 is exactly 67108864 pixels and passes, 8192 x 8193 is
// refused.
bool TooLarge(long long width, long long height) {
    return width <= 0 || height <= 0 || width * height > kMaxPicturePixels;
}

PictureRead Refused(std::string error) {
    return PictureRead{nullptr, std::move(error)};
}

PictureRead ReadPng(const fs::path& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Destroys the surface on every return below. On failure cairo hands back an error surface
    // rather than null, so the status is asked for first.
    struct Release {
        cairo_surface_t* s;
        ~Release() { cairo_surface_destroy(s); }
    } release{s};
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
        return Refused(std::string("not a readable PNG image (") +
                       cairo_status_to_string(cairo_surface_status(s)) + ")");
    auto image = std::make_shared<PictureImage>();
    image->width = cairo_image_surface_get_width(s);
    image->height = cairo_image_surface_get_height(s);
    if (TooLarge(image->width, image->height)) return Refused("the image is too large");
    // An RGB24 surface leaves the top byte undefined, so the loop below sets it to 0xFF; ARGB32 is
    // premultiplied already and is copied as it is.
    cairo_format_t format = cairo_image_surface_get_format(s);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    image->argb.resize(static_cast<size_t>(image->width) * image->height);
    for (int y = 0; y < image->height; ++y) {
        // Rows are found by the stride, in bytes, because cairo may pad them; argb is packed
        // without gaps.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        std::uint32_t* out = image->argb.data() + static_cast<size_t>(y) * image->width;
        for (int x = 0; x < image->width; ++x)
            out[x] = format == CAIRO_FORMAT_ARGB32 ? row[x] : (row[x] | 0xFF000000u);
    }
    return PictureRead{image, ""};
}

// libjpeg reports a fault by calling error_exit, which must not return: it jumps back here.
struct JpegError {
    // Must stay the first member: JpegFail is given a pointer to it and casts that to the whole
    // JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

// Warnings (a file that ends early, data past its end) are not faults: what was read is shown.
void JpegWarning(j_common_ptr) {}

void JpegFail(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    // The message is formatted before this jump, into a struct that lives in ReadJpeg's frame and
    // so outlasts it.
    std::longjmp(error->back, 1);
}

PictureRead ReadJpeg(const fs::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return Refused(std::strerror(errno));
    // image and row are built ahead of setjmp, so a jump back does not skip their destructors.
    auto image = std::make_shared<PictureImage>();
    std::vector<unsigned char> row;
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    // jpeg_std_error fills in the defaults, so both handlers go in after it; the default
    // error_exit would end the whole process.
    error.manager.error_exit = JpegFail;
    error.manager.output_message = JpegWarning;
    // Entered when a libjpeg call below fails and JpegFail jumps back with 1.
    if (setjmp(error.back)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        return Refused(std::string("not a readable JPEG image (") + error.message + ")");
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    if (TooLarge(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        return Refused("the image is too large");
    }
    // Set after the header is read, which picks a default, and before decoding starts, which acts
    // on it: a grey file comes out as three bytes per pixel too.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image->width = static_cast<int>(info.output_width);
    image->height = static_cast<int>(info.output_height);
    image->argb.resize(static_cast<size_t>(image->width) * image->height);
    row.resize(static_cast<size_t>(info.output_width) * info.output_components);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {row.data()};
        // Taken before the read, which moves output_scanline on.
        size_t y = info.output_scanline;
        jpeg_read_scanlines(&info, rows, 1);
        std::uint32_t* out = image->argb.data() + y * image->width;
        for (int x = 0; x < image->width; ++x) {
            const unsigned char* p = row.data() + static_cast<size_t>(x) * 3;
            out[x] = 0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return PictureRead{image, ""};
}

}  // namespace

PictureRead ReadPictureFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return Refused("no such file");
    if (fs::is_directory(path, ec)) return Refused("a folder, not an image file");
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};  // a PNG's signature and the size in its header chunk
    // A file of 3 to 23 bytes goes on with the rest of head zero, since the JPEG test needs only
    // three.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) && in.gcount() < 3)
        return Refused(in.gcount() == 0 && !in.eof() ? "cannot be read" : "too short to be an image");
    if (std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0) {
        // The size is checked before cairo allocates the image it announces.
        auto be32 = [&](int at) {
            return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                   (std::uint32_t{head[at + 2]} << 8) | head[at + 3];
        };
        if (in.gcount() < 24 || TooLarge(be32(16), be32(20)))
            return Refused(in.gcount() < 24 ? "not a readable PNG image (too short)"
                                            : "the image is too large");
        return ReadPng(path);
    }
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return ReadJpeg(path);
    return Refused("neither a PNG nor a JPEG image");
}

std::vector<std::uint32_t> ScalePicture(const PictureImage& image, int width, int height,
                                        std::uint32_t background) {
    // A negative size counts as 0 and gives an empty result; an image without pixels gives zeros
    // of the wanted size.
    std::vector<std::uint32_t> out(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0));
    if (out.empty() || image.width <= 0 || image.height <= 0) return out;
    const double bgR = background & 0xFF, bgG = (background >> 8) & 0xFF, bgB = (background >> 16) & 0xFF;
    for (int ty = 0; ty < height; ++ty) {
        // The source rows and columns under the target pixel: at least one of each.
        int y0 = static_cast<int>(static_cast<long long>(ty) * image.height / height);
        // 5 rows onto 2 give the ranges 0-1 and 2-4; 2 rows onto 5 give rows 0, 0, 0, 1, 1. y1
        // never passes image.height.
        int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(ty + 1) * image.height / height));
        for (int tx = 0; tx < width; ++tx) {
            int x0 = static_cast<int>(static_cast<long long>(tx) * image.width / width);
            int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(tx + 1) * image.width / width));
            double a = 0, r = 0, g = 0, b = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    std::uint32_t p = image.argb[static_cast<size_t>(y) * image.width + x];
                    a += p >> 24, r += (p >> 16) & 0xFF, g += (p >> 8) & 0xFF, b += p & 0xFF;
                }
            double n = static_cast<double>(y1 - y0) * (x1 - x0);
            // A white pixel of alpha 128 is stored as 128, so over a background of 255 it gives
            // 128 + 127 = 255.
            double cover = a / n / 255.0;  // premultiplied: colour + background x (1 - cover)
            auto mix = [&](double c, double bg) {
                // Clamped before 0.5 is added, so rounding ends at 255 at most and cannot carry
                // into the next channel.
                return static_cast<std::uint32_t>(std::clamp(c / n + bg * (1 - cover), 0.0, 255.0) + 0.5);
            };
            out[static_cast<size_t>(ty) * width + tx] =
                0xFF000000u | (mix(r, bgR) << 16) | (mix(g, bgG) << 8) | mix(b, bgB);
        }
    }
    return out;
}

}  // namespace refhost::view
