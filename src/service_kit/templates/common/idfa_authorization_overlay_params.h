// What the tracking pre-prompt is opened with: the two flags of the permission flow that asked
// for it.
#pragma once

#include "service_kit/navigation/models/overlay_params.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Models {

class IDFAAuthorizationOverlayParams : public TollikNavigation::Models::OverlayParams {
 public:
  IDFAAuthorizationOverlayParams(bool openedAtStart, bool isInitial, std::string contentType,
                                 bool ignoreCloseButton, bool showBackgroundImage,
                                 bool animationEnabled)
      : OverlayParams(std::move(contentType), ignoreCloseButton, showBackgroundImage,
                      animationEnabled),
        OpenedAtStart(openedAtStart),
        IsInitial(isInitial) {}

  bool OpenedAtStart = false;
  bool IsInitial = false;
};

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Models
