// What a popup of the kit's navigation is requested with, and where it waits.
#pragma once

#include "service_kit/navigation/models/content_params.h"

namespace TollikNavigation::Models {

enum class NavigationType : uint8_t { Queue = 0, Stack = 1 };

class PopupParams : public ContentParams {
 public:
  PopupParams(std::string contentType, Models::NavigationType navigationType,
              bool forceShow = false)
      : ContentParams(std::move(contentType)),
        NavigationType(navigationType),
        ForceShow(forceShow) {}

  // The same object, or params of one class for the same key.
  bool operator==(const PopupParams& other) const {
    return this == &other || (typeid(*this) == typeid(other) && ContentType == other.ContentType);
  }

  Models::NavigationType NavigationType = NavigationType::Queue;
  // At the front of the wait list, it opens even where a panel forbids it.
  bool ForceShow = false;
  // The popups' canvas order plus 5, written when the popup opens.
  int SortingOrder = 0;
};

}  // namespace TollikNavigation::Models

template <>
struct std::hash<TollikNavigation::Models::PopupParams> {
  size_t operator()(const TollikNavigation::Models::PopupParams& params) const {
    return std::hash<std::string>()(params.ContentType);
  }
};
