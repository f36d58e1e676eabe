// The options by which a program is told to use a helper server other than the local backend.
#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace zubo {

// --server URL and --ca FILE, which needs the server.
void AddServerOptions(CLI::App& app, std::string& url, std::filesystem::path& certificateFile);

}  // namespace zubo
