// Runs work in a copy of this process. The engine cannot be rewound, so this is how a search tries
// something and takes it back.
#pragma once

#include <functional>

namespace zubo::levels {

// False if the work threw or crashed. The process must have no other threads.
bool RunInChild(const std::function<void()>& work);

// Runs `work` for every index below `count`, each in a child, `jobs` at a time. Gives how many
// returned true.
int RunInChildren(int count, int jobs, const std::function<bool(int)>& work);

// Zeroed memory that this process shares with the children that it starts from now on.
class SharedMemory {
 public:
  explicit SharedMemory(size_t size);
  ~SharedMemory();
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;

  void* Data() const { return _data; }

 private:
  void* _data;
  size_t _size;
};

// A value through which a child answers.
template <class T>
class Shared {
  static_assert(std::is_trivially_destructible_v<T>);

 public:
  T* operator->() const { return _value; }
  T& operator*() const { return *_value; }

 private:
  SharedMemory _memory{sizeof(T)};
  T* _value = new (_memory.Data()) T();
};

}  // namespace zubo::levels
