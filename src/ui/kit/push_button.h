// The game's button: it sinks when pressed and turns grey when locked. The sound director clicks
// for it; a `CustomAudioPlayer` beside it changes or silences that click.
#pragma once

#include "engine/ui/button.h"
#include "ui/kit/theme.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo::kit {

class PushButton : public ui::Button {
 public:
  // For a button with one of the kit's faces, "button" or "round". Any other button only shrinks
  // when pressed and dims when locked.
  void SetFace(ui::Image& face, std::string kind, Hue hue);
  void SetHue(Hue hue);
  // Locks the button and hangs a padlock on it. `SetInteractable` locks it without the padlock.
  void SetLocked(bool isLocked);

  // Holds the looks, and is what moves. Add further pictures and texts here.
  Handle<ui::Box> Content;
  // Either may be absent.
  Handle<ui::Label> Caption;
  Handle<ui::Image> Icon;

 protected:
  void OnAttach() override;

 private:
  void ShowState();

  Handle<ui::Image> _face;
  Handle<Object> _padlock;
  std::string _faceKind;
  Hue _hue = Hue::Green;
};

}  // namespace zubo::kit
