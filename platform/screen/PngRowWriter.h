// Writes an opaque picture as an 8-bit RGB PNG file one row at a time, so that a picture put
// together row by row (a screenshot of the desktop) needs no image of its own in memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <zlib.h>

namespace plat {

class PngRowWriter {
public:
    // Written beside `path` and renamed by finish(), so a failed write never leaves a partial file.
    PngRowWriter(const std::string& path, int width, int height);
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // One row of `width` pixels, 0xAARRGGBB (the alpha is not written), top row first.
    void row(const std::uint32_t* argb);
    // False (and no file) when anything could not be written or rows are missing.
    bool finish();

private:
    void chunk(const char type[4], const unsigned char* data, size_t size);
    void deflateOut(int flush);

    std::string path_, temp_;
    int width_, height_, rows_ = 0;
    std::FILE* file_ = nullptr;
    bool ok_ = false, started_ = false;
    z_stream zip_{};
    std::vector<unsigned char> line_, previous_, filtered_, out_;
};

}  // namespace plat
