/*
 * Places the banner's backdrop at the lower edge of the safe area and makes it taller by the
 * screen height outside that area. `Initialize` must run first, because it finds the box that the
 * other methods use unchecked.
 */
#include "service_kit/templates/ad/banner_background_element.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Elements {

using engine::Rect;
using engine::Vec2;

void BannerBackgroundElement::Initialize() {
  _rectTransform = Host().Find<engine::ui::Box>();
  Adjust();
}

void BannerBackgroundElement::Adjust() {
  const Rect safeArea = SafeArea.value_or(Rect{{0, 0}, engine::Screen::Size()});
  Host().SetPosition(engine::ui::Canvas::FromScreen({safeArea.Max.x * 0.5f, safeArea.Min.y}));
  // With the pivot on the top edge, the added height goes downwards.
  ChangePivot({0.5f, 1});
  // The margins are in screen pixels, and the box in canvas units.
  const float pixelsToCanvas = engine::ui::Canvas::Size().y / engine::Screen::Size().y;
  // On a 2000 pixel screen with a 1000 unit canvas, a safe height of 1900 gives 100 * 0.5 = 50
  // units.
  const float unsafeMargin = (engine::Screen::Size().y - safeArea.Height()) * pixelsToCanvas;
  const Vec2 sizeDelta = _rectTransform->SizeDelta();
  const float height = unsafeMargin + sizeDelta.y;
  _rectTransform->SetSizeDelta({sizeDelta.x, sizeDelta.y + height - _rectTransform->Height()});
}

void BannerBackgroundElement::ChangePivot(Vec2 pivot) {
  // From pivot y 0.5 to 1 on an unrotated box 100 high, this is -50, so the position moves up by
  // 50.
  const Vec2 scaled =
      (_rectTransform->Pivot() - pivot) * _rectTransform->Size() * Host().LocalScale();
  const Vec2 offset = engine::Rotated(scaled, Host().LocalRotation());
  _rectTransform->SetPivot(pivot);
  Host().SetLocalPosition(Host().LocalPosition() - offset);
}

}  // namespace Game::TollikTemplates::UI::Ad::Scripts::Views::Elements
