// Owns a file or socket of the operating system, and closes it.
#pragma once

#include <unistd.h>

#include <utility>

namespace engine {

class FileDescriptor {
 public:
  // Takes the result of `open` or `socket` as it comes; a negative one tests false.
  explicit FileDescriptor(int descriptor = -1) : _descriptor(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept
      : _descriptor(std::exchange(other._descriptor, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
  }
  ~FileDescriptor() {
    if (*this) ::close(_descriptor);
  }

  int Get() const { return _descriptor; }
  explicit operator bool() const { return _descriptor >= 0; }

 private:
  int _descriptor;
};

}  // namespace engine
