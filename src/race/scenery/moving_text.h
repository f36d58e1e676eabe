// Short texts that float up in the world and fade, such as what a banana is worth.
#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class TextRenderer;
}  // namespace engine

namespace zubo {

// A banana is gathered in a physics step, so that a text starts without a routine or a tween and
// takes its label from a pool filled beforehand: the step allocates nothing.
class MovingText final : public Component {
 public:
  // Shown by the instance that was created last. Times are real seconds.
  static void Move(Vec2 from, Vec2 to, Color color, std::string text, float duration, float delay);

 private:
  struct Flight {
    Vec2 From;
    Vec2 To;
    Color Tint;
    std::string Text;
    // Real time.
    TimeSpan Shows;
    float Duration = 0;
    // Until it shows, none.
    Handle<TextRenderer> Label;
  };

  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override;
  // False once it has ended.
  bool Fly(Flight& flight, TimeSpan now);
  static void Land(Flight& flight);

  std::vector<Flight> _flights;
};

}  // namespace zubo
