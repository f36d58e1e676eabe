// zubo-backend: the local backend on its own, so that several players can meet.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "backend/local_backend.h"
#include "engine/storage/data_folder.h"

namespace {

using zubo::backend::LocalBackend;

// Runs the backend for as long as this function waits: it is a local object, so its destructor
// stops the servers once a signal has come.
void ServeUntilStopped(const LocalBackend::Options& options) {
  // Blocked before any thread starts, so that the signals reach the wait below and nothing else.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit this mask. If one had the signals unblocked, Ctrl+C could end the process
  // there by default, with no destructor run.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const LocalBackend backend(options);
  fmt::print(
      "The backend is running; Ctrl+C stops it. Give each player the certificate, and start:\n"
      "  zubo --server {} --ca {}\n",
      backend.Url(), std::filesystem::absolute(backend.CertificateFile()).string());
  // Output to a pipe or a file is buffered, and the text would otherwise stay unseen during the
  // wait.
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

// The `try` spans the whole body, so an exception from the default folder, or from a backend that
// cannot start, ends as one line on stderr and exit code 1.
int main(int argc, char** argv) try {
  // The defaults are set before the options are added, since `capture_default_str` copies them
  // into the help text at that point.
  LocalBackend::Options options{.DataDir = engine::DataFolder::Default() / "shared-backend"};
  CLI::App app("Runs ZuBo's local backend on its own, so that several players can meet.");
  app.set_version_flag("--version", "zubo-backend " ZUBO_VERSION);
  app.add_option("--data-dir", options.DataDir,
                 "Where accounts, settings and the certificate are kept")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--listen", options.ListenAddress, "The IPv4 address to serve; 0.0.0.0 for all")
      ->type_name("ADDRESS")
      ->capture_default_str();
  app.add_option("--port", options.Port, "The helper server's HTTPS port; a free one if omitted")
      ->type_name("N");
  app.add_flag("--testers", options.Settings.AllowsTesterOperations,
               "Lets the tester commands change accounts: level, stages, currencies, cards");
  // This macro returns from `main` by itself for `--help`, `--version` and wrong arguments, so no
  // backend starts then.
  CLI11_PARSE(app, argc, argv);

  ServeUntilStopped(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "zubo-backend: {}\n", error.what());
  return 1;
}
