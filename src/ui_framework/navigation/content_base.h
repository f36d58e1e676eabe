// The base of every screen. A view lies hidden in the scene until its manager opens it.
#pragma once

#include "ui_framework/content_params.h"

namespace engine {
class Camera;
}

namespace zubo {

class ContentBase : public Component {
 public:
  virtual void Initialize(const ContentParams& params);
  // Only hides the view. An override ends with `OnClosed`.
  virtual void Close();
  virtual void OnOpened();
  virtual void OnClosed();

  Camera& MainCamera() const;
  Camera& UiCamera() const;

  zubo::ContentType ContentType = zubo::ContentType::Unknown;
  // Names of sound groups.
  std::string OpeningAudioClip;
  std::string ClosingAudioClip;
  std::function<void(bool)> CloseCallback;
  Action OpenCallback;
  // Cleared once it has been reported, so that it never carries over to the next showing.
  bool IsSuccess = false;

  Event<> Opening;
  Event<> Opened;
  // With `IsSuccess`.
  Event<bool> Closed;

 protected:
  // Whether closing it turns the cameras beneath on again, which a blurred popup over a race turns
  // off while its snapshot stands in for them.
  virtual bool TurnsCamerasOnAsClosed() const { return true; }
};

}  // namespace zubo
