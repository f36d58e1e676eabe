#include "engine/render/drawable.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/batcher.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Each takes itself off these lists when it is disabled, which an engine reset does to all.
std::vector<Drawable*> enabled;
std::vector<const Drawable*> groups;
std::vector<Drawable*> shown;
std::uint64_t createdCount = 0;

bool IsDrawnByGroup(const Drawable& drawable) {
  const Object* parent = drawable.Host().Parent();
  if (parent == nullptr || drawable.DrawsDescendants()) return false;
  return std::ranges::any_of(
      groups, [&](const Drawable* group) { return parent->IsWithin(group->Host()); });
}

bool IsShown(const Drawable& drawable, const Batcher& batcher) {
  if (!batcher.ShowsLayer(drawable.Host().Layer())) return false;
  const std::optional<Rect> bounds = drawable.Bounds();
  return (!bounds || batcher.Shows(*bounds)) && !IsDrawnByGroup(drawable);
}

}  // namespace

Drawable::Drawable() : _serial(createdCount++) {}

void Drawable::DrawAll(Batcher& batcher) {
  shown.clear();
  for (Drawable* drawable : enabled) {
    if (IsShown(*drawable, batcher)) shown.push_back(drawable);
  }
  std::ranges::sort(shown, {}, [](const Drawable* drawable) {
    return std::tuple(drawable->SortingLayer, drawable->SortingOrder, drawable->_serial);
  });
  const Rect view = batcher.View();
  for (Drawable* drawable : shown) {
    Guarded([&] { drawable->Draw(batcher); });
    if (batcher.View() != view) batcher.SetView(view);
  }
}

void Drawable::OnEnable() {
  _slot = enabled.size();
  enabled.push_back(this);
  if (DrawsDescendants()) groups.push_back(this);
}

void Drawable::OnDisable() {
  if (_slot >= enabled.size() || enabled[_slot] != this) return;
  enabled[_slot] = enabled.back();
  enabled[_slot]->_slot = _slot;
  enabled.pop_back();
  std::erase(groups, this);
}

}  // namespace engine
