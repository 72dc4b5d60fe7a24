#pragma once
// Memory for the large arrays of the grids, mapped whole and asked for as huge pages: the first
// write into fresh memory then faults once for each 2 MiB instead of once for each 4 KiB page,
// which would otherwise cost a grid of a hundred thousand rows more than reading its file. Small
// sizes come from the heap as usual.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace pagememory {
// At least `bytes`, which becomes the size given, the one to hand back to release.
void* allocate(size_t& bytes);
void release(void* memory, size_t bytes);
}  // namespace pagememory

// A growable array of plain values in that memory. The places a resize adds are left as they are:
// whoever grows the array writes them.
template <class T>
class PageArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PageArray() = default;
    explicit PageArray(size_t size) { resize(size); }
    PageArray(PageArray&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          bytes_(std::exchange(other.bytes_, 0)) {}
    PageArray& operator=(PageArray&& other) noexcept {
        PageArray gone(std::move(*this));
        swap(other);
        return *this;
    }
    PageArray(const PageArray&) = delete;
    PageArray& operator=(const PageArray&) = delete;
    ~PageArray() {
        if (data_) pagememory::release(data_, bytes_);
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

    void reserve(size_t count) {
        if (count * sizeof(T) > bytes_) regrow(count);
    }
    void resize(size_t count) {
        reserve(count);
        size_ = count;
    }
    void push_back(const T& value) {
        if ((size_ + 1) * sizeof(T) > bytes_) regrow(std::max<size_t>(16, 2 * size_));
        data_[size_++] = value;
    }
    // No values; the memory stays for the next ones.
    void clear() { size_ = 0; }
    void swap(PageArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(bytes_, other.bytes_);
    }

private:
    void regrow(size_t count) {
        size_t bytes = count * sizeof(T);
        T* grown = static_cast<T*>(pagememory::allocate(bytes));
        if (size_) std::memcpy(grown, data_, size_ * sizeof(T));
        if (data_) pagememory::release(data_, bytes_);
        data_ = grown;
        bytes_ = bytes;
    }

    T* data_ = nullptr;
    size_t size_ = 0;
    size_t bytes_ = 0;
};
