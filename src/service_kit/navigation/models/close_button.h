// The close button of a popup or an overlay, with the things that are shown and hidden with it.
#pragma once

#include "engine/ui/button.h"
#include "service_kit/navigation/navigation_prelude.h"

namespace TollikNavigation::Models {

struct CloseButton {
  // Does nothing without a button. Shown, it calls `onClick` when pressed.
  template <class View>
  void SetVisibility(bool show, View* view, void (View::*onClick)()) const {
    if (!Button) return;
    for (const Handle<Object>& element : Elements) {
      if (element) element->SetActive(show);
    }
    Button->Host().SetActive(show);
    Button->Clicked.Unsubscribe(view, onClick);
    if (show) Button->Clicked.Subscribe(view, onClick);
  }
  bool IsShown() const { return Button && Button->Host().IsActiveSelf(); }

  Handle<engine::ui::Button> Button;
  std::vector<Handle<Object>> Elements;
};

}  // namespace TollikNavigation::Models
