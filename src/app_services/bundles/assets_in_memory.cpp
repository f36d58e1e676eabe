/*
 * Builds a table of shared sprites from text, and lets a component put one of them on its object
 * when it is enabled.
 */
#include "app_services/bundles/assets_in_memory.h"

#include <sstream>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace zubo {

AssetsInMemory::AssetsInMemory(const std::string& table) {
  std::istringstream lines(table);
  // Splits at the first blank: "MainMenuBackground menu back" has it at 18, giving the id before
  // it and the sprite name "menu back" after it.
  for (std::string line; std::getline(lines, line);) {
    const size_t blank = line.find(' ');
    if (const auto id = ParseEnum<ContainedSprites>(line.substr(0, blank))) {
      Definitions[*id] = Sprite::Named(line.substr(blank + 1));
    }
  }
}

void AssetsInMemory::OnCreate() {
  if (Instance) return _log.Warning("AssetsContainer already exist!");
  Instance = this;
}

Sprite AssetsInMemory::GetSprite(ContainedSprites containedSprite) const {
  // Only logs; the caller still gets an empty sprite.
  if (!Definitions.Contains(containedSprite)) _log.Error("Sprite NOT found");
  return Definitions.ValueOr(containedSprite, {});
}

// Nothing is retried when the table is not there yet, so the object stays as it is until it is
// enabled again.
void ContainedSpriteLoader::OnEnable() {
  if (!AssetsInMemory::Instance) return Log::Warning("The assets in memory have not come yet");
  // The type is qualified because this class has a member called Sprite, which hides it.
  const engine::Sprite sprite = AssetsInMemory::Instance->GetSprite(Sprite);
  auto* image = Host().Find<ui::Image>();
  auto* renderer = Host().Find<SpriteRenderer>();
  // With both present the choice would be unclear, so neither is changed.
  if (image && renderer)
    return _log.Error(Host().Name() + " has both an image and a sprite renderer");
  if (!image && !renderer) return _log.Debug("No image or sprite renderer was found");
  if (image && !image->GetSprite()) image->SetSprite(sprite);
  if (renderer && !renderer->Sprite()) renderer->SetSprite(sprite);
}

}  // namespace zubo
