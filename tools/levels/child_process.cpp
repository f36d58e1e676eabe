/*
 * Forks children that do a piece of work and report success through their exit status. StartChild
 * and AwaitChild are the two halves: RunInChild pairs them once, and RunInChildren keeps several
 * children going. Richer answers need SharedMemory, mapped before the fork.
 */
#include "levels/child_process.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace zubo::levels {
namespace {

[[noreturn]] void ThrowSystemError(const char* call) {
  throw std::system_error(errno, std::generic_category(), call);
}

pid_t StartChild(const std::function<bool()>& work) {
  // Text still in the buffer would be copied by the fork and printed twice.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) ThrowSystemError("fork");
  if (child > 0) return child;
  bool hasSucceeded = false;
  try {
    hasSucceeded = work();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  // _exit does not flush the streams, so the child's output would be lost without this.
  std::fflush(stdout);
  // The destructors and exit handlers are the parent's to run.
  _exit(hasSucceeded ? 0 : 1);
}

bool AwaitChild(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) < 0) ThrowSystemError("waitpid");
  // A child killed by a signal has not exited in this sense and counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool RunInChild(const std::function<void()>& work) {
  return AwaitChild(StartChild([&] {
    work();
    return true;
  }));
}

int RunInChildren(int count, int jobs, const std::function<bool(int)>& work) {
  constexpr pid_t AnyChild = -1;
  int successes = 0;
  for (int started = 0, ended = 0; ended < count;) {
    // With 5 pieces and 2 jobs, children 0 and 1 start, and each further one waits until some
    // child ends. `jobs` must be at least 1, and the process should have no other children, as the
    // wait takes any.
    if (started < count && started - ended < jobs) {
      // The child has its own copy of `started`, so the parent's increment cannot change its
      // index.
      StartChild([&] { return work(started); });
      ++started;
    } else {
      successes += AwaitChild(AnyChild) ? 1 : 0;
      ++ended;
    }
  }
  return successes;
}

SharedMemory::SharedMemory(size_t size)
    : _data(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)),
      _size(size) {
  if (_data == MAP_FAILED) ThrowSystemError("mmap");
}

SharedMemory::~SharedMemory() { munmap(_data, _size); }

}  // namespace zubo::levels
