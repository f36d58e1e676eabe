// Shows tutorial objects for a while each time it is enabled, and hides them again; an object
// marked for one time stays hidden once it has been shown.
#pragma once

#include <utility>
#include <vector>

#include "foundation/prelude.h"

namespace zubo {

class DisposeObjects : public Component {
 public:
  struct TimeDetails {
    // Real seconds that the object stays visible.
    float Time = 1;
    bool OneTime = false;
  };
  using Objects = std::vector<std::pair<Handle<Object>, TimeDetails>>;

  explicit DisposeObjects(Objects objects) : _objectDictionary(std::move(objects)) {}

 private:
  void OnEnable() override;

  Objects _objectDictionary;
};

}  // namespace zubo
