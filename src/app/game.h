// The running game, from launch to quit: its data folder, its backend and its first scene.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace zubo {

namespace backend {
class LocalBackend;
}

// Whoever makes it sets up the screen first, and runs the frames for as long as it exists.
class Game {
 public:
  struct Options {
    // Empty for the user's own folder.
    std::filesystem::path DataDir;
    // The helper server's address. Empty starts the local backend.
    std::string ServerUrl;
    // A private certificate to trust for that server.
    std::filesystem::path CertificateFile;
    // Runs the local backend from the game's frames instead of a thread, so that a run repeats.
    bool IsLockstep = false;
    // Testers get the developer console.
    bool IsDeveloper = false;
  };

  // Throws, with a message for the user, when the game cannot start.
  explicit Game(Options options);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  // The client quits, which resets the engine, and is launched again. The backend stays up.
  void QuitClient();
  void LaunchClient();
  // For the next launch, as the command line would say.
  void SetIsDeveloper(bool isDeveloper) { _options.IsDeveloper = isDeveloper; }

  // Null while it is stopped, and when the game uses another server.
  backend::LocalBackend* Backend() const { return _backend.get(); }
  // The backend comes back with the same data and at the same address.
  void StopBackend();
  void StartBackend();

 private:
  void CreateBackend();
  void AttachBackend();

  Options _options;
  std::unique_ptr<backend::LocalBackend> _backend;
  uint16_t _backendPort = 0;
};

}  // namespace zubo
