// Typed values read from the front of a fuzz input, for harnesses that build structures (items,
// rectangles, limits) rather than parse a text. Past the end every read gives zero bytes, so any
// input, even an empty one, builds something.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }

    // The next sizeof(T) bytes as a T, bit for bit (doubles may come out NaN or infinite).
    template <class T>
    T take() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        size_t n = std::min(sizeof(T), size_ - std::min(pos_, size_));
        if (n) std::memcpy(&value, data_ + pos_, n);
        pos_ += sizeof(T);
        return value;
    }

    // A number within [low, high].
    int within(int low, int high) {
        auto span = static_cast<uint32_t>(high - low) + 1;
        return low + static_cast<int>(take<uint32_t>() % span);
    }

    // Up to `maxBytes` bytes, ending early after a NUL byte (which is not part of the text).
    std::string text(size_t maxBytes) {
        std::string out;
        while (out.size() < maxBytes && pos_ < size_) {
            char c = static_cast<char>(data_[pos_++]);
            if (c == '\0') break;
            out += c;
        }
        return out;
    }

    std::string_view rest() {
        size_t from = std::min(pos_, size_);
        pos_ = size_;
        return {reinterpret_cast<const char*>(data_ + from), size_ - from};
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// Stops the run as a fuzzer finding: the engine keeps the input.
[[noreturn]] void Fail(const char* what);

}  // namespace fuzz
