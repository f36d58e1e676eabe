#include "backend/web/content_routes.h"

#include <fmt/format.h>

#include <regex>

#include "engine/storage/assets.h"
#include "models/enums/equipment_enums.h"

namespace zubo::backend {
namespace {

WebResponse ServeFile(const std::string& path) {
  auto bytes = engine::FolderSource(engine::Assets::Folder() / "content_server").Read(path);
  if (!bytes) return {.Status = WebResponse::NotFound};
  return {.Body = std::move(*bytes),
          .ContentType = path.ends_with(".png") ? "image/png" : "application/octet-stream"};
}

// An avatar is asked for by the numbers of four items. It shows the head alone, and so is stored
// under the names of the first two: the helmet and the glasses.
WebResponse ServeAvatar(const WebRequest& request) {
  static const std::regex key(R"((\d{1,4})-(\d{1,4})-\d{1,4}-\d{1,4}\.png)");
  const std::string name = request.Path.substr(AvatarsPath.size());
  std::smatch items;
  if (!std::regex_match(name, items, key)) return {.Status = WebResponse::NotFound};
  const auto item = [&](int index) { return static_cast<EquipmentId>(std::stoi(items[index])); };
  return ServeFile(fmt::format("avatars/{}-{}.png", item(1), item(2)));
}

}  // namespace

void AddContentRoutes(WebServer& web) {
  web.Get(std::string(AvatarsPath), &ServeAvatar);
  web.Get(std::string(ContentPath), [](const WebRequest& request) {
    return ServeFile(request.Path.substr(ContentPath.size()));
  });
}

}  // namespace zubo::backend
