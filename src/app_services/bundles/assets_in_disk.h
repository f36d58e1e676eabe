// Loads pictures on demand from the built-in bundle, and parses the racer's skeleton during the
// splash so that the first race does not stall.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "foundation/prelude.h"

namespace zubo {

class AssetsInDisk : public Component {
 public:
  static inline Handle<AssetsInDisk> Instance;
  static inline Event<> SkeletonDataEarlyInitializeCompleted;

  // The sprite is empty when there is none of that name.
  void LoadSprite(std::string textureName, std::function<void(Sprite)> callback);
  // For an image or a sprite renderer, which is also tinted white.
  void LoadTexture(std::string textureName, auto& target, Action action = {}) {
    LoadSprite(std::move(textureName),
               Bind(&target, [&target, action = std::move(action)](const Sprite& sprite) {
                 target.SetSprite(sprite);
                 Whiten(target);
                 if (action) action();
               }));
  }
  // The renderer frees a page that has not been drawn for a while, so letting go is enough.
  static void UnloadTexture(auto& target) { target.SetSprite(Sprite()); }

  std::vector<std::string> EarlyInitializedSkeletonDataAssets;

 private:
  static void Whiten(ui::Graphic& image) { image.SetTint(Color::White()); }
  static void Whiten(Drawable& renderer) { renderer.Tint = Color::White(); }

  void OnCreate() override;
  void OnStart() override;
  void Initialize();
  void OnManifestLoaded();
  Routine ParseSkeletonsEarly();
};

}  // namespace zubo
