/*
 * Records where each element is shown and where it hides, then tweens between the two. The
 * position lists share their indices with the element list.
 */
#include "app_services/tutorials/slide_objects.h"

#include "engine/ui/box.h"
#include "engine/ui/canvas.h"

namespace zubo {

// On a 1920 by 1080 canvas, a 200 by 100 element shown at (50, 30) waits at (-2120, 30) for Left
// and at (50, 1180) for Top.
Vec2 SlideObjects::OffScreen(Position from, Vec2 shown, Vec2 size) {
  // In canvas units, which the anchored position counts in at any pixel density.
  const Vec2 screen = ui::Canvas::Size();
  const float left = -screen.x - size.x;
  const float right = screen.x + size.x;
  const float top = screen.y + size.y;
  const float bottom = -screen.y - size.y;
  switch (from) {
    case Position::Top: return {shown.x, top};
    case Position::Bottom: return {shown.x, bottom};
    case Position::Left: return {left, shown.y};
    case Position::Right: return {right, shown.y};
    case Position::TopLeft: return {left, top};
    case Position::TopRight: return {right, top};
    case Position::BottomLeft: return {left, bottom};
    case Position::BottomRight: return {right, bottom};
  }
  return shown;
}

void SlideObjects::OnCreate() {
  if (_ready) return;
  for (const auto& [element, details] : _objectDictionary) {
    // The shown position has to be saved before the move below overwrites it.
    _destinationPosList.push_back(element->AnchoredPosition());
    element->Host().SetActive(false);
    element->SetAnchoredPosition(
        OffScreen(details.From, element->AnchoredPosition(), element->Size()));
    _initialPosLists.push_back(element->AnchoredPosition());
  }
  _ready = true;
}

void SlideObjects::SlideIn(std::function<void()> callback) {
  StartRoutine(Slide(true, std::move(callback)));
}

void SlideObjects::SlideOut(std::function<void()> callback) {
  StartRoutine(Slide(false, std::move(callback)));
}

Routine SlideObjects::Slide(bool in, std::function<void()> callback) {
  // A slide requested before OnCreate waits here, as the position lists are still empty.
  co_await Until([this] { return _ready; });
  for (std::size_t i = 0; i < _objectDictionary.size(); ++i) {
    const auto& [element, details] = _objectDictionary[i];
    if (!element) continue;
    const Handle<Object> host(element->Host());
    // All tweens start in one pass, so the last element's time decides when the callback runs,
    // even if an earlier one takes longer.
    const bool isLast = i + 1 == _objectDictionary.size();
    const Vec2 to = in ? _destinationPosList[i] : _initialPosLists[i];
    Tween::MoveAnchored(*element, to, details.Time)
        .Ease(Ease::OutCirc)
        .OnStart(this,
                 [host, in] {
                   if (in && host) host->SetActive(true);
                 })
        .OnComplete(this, [host, in, isLast, callback] {
          // Hidden only on arrival, so that the way out stays visible.
          if (!in && host) host->SetActive(false);
          if (isLast && callback) callback();
        });
  }
}

}  // namespace zubo
