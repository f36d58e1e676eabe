/*
 * Keeps a badge's number, text and visibility in step through SetCount, which Build calls with
 * zero so that a new badge starts hidden.
 */
#include "ui/menus/count_badge.h"

#include "ui/kit/kit.h"

namespace zubo {
namespace {

constexpr int HighestShown = 99;

}  // namespace

CountBadge& CountBadge::Build(Object& parent, std::string_view name) {
  const kit::Badge parts = kit::AddBadge(parent, name);
  auto& badge = parts.Root.Add<CountBadge>();
  badge._text = parts.Count;
  badge.SetCount(0);
  return badge;
}

void CountBadge::SetCount(int count) {
  // A negative count is stored as 0, while Count() still gives 150 when the text reads "99+".
  _count = std::max(count, 0);
  Host().SetActive(_count > 0);
  _text->SetText(
      fmt::format("{}{}", std::min(_count, HighestShown), _count > HighestShown ? "+" : ""));
}

}  // namespace zubo
