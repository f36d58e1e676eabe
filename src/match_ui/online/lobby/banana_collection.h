// A pile that shows one of several sizes.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class BananaCollection : public Component {
 public:
  uint8_t BananaCount() const { return _bananaCount; }
  // 0 hides every pile; a count above the number of piles is ignored.
  void SetBananaCount(uint8_t count);

  std::vector<Handle<Object>> _bananaCollection;

 private:
  uint8_t _bananaCount = 0;
};

}  // namespace zubo
