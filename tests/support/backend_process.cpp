#include "support/backend_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace zubo {

BackendProcess::BackendProcess(const std::filesystem::path& folder) {
  int ends[2];
  EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  _id = ::fork();
  if (_id == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    ::execl(ZUBO_BACKEND_PROGRAM, "zubo-backend", "--data-dir", folder.c_str(), nullptr);
    ::_exit(1);
  }
  ::close(ends[1]);
  _output = engine::FileDescriptor(ends[0]);
  char firstLetter = 0;
  EXPECT_EQ(::read(_output.Get(), &firstLetter, 1), 1) << "it prints once it is serving";
}

BackendProcess::~BackendProcess() {
  ::kill(_id, SIGKILL);
  ::waitpid(_id, nullptr, 0);
}

}  // namespace zubo
