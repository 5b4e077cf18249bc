#include "platform/gdi/PixelBufferPool.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace plat {

namespace {

// Below this cairo's own allocation is cheap enough (and bitmaps are many and small).
constexpr size_t kMinPooledBytes = 64 * 1024;
// A buffer serves an image needing at least this share of it, so a large buffer is not held by a
// small image while a large one allocates anew.
constexpr size_t kMaxWasteFactor = 2;
// Dialogs' surfaces are about a megabyte; the desktop's framebuffer and larger windows are not
// pooled, since they are made once.
constexpr size_t kMaxPooledBytes = 2 * 1024 * 1024;
// One: a closed sheet's buffer waits for the next sheet, and a dialog the sheet opened gives way to it.
constexpr size_t kMaxKeptBuffers = 1;

struct Buffer {
    std::unique_ptr<unsigned char[]> bytes;
    size_t size = 0;
    PixelTags tags;  // what the last owner knew of the pixels, if anything
};

class Pool {
public:
    Buffer take(size_t size) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto best = kept_.end();
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if (it->size >= size && it->size <= size * kMaxWasteFactor &&
                (best == kept_.end() || it->size < best->size))
                best = it;
        if (best == kept_.end()) return {};
        Buffer b = std::move(*best);
        kept_.erase(best);
        keptBytes_ -= b.size;
        return b;
    }
    void give(Buffer b) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The oldest go first: the sizes in use now are the ones worth keeping.
        while (!kept_.empty() && kept_.size() >= kMaxKeptBuffers) {
            keptBytes_ -= kept_.front().size;
            kept_.erase(kept_.begin());
        }
        keptBytes_ += b.size;
        kept_.push_back(std::move(b));
    }
    size_t keptBytes() {
        std::lock_guard<std::mutex> lock(mutex_);
        return keptBytes_;
    }

private:
    std::mutex mutex_;
    std::vector<Buffer> kept_;  // oldest first
    size_t keptBytes_ = 0;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

const cairo_user_data_key_t kBufferKey{};

void GiveBack(void* data) {
    std::unique_ptr<Buffer> b(static_cast<Buffer*>(data));
    ThePool().give(std::move(*b));
}

}  // namespace

cairo_surface_t* CreatePooledImage(int width, int height) {
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0 || height <= 0 || height > 32767) return nullptr;
    size_t size = static_cast<size_t>(stride) * static_cast<size_t>(height);
    if (size < kMinPooledBytes || size > kMaxPooledBytes) return nullptr;
    auto buffer = std::make_unique<Buffer>(ThePool().take(size));
    if (!buffer->bytes) {
        buffer->bytes.reset(new (std::nothrow) unsigned char[size]);
        if (!buffer->bytes) return nullptr;
        buffer->size = size;
    }
    // Tags of another size tell nothing of this image's tiles.
    if (buffer->tags.width != width || buffer->tags.height != height) buffer->tags = {};
    cairo_surface_t* image =
        cairo_image_surface_create_for_data(buffer->bytes.get(), CAIRO_FORMAT_ARGB32, width, height, stride);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(image, &kBufferKey, buffer.get(), GiveBack) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    buffer.release();  // cairo owns it now and hands it to GiveBack
    return image;
}

void LeavePixelTags(cairo_surface_t* image, PixelTags tags) {
    auto* buffer = static_cast<Buffer*>(cairo_surface_get_user_data(image, &kBufferKey));
    if (!buffer || cairo_surface_get_reference_count(image) != 1) return;
    buffer->tags = std::move(tags);
}

PixelTags TakePixelTags(cairo_surface_t* image) {
    auto* buffer = static_cast<Buffer*>(cairo_surface_get_user_data(image, &kBufferKey));
    if (!buffer) return {};
    PixelTags tags = std::move(buffer->tags);
    buffer->tags = {};
    return tags;
}

size_t PooledPixelBytes() {
    return ThePool().keptBytes();
}

}  // namespace plat
