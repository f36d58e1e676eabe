/*
 * Serves three fixed HTML pages from the assets' folder, each through a handler that reads its
 * file anew on every request and answers NotFound when it is absent.
 */
#include "backend/web/page_routes.h"

#include "engine/storage/assets.h"

namespace zubo::backend {
namespace {

WebServer::Route PageFile(std::string_view name) {
  // The handler outlives this call, so it owns a copy of the name instead of the view.
  return [file = std::string(name)](const WebRequest&) -> WebResponse {
    auto bytes =
        engine::FolderSource(engine::Assets::Folder() / "content_server" / "pages").Read(file);
    if (!bytes) return {.Status = WebResponse::NotFound};
    return {.Body = std::move(*bytes), .ContentType = "text/html; charset=utf-8"};
  };
}

}  // namespace

void AddPageRoutes(WebServer& web) {
  web.Get(std::string(WebPages::SupportPath), PageFile("support.html"));
  web.Get(std::string(WebPages::PrivacyPolicyPath), PageFile("privacy-policy.html"));
  web.Get(std::string(WebPages::TermsOfUsePath), PageFile("terms-and-conditions.html"));
}

}  // namespace zubo::backend
