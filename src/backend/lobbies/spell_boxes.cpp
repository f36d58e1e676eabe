/*
 * Splits the positions of a map into standing and free ones, and moves them between the two lists:
 * a collected position goes to the back of the free ones, and a due respawn takes the front one.
 */
#include "backend/lobbies/spell_boxes.h"

#include <numeric>

#include "models/common/list_extensions.h"

namespace zubo::backend {
namespace {

constexpr engine::TimeSpan RespawnDelay = std::chrono::seconds(3);

}  // namespace

SpellBoxes::SpellBoxes(std::uint8_t positionCount, engine::Random& random)
    : _standing(positionCount) {
  std::iota(_standing.begin(), _standing.end(), 0);
  ListExtensions::Shuffle(_standing, random);
  // With 7 positions, the last 3 of the shuffled list become free and 4 stay standing.
  _free.assign(_standing.end() - positionCount / 2, _standing.end());
  _standing.resize(positionCount - _free.size());
}

bool SpellBoxes::Collect(std::uint8_t position, engine::TimeSpan now) {
  if (std::erase(_standing, position) == 0) return false;
  _free.push_back(position);
  _respawnTimes.push_back(now + RespawnDelay);
  return true;
}

std::optional<std::uint8_t> SpellBoxes::Respawn(engine::TimeSpan now) {
  // Gives back one box at most, so several that are due take several calls.
  if (_respawnTimes.empty() || now < _respawnTimes.front()) return std::nullopt;
  _respawnTimes.pop_front();
  _standing.push_back(_free.front());
  _free.pop_front();
  return _standing.back();
}

}  // namespace zubo::backend
