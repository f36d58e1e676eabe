// zubo: the game, in a window.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/game.h"
#include "app/server_options.h"
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "ui/entrance/loading_splash_manager.h"

namespace {

void Play(const engine::WindowOptions& windowOptions, const zubo::Game::Options& gameOptions) {
  zubo::LoadingSplashManager::ReadPageAhead();
  engine::Window window(windowOptions);
  engine::Audio::OpenDevice();
  // Declared after the window, so it is destroyed first: the client quits while the window still
  // exists, also when a frame throws.
  const zubo::Game game(gameOptions);
  while (!engine::Device::IsQuitRequested()) window.RunFrame();
}

}  // namespace

// The handler covers the whole body, so an exception from opening the window or starting the game
// becomes a message and exit code 1. Play's window is already gone by then, and ShowError is
// called without one.
int main(int argc, char** argv) try {
  zubo::Game::Options game;
  engine::WindowOptions window{.Title = "ZuBo"};
  // Runs during the parsing. ValidationError is a parse error of CLI11, so a text that is no size
  // is reported like any other bad option and does not reach the handler of main.
  const auto readSize = [&](const std::string& text) {
    const std::optional<engine::PixelSize> size = engine::ParsePixelSize(text);
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    window.Size = *size;
  };

  CLI::App app("ZuBo: swing through the jungle, alone or against others.");
  app.set_version_flag("--version", "zubo " ZUBO_VERSION);
  zubo::AddServerOptions(app, game.ServerUrl, game.CertificateFile);
  app.add_option("--data-dir", game.DataDir, "Where the account and the settings are kept")
      ->type_name("DIR");
  app.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
  app.add_flag("--fullscreen", window.IsFullscreen, "Fill the screen");
  app.add_flag("--developer", game.IsDeveloper, "Give testers the developer console");
  // Returns from main after a bad option, and also after --help or --version, so no window opens
  // for them.
  CLI11_PARSE(app, argc, argv);

  Play(window, game);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "zubo: {}\n", error.what());
  engine::Window::ShowError("ZuBo cannot start", error.what());
  return 1;
}
