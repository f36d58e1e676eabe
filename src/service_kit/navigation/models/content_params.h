// What a screen of the kit's navigation is opened with: its key and the callbacks it hands on.
#pragma once

#include "service_kit/navigation/navigation_prelude.h"

namespace TollikNavigation::Models {

class ContentParams {
 public:
  ContentParams() = default;
  explicit ContentParams(std::string contentType) : ContentType(std::move(contentType)) {}
  ContentParams(const ContentParams&) = default;
  ContentParams& operator=(const ContentParams&) = default;
  virtual ~ContentParams() = default;

  // The class's qualified name, as a log line shows a params object.
  std::string ToString() const;

  std::string ContentType;
  // With the view's success flag, after it has closed.
  std::function<void(bool)> CloseCallback;
  // After the view has finished opening.
  Action OpenCallback;
};

}  // namespace TollikNavigation::Models
