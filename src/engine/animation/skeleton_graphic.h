// An animated skeleton among the widgets of a canvas, with its origin on the object. Its size comes
// from the object's scale, not from its box.
#pragma once

#include "engine/animation/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
 public:
  explicit SkeletonGraphic(SkeletonDataPtr data) : SkeletonPlayer(std::move(data), 1) {}
  // By its name under content/skeletons.
  explicit SkeletonGraphic(std::string_view name) : SkeletonGraphic(SkeletonData::Named(name)) {}

  void Draw(Batcher& batcher, const Affine& transform, Color shade) override {
    DrawSkeleton(batcher, transform, Tint() * shade);
  }

 protected:
  void OnAttach() override {
    Graphic::OnAttach();
    PlayWith(*this);
  }
};

}  // namespace engine::ui
