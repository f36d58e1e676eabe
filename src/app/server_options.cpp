/*
 * Binds both options straight to the caller's variables, which must therefore live until the
 * parsing is done, and refuses --ca without --server or with a file that does not exist.
 */
#include "app/server_options.h"

#include <CLI/CLI.hpp>

namespace zubo {

void AddServerOptions(CLI::App& app, std::string& url, std::filesystem::path& certificateFile) {
  CLI::Option* server =
      app.add_option("--server", url, "A helper server to use instead of the local one")
          ->type_name("URL");
  app.add_option("--ca", certificateFile, "A private certificate to trust for that server")
      ->check(CLI::ExistingFile.description(""))
      ->needs(server)
      ->type_name("FILE");
}

}  // namespace zubo
