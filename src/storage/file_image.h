// A file's bytes held in memory: filled by one read without clearing the
// memory first, and kept equal to the file as records are written.
//
// Fast path: where the file system offers it, the image is the file itself,
// mapped (File::map), so loading GOLFDATA reads nothing into memory of its
// own and the name table can point into it (BM_StartUpAndEnd). The held
// copy is the plain form; MemoryEnv, which maps nothing, runs every test of
// it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

#include "storage/env.h"

namespace golf {

class FileImage {
 public:
  // A view of the file itself that follows its writes (see File::map), or
  // else the bytes held here.
  std::string_view bytes() const {
    return mapped_ ? *mapped_ : std::string_view(data_.get(), size_);
  }
  void set_mapped(MappedBytes mapped) { mapped_ = std::move(mapped); }
  const MappedBytes& mapped() const { return mapped_; }
  bool is_mapped() const { return mapped_ != nullptr; }
  // Room for `size` bytes whose content the caller fills at once.
  char* make_room(size_t size) {
    reserve(size);
    size_ = size;
    return data_.get();
  }
  void shrink_to(size_t size) { size_ = std::min(size_, size); }
  // Puts `bytes` at `offset`, growing the image with zero bytes as needed.
  void put(size_t offset, std::string_view bytes) {
    size_t end = offset + bytes.size();
    if (end > size_) {
      reserve(end);
      if (offset > size_) std::fill(data_.get() + size_, data_.get() + offset, '\0');
      size_ = end;
    }
    std::copy(bytes.begin(), bytes.end(), data_.get() + offset);
  }
  void release() {
    data_.reset();
    size_ = capacity_ = 0;
    mapped_.reset();
  }

 private:
  void reserve(size_t size) {
    if (size <= capacity_) return;
    size_t capacity = std::max(size, capacity_ + capacity_ / 2);
    std::unique_ptr<char[]> grown(new char[capacity]);  // not cleared: filled by the caller
    std::copy(data_.get(), data_.get() + size_, grown.get());
    data_ = std::move(grown);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
  MappedBytes mapped_;
};

}  // namespace golf
