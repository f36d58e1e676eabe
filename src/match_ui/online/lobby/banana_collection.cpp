/*
 * Shows the pile at `count - 1` and hides the one before it: going from 1 to 2 shows index 1 and
 * hides index 0.
 */
#include "match_ui/online/lobby/banana_collection.h"

namespace zubo {

void BananaCollection::SetBananaCount(uint8_t count) {
  if (count > _bananaCollection.size()) return;
  if (count == 0) {
    for (const Handle<Object>& pile : _bananaCollection) pile->SetActive(false);
  } else {
    _bananaCollection[count - 1]->SetActive(true);
    if (count >= 2) _bananaCollection[count - 2]->SetActive(false);
  }
  _bananaCount = count;
}

}  // namespace zubo
