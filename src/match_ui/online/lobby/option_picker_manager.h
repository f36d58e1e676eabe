// Steps left and right through a list of options, going round at the ends.
#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class Label;
}

namespace zubo {

namespace kit {
class PushButton;
}

class OptionPickerManager : public Component {
 public:
  void Initialize(std::vector<std::string> options, int defaultIndex);
  // An index outside the list, or an option not in it, is ignored.
  void SetOption(int index);
  void SetOption(std::string_view option);
  const std::string& GetCurrentOptionValue() const;
  void OnLeftClick();
  void OnRightClick();

  std::vector<std::string> Options;
  int CurrentIndex = 0;
  int DefaultIndex = 0;
  Handle<kit::PushButton> LeftButton;
  Handle<kit::PushButton> RightButton;
  Handle<ui::Label> TitleText;
  Handle<ui::Label> OptionText;
};

}  // namespace zubo
