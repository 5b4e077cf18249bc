/*
 * Pixels pass from ARGB to RGB bytes, are filtered against the row above and go through one zlib
 * stream spanning the whole picture, whose output leaves as IDAT chunks. The constructor writes
 * the signature and IHDR, row() must then run `height` times, and finish() ends the stream and
 * renames the file into place. Once ok_ is false nothing more is written and finish() fails.
 */
#include "platform/screen/PngRowWriter.h"

#include <unistd.h>

namespace plat {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kOutChunk = 64 * 1024;  // bytes of compressed data per IDAT chunk

void PutBigEndian(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

}  // namespace

PngRowWriter::PngRowWriter(const std::string& path, int width, int height)
    : path_(path), width_(width), height_(height) {
    if (path.empty() || width <= 0 || height <= 0) return;
    static unsigned counter = 0;
    // Process id and counter keep writers for the same path apart; staying in the target's
    // directory lets the rename replace it in one step.
    temp_ = path + ".part." + std::to_string(getpid()) + "." + std::to_string(++counter);
    file_ = std::fopen(temp_.c_str(), "wb");
    if (!file_) return;
    if (deflateInit(&zip_, Z_DEFAULT_COMPRESSION) != Z_OK) return;
    started_ = true;
    ok_ = std::fwrite(kSignature, 1, sizeof kSignature, file_) == sizeof kSignature;
    // Bytes 10 to 12 stay zero: deflate compression, standard filtering, no interlacing.
    unsigned char header[13] = {};
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header + 4, static_cast<std::uint32_t>(height));
    header[8] = 8;  // bits per channel
    header[9] = 2;  // RGB
    chunk("IHDR", header, sizeof header);
    const size_t bytes = static_cast<size_t>(width) * 3;
    line_.resize(bytes);
    // PNG takes the row above the first as zeros, so the first row needs no special case.
    previous_.assign(bytes, 0);
    filtered_.resize(bytes + 1);
    out_.resize(kOutChunk);
    zip_.avail_out = static_cast<uInt>(out_.size());
}

// After finish() has closed the file, only zlib's state is left to free; an abandoned picture
// loses its temporary file here.
PngRowWriter::~PngRowWriter() {
    if (started_) deflateEnd(&zip_);
    if (file_) {
        std::fclose(file_);
        std::remove(temp_.c_str());
    }
}

void PngRowWriter::chunk(const char type[4], const unsigned char* data, size_t size) {
    if (!ok_) return;
    unsigned char head[8];
    PutBigEndian(head, static_cast<std::uint32_t>(size));
    for (int i = 0; i < 4; ++i)
        head[4 + i] = static_cast<unsigned char>(type[i]);
    // The checksum covers type and data but not the length.
    uLong crc = crc32(0, head + 4, 4);
    if (size) crc = crc32(crc, data, static_cast<uInt>(size));
    unsigned char tail[4];
    PutBigEndian(tail, static_cast<std::uint32_t>(crc));
    ok_ = std::fwrite(head, 1, 8, file_) == 8 && (size == 0 || std::fwrite(data, 1, size, file_) == size) &&
          std::fwrite(tail, 1, 4, file_) == 4;
}

void PngRowWriter::deflateOut(int flush) {
    do {
        // Output left by earlier rows stays in the buffer: with 65000 of 65536 bytes free, writing
        // resumes at offset 536.
        zip_.next_out = out_.data() + (out_.size() - zip_.avail_out);
        int status = deflate(&zip_, flush);
        if (status == Z_STREAM_ERROR) {
            ok_ = false;
            return;
        }
        // A full buffer becomes a chunk; at the end so does what is left.
        if (zip_.avail_out == 0 || (flush == Z_FINISH && zip_.avail_out < out_.size())) {
            chunk("IDAT", out_.data(), out_.size() - zip_.avail_out);
            zip_.avail_out = static_cast<uInt>(out_.size());
        }
        if (flush == Z_FINISH && status == Z_STREAM_END) return;
    } while (ok_ && (zip_.avail_in > 0 || flush == Z_FINISH));
}

void PngRowWriter::row(const std::uint32_t* argb) {
    if (!ok_ || rows_ >= height_) return;
    for (int x = 0; x < width_; ++x) {
        line_[3 * x] = static_cast<unsigned char>(argb[x] >> 16);
        line_[3 * x + 1] = static_cast<unsigned char>(argb[x] >> 8);
        line_[3 * x + 2] = static_cast<unsigned char>(argb[x]);
    }
    // The "up" filter: each byte less the one above it, which makes the flat areas of a desktop
    // picture compress well.
    filtered_[0] = 2;
    // Differences wrap modulo 256: 10 below 250 is stored as 16, and a reader gets 250 + 16 = 266,
    // which is 10 again.
    for (size_t i = 0; i < line_.size(); ++i)
        filtered_[i + 1] = static_cast<unsigned char>(line_[i] - previous_[i]);
    // The unfiltered row becomes the next one's reference; the old buffer is wholly overwritten
    // then.
    line_.swap(previous_);
    zip_.next_in = filtered_.data();
    zip_.avail_in = static_cast<uInt>(filtered_.size());
    deflateOut(Z_NO_FLUSH);
    ++rows_;
}

bool PngRowWriter::finish() {
    if (!ok_ || rows_ != height_) return false;
    zip_.next_in = nullptr;
    zip_.avail_in = 0;
    deflateOut(Z_FINISH);
    chunk("IEND", nullptr, 0);
    // Closing flushes buffered bytes and can fail, so its result is checked before the rename.
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!ok_ || !closed || std::rename(temp_.c_str(), path_.c_str()) != 0) {
        std::remove(temp_.c_str());
        return false;
    }
    return true;
}

}  // namespace plat
