/*
 * Builds a tinted, masked group with the valley at the back, motes of pollen over it and plants
 * over those, in the order they are added. The plants and motes move each frame by `Wave`, which
 * depends on the clock alone, so they keep no running state and their pace does not follow the
 * frame rate.
 */
#include "ui/kit/backdrop.h"

#include <numbers>

#include "app_services/bundles/assets_in_memory.h"

namespace zubo::kit {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr int MoteCount = 14;
constexpr Color MoteColor = Color::Hex(0xfff7b0);

// A sine from -1 to 1 that repeats every `seconds`. With a period of 8 and no phase it is 0 at the
// start, 1 after 2 seconds and -1 after 6.
float Wave(float seconds, float phase) {
  return std::sin(FullTurn * static_cast<float>(Time::RealSeconds()) / seconds + phase);
}

class Sway : public Component {
 public:
  Sway(float degrees, float seconds) : _degrees(degrees), _seconds(seconds) {}

 private:
  void OnFrame() override { Host().SetLocalRotation(_degrees * Wave(_seconds, 0)); }

  float _degrees;
  float _seconds;
};

// A speck of pollen that wanders about its anchor and twinkles.
class Mote : public Component {
 public:
  Mote(ui::Image& image, float phase) : _image(image), _phase(phase) {}

 private:
  void OnFrame() override {
    // The two axes have different periods, so the mote does not merely run back and forth on a
    // line. It stays within 70 and 45 of its anchor.
    _image->Bounds().SetAnchoredPosition({70 * Wave(13, _phase), 45 * Wave(8, 2 * _phase)});
    // Runs from 0.15 to 0.95, so a mote never vanishes altogether.
    _image->SetAlpha(0.55f + 0.4f * Wave(3, 3 * _phase));
  }

  Handle<ui::Image> _image;
  float _phase;
};

void AddPlant(Parent parent, std::string_view sprite, Vec2 anchor, Vec2 position, Vec2 scale,
              float swaySeconds) {
  ui::Image& plant = ui::AddImage(parent, "Plant", sprite);
  // The plant sways, and is mirrored, about its sprite's own pivot, which is also the point that
  // `position` places.
  plant.Bounds().Pin(anchor, position).SetPivot(plant.GetSprite().Pivot());
  plant.Host().SetLocalScale(scale);
  plant.Host().Add<Sway>(2.5f, swaySeconds);
}

void AddMotes(Parent parent) {
  for (int i = 0; i < MoteCount; ++i) {
    const auto index = static_cast<float>(i);
    // Steps of the golden ratio scatter evenly.
    const float height = glm::fract(index * std::numbers::phi_v<float>);
    // Height also sets the size. Mote 1 has a height of 0.618, so it is 33 wide and is pinned at
    // 0.107 across and 0.43 up.
    ui::Image& mote = AddIcon(parent, "Mote", "ui/glow", 22 + 18 * height);
    mote.Bounds().Pin({(index + 0.5f) / MoteCount, 0.12f + 0.5f * height});
    mote.SetTint(MoteColor);
    mote.Host().Add<Mote>(mote, index);
  }
}

}  // namespace

ui::Box& AddMenuBackdrop(Parent panel, Color shade, float sceneryScale) {
  auto& backdrop = ui::Add<ui::Group>(panel, "Backdrop");
  backdrop.SetTint(shade);
  backdrop.Bounds().Stretch().Host().Add<ui::Mask>();
  Object& valley = ui::Add<ui::Image>(backdrop, "Valley").Host();
  valley.Add<ContainedSpriteLoader>(ContainedSprites::MainMenuBackground);
  // Only the valley is enlarged; the plants and motes keep their size and are spread by their
  // anchors.
  valley.SetLocalScale(sceneryScale);
  AddMotes(backdrop);
  // A negative scale mirrors a sprite, so two pictures serve for six plants. All sway with the
  // same phase, and it is their different periods that keep them out of step.
  AddPlant(backdrop, "menu/vine", {0.2f, 1}, {0, 10}, {0.9f, 0.9f}, 5.3f);
  AddPlant(backdrop, "menu/vine", {0.55f, 1}, {0, 90}, {-0.85f, 0.85f}, 4.1f);
  AddPlant(backdrop, "menu/fern", Anchor::TopLeft, {-30, 30}, {0.95f, -0.95f}, 6.7f);
  AddPlant(backdrop, "menu/fern", Anchor::TopRight, {30, 30}, {-0.95f, -0.95f}, 5.9f);
  AddPlant(backdrop, "menu/fern", Anchor::BottomLeft, {-30, -30}, {1, 1}, 4.7f);
  AddPlant(backdrop, "menu/fern", Anchor::BottomRight, {30, -30}, {-1, 1}, 5.1f);
  return backdrop.Bounds();
}

}  // namespace zubo::kit
