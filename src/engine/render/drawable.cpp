/*
 * Keeps the enabled drawables in an unordered list, from which each `DrawAll` picks those to show,
 * sorts them and draws them. Enabling and disabling keep each drawable's slot in step with its
 * place there. Drawables below a group are left out, for the group to draw.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/batcher.h"
#include "engine/render/held_picture.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Each takes itself off these lists when it is disabled, which an engine reset does to all.
std::vector<Drawable*> enabled;
std::vector<const Drawable*> groups;
std::vector<Drawable*> shown;
std::uint64_t createdCount = 0;

// Asks from the parent, so that a drawable on the group's own object does not count as below it.
bool IsDrawnByGroup(const Drawable& drawable) {
  const Object* parent = drawable.Host().Parent();
  if (parent == nullptr || drawable.DrawsDescendants()) return false;
  return std::ranges::any_of(
      groups, [&](const Drawable* group) { return parent->IsWithin(group->Host()); });
}

}  // namespace

bool Drawable::IsShown(const Drawable& drawable, const Batcher& batcher) {
  if (const HeldPicture* holder = drawable._holder.Get(); holder && holder->IsActiveAndEnabled()) {
    return false;
  }
  if (!batcher.ShowsLayer(drawable.Host().Layer())) return false;
  // Without bounds it counts as in view.
  const std::optional<Rect> bounds = drawable.Bounds();
  return (!bounds || batcher.Shows(*bounds)) && !IsDrawnByGroup(drawable);
}

bool Drawable::IsDrawnBefore(const Drawable& other) const {
  // The serial differs for each drawable, so ties are settled the same way in every frame although
  // the sort is not stable.
  return std::tuple(SortingLayer, SortingOrder, _serial) <
         std::tuple(other.SortingLayer, other.SortingOrder, other._serial);
}

Drawable::Drawable() : _serial(createdCount++) {}

void Drawable::DrawAll(Batcher& batcher) {
  shown.clear();
  for (Drawable* drawable : enabled) {
    if (IsShown(*drawable, batcher)) shown.push_back(drawable);
  }
  std::ranges::sort(shown, [](const Drawable* first, const Drawable* second) {
    return first->IsDrawnBefore(*second);
  });
  const Rect view = batcher.View();
  for (Drawable* drawable : shown) {
    Guarded([&] { drawable->Draw(batcher); });
    // A `Draw` may change the view, but the next drawable was picked for this one.
    if (batcher.View() != view) batcher.SetView(view);
  }
}

void Drawable::OnEnable() {
  _slot = enabled.size();
  enabled.push_back(this);
  if (DrawsDescendants()) groups.push_back(this);
}

void Drawable::OnDisable() {
  // A slot may be out of date or never set, so the entry itself must match.
  if (_slot >= enabled.size() || enabled[_slot] != this) return;
  // The last entry fills the gap: of slots 0 to 3, disabling 1 moves 3 there, without shifting the
  // rest.
  enabled[_slot] = enabled.back();
  enabled[_slot]->_slot = _slot;
  enabled.pop_back();
  std::erase(groups, this);
}

}  // namespace engine
