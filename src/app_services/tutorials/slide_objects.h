// Slides a set of interface elements in from the screen's edges and back out, as a tutorial brings
// in its hints and takes them away. The elements start hidden and off screen.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "foundation/prelude.h"

namespace engine::ui {
class Box;
}  // namespace engine::ui

namespace zubo {

class SlideObjects : public Component {
 public:
  // The edge or corner that an element comes from.
  enum class Position : uint8_t {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    TopLeft = 4,
    TopRight = 5,
    BottomLeft = 6,
    BottomRight = 7,
  };
  struct TweenDetails {
    Position From = Position::Left;
    // Game seconds.
    float Time = 0.5f;
  };
  // In the order in which they slide; the callback of a slide waits for the last.
  using Elements = std::vector<std::pair<Handle<ui::Box>, TweenDetails>>;

  explicit SlideObjects(Elements elements) : _objectDictionary(std::move(elements)) {}

  void SlideIn(std::function<void()> callback = {});
  void SlideOut(std::function<void()> callback = {});

  // Where an element of that size, now at `shown`, waits off screen: a canvas away, so that it is
  // out of sight from any anchor.
  static Vec2 OffScreen(Position from, Vec2 shown, Vec2 size);

 private:
  void OnCreate() override;
  Routine Slide(bool in, std::function<void()> callback);

  Elements _objectDictionary;
  std::vector<Vec2> _destinationPosList;
  std::vector<Vec2> _initialPosLists;
  bool _ready = false;
};

}  // namespace zubo
