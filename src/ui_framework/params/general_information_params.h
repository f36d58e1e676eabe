// The request of the game's one generic message box.
#pragma once

#include "ui_framework/content_params.h"

namespace zubo {

struct GeneralInformationButtonInfo {
  // Already translated.
  std::string Text;
  engine::Color Color;
  // The popup stays open unless this closes it.
  engine::Action Action;
};

struct GeneralInformationParams : PopupParams {
  using ButtonInfos = std::vector<GeneralInformationButtonInfo>;
  static constexpr size_t MaxButtons = 3;

  // Both throw for more than `MaxButtons`.
  GeneralInformationParams(std::string title, std::string description, ButtonInfos buttons = {})
      : GeneralInformationParams(std::move(title), std::move(description), true,
                                 std::move(buttons)) {}
  GeneralInformationParams(std::string title, std::string description, bool isClosable,
                           ButtonInfos buttons)
      : PopupParams(ContentType::GeneralInfoPopup, NavigationType::Queue),
        Title(std::move(title)),
        Description(std::move(description)),
        IsClosable(isClosable),
        Buttons(std::move(buttons)) {
    if (Buttons.size() > MaxButtons) throw std::out_of_range("A message has at most three buttons");
  }

  // Empty hides the title.
  std::string Title;
  std::string Description;
  bool IsClosable;
  ButtonInfos Buttons;
};

}  // namespace zubo
