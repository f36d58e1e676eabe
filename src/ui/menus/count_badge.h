// A red count on the corner of a button, which hides at zero and stops at "99+".
#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class Label;
}

namespace zubo {

class CountBadge : public Component {
 public:
  static CountBadge& Build(Object& parent, std::string_view name);

  int Count() const { return _count; }
  void SetCount(int count);

 private:
  Handle<ui::Label> _text;
  int _count = 0;
};

}  // namespace zubo
