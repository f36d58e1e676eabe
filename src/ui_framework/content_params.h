// The requests with which screens are opened. A screen that needs data derives its own.
#pragma once

#include <memory>

#include "foundation/prelude.h"
#include "ui_framework/content_type.h"

namespace engine::ui {
class Image;
}

namespace zubo {

enum class PanelTransitionType : uint8_t { None = 0, Slide = 9, Crossfade = 10 };
// Where a request enters the wait list: behind all others, or before them.
enum class NavigationType : uint8_t { Queue, Stack };
// The edge of the screen from which a notification slides in.
enum class LocationType : uint8_t { Bottom, Left, Top, Right };

struct ContentParams {
  ContentParams() = default;
  explicit ContentParams(zubo::ContentType contentType) : ContentType(contentType) {}
  ContentParams(const ContentParams&) = default;
  ContentParams& operator=(const ContentParams&) = default;
  virtual ~ContentParams() = default;

  // Throws when the request is of another class.
  template <class T>
  const T& As() const {
    return dynamic_cast<const T&>(*this);
  }
  template <class T>
  const T* TryAs() const {
    return dynamic_cast<const T*>(this);
  }

  zubo::ContentType ContentType = zubo::ContentType::Unknown;
  // Is given the view's `IsSuccess`. Use `Bind` for a callback that touches its opener.
  std::function<void(bool)> CloseCallback;
  Action OpenCallback;
};

struct PanelParams : ContentParams {
  PanelParams(zubo::ContentType contentType, PanelTransitionType transitionType)
      : ContentParams(contentType), TransitionType(transitionType) {}

  PanelTransitionType TransitionType;
  // Filled in by the panel manager.
  Handle<ui::Image> TransitionImage;
};

struct PopupParams : ContentParams {
  using OpeningAnimation = std::function<void(Object& popup, Action onComplete)>;

  PopupParams(zubo::ContentType contentType, zubo::NavigationType navigationType,
              OpeningAnimation customOpeningAnimation = {}, bool forceShow = false)
      : ContentParams(contentType),
        NavigationType(navigationType),
        CustomOpeningAnimation(std::move(customOpeningAnimation)),
        ForceShow(forceShow) {}

  // All requests for one popup count as the same request.
  bool operator==(const PopupParams& other) const { return ContentType == other.ContentType; }

  // Lets the popup hand its close callback on to the popup that it opens next.
  bool PassCallbackToOpeningPopup = false;
  zubo::NavigationType NavigationType;
  OpeningAnimation CustomOpeningAnimation;
  // Opens also on a panel that does not allow this popup.
  bool ForceShow;
  int SortingOrder = 0;
};

struct NotificationParams : PopupParams {
  NotificationParams(zubo::ContentType contentType, zubo::LocationType locationType,
                     float openingTime, float closingTime, float duration,
                     zubo::NavigationType navigationType)
      : PopupParams(contentType, navigationType),
        LocationType(locationType),
        ClosingTime(closingTime),
        OpeningTime(openingTime),
        Duration(duration) {}

  zubo::LocationType LocationType;
  float ClosingTime;
  float OpeningTime;
  float Duration;
};

// Owns a request of any class derived from `Base`. Callers pass the request itself:
// `Nav::Popup()->Register(PowerUpParams(type))`.
template <class Base>
class Request : public std::shared_ptr<Base> {
 public:
  Request() = default;
  template <std::derived_from<Base> Params>
  Request(Params params) : std::shared_ptr<Base>(std::make_shared<Params>(std::move(params))) {}
};

}  // namespace zubo
