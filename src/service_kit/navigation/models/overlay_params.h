// What an overlay of the kit's navigation is opened with.
#pragma once

#include "service_kit/navigation/models/content_params.h"

namespace TollikNavigation::Models {

class OverlayParams : public ContentParams {
 public:
  OverlayParams(std::string contentType, bool ignoreCloseButton, bool showBackgroundImage,
                bool animationEnabled)
      : ContentParams(std::move(contentType)),
        IgnoreCloseButton(ignoreCloseButton),
        ShowBackgroundImage(showBackgroundImage),
        AnimationEnabled(animationEnabled) {}

  // For the view; the managers do not read these two.
  bool IgnoreCloseButton = false;
  bool ShowBackgroundImage = true;
  // Scales in and out, or shows and hides at once.
  bool AnimationEnabled = true;
};

}  // namespace TollikNavigation::Models
