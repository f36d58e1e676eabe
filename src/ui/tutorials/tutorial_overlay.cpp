#include "ui/tutorials/tutorial_overlay.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

#include "app_services/tutorials/tutorial.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio.h"
#include "engine/text/localization.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui.h"
#include "ui/tutorials/tutorial_list.h"

namespace zubo {
namespace {

using Guidemark::Tutorial;
using Guidemark::TutorialFrame;
using Guidemark::TutorialFrameData;

// Around the target, so that its own outline shows inside ours.
constexpr float OutlineMargin = 18;
constexpr float ArrowGap = 14;
constexpr float BubbleMargin = 24;
// The arrow's drawn length with its bobbing.
constexpr float ArrowLength = 140;
// Narrower, the bubble's words would no longer fit its height.
constexpr float NarrowestBubble = 300;
constexpr float LettersPerSecond = 60;
// Half of Zuvu's drawn width, with his waving arm.
constexpr float ZuvuHalfWidth = 150;
constexpr float ArrowWidth = 110;
// The places that the bubble is tried at, this far apart.
constexpr float BubbleStep = 40;
constexpr float TargetWeight = 100;
constexpr float TextWeight = 4;
// A backdrop this big hides the screen behind it.
constexpr float MostOfTheScreen = 0.9f;

Object* FindPath(std::string_view path) {
  const size_t slash = path.find('/');
  Object* first = Object::FindByName(path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  if (Object* child = first->FindChild(path.substr(slash + 1))) return child;
  // A name deep inside the root, such as a button that moves between rows as the screen changes.
  return first->FindDescendant(path.substr(path.rfind('/') + 1));
}

}  // namespace

TutorialOverlay& TutorialOverlay::Build(Object& scene) {
  auto& overlay = scene.AddChild("TutorialOverlay").Add<TutorialOverlay>();
  BuildTutorialOverlayLayout(overlay);
  overlay.Tutorials = TutorialList();
  return overlay;
}

void TutorialOverlay::OnCreate() {
  Tutorial::Init();
  if (Guidemark::TutorialData::SaveProgress) Guidemark::TutorialData::AssignData();
  ConfigureIdle();
}

bool TutorialOverlay::IsValid() const {
  return _darkeningCanvas && _guideCanvas && !Tutorials.empty();
}

ui::Box& TutorialOverlay::Icon() const { return *_icon; }
ui::Label& TutorialOverlay::Text() const { return *_text; }
ui::Box& TutorialOverlay::TextBackground() const { return *_textBackground; }
ui::Box& TutorialOverlay::SpeechBubbleNotch() const { return *_notch; }
ui::SkeletonGraphic& TutorialOverlay::Zuvu() const { return *_zuvu; }
Object* TutorialOverlay::CurrentTarget() const { return _target ? _target.Get() : nullptr; }

TutorialFrameData* TutorialOverlay::CurrentFrame() const {
  if (!Tutorial::IsPlaying()) return nullptr;
  const int id = Tutorial::Id();
  if (id < 0 || id >= static_cast<int>(Tutorials.size())) return nullptr;
  auto& frames = const_cast<TutorialOverlay*>(this)->Tutorials[id].Frames;
  const int frame = TutorialFrame::Id();
  return frame >= 0 && frame < static_cast<int>(frames.size()) ? &frames[frame] : nullptr;
}

Object* TutorialOverlay::ResolveTarget(TutorialFrameData& frame) const {
  if (frame.Target) return frame.Target.Get();
  if (frame.TargetPath.empty()) return nullptr;
  return FindPath(frame.TargetPath);
}

void TutorialOverlay::RefreshData() {}

void TutorialOverlay::RefreshSequence() {
  RefreshData();
  // A tutorial that starts over a running one finds its target still lifted.
  if (_isLifted) CleanUpSequence();
  TutorialFrameData* frame = CurrentFrame();
  if (!frame) return ConfigureIdle();
  Object* target = ResolveTarget(*frame);
  if (!target) DebugLog(fmt::format("The target {} is not in the scene", frame->TargetPath));

  const bool lifts = frame->HighlightsTarget && target && target->IsActive();
  // With nothing lifted, the darkening would leave the player no way on.
  _darkeningCanvas->Host().SetActive(frame->DarkensScreen && lifts);
  _guideCanvas->Host().SetActive(true);
  _target = target ? Handle<Object>(*target) : Handle<Object>{};
  if (lifts) LiftTarget(*target, *frame);
  _outline->Host().SetActive(lifts);
  _arrow->Host().SetActive(lifts && frame->ShowsArrow);
  PlaceOutlineAndArrow();

  _icon->Host().SetActive(true);
  _textBackground->Host().SetActive(frame->ShowsText);
  _text->Host().SetActive(frame->ShowsText);
  _fullText = Localization::Translate(
      fmt::format("Tutorial/Tutorial{}Frame{}", Tutorial::Id(), TutorialFrame::Id()));
  _typing.Stop();
  if (frame->ShowsText) _typing = StartRoutine(TypeText(_fullText));
  if (!frame->Sound.empty()) Audio::Play(frame->Sound);
}

void TutorialOverlay::LiftTarget(Object& target, const TutorialFrameData& frame) {
  if (!frame.TargetOnTop) return;
  ui::Canvas* canvas = target.Find<ui::Canvas>();
  _liftedCanvasAdded = canvas == nullptr;
  if (!canvas) canvas = &target.Add<ui::Canvas>();
  _liftedHadOrder = canvas->HasOwnOrder();
  _liftedOldOrder = canvas->Order();
  canvas->SetOrder(LiftedOrder);
  _liftedOldLayer = target.Layer();
  target.SetLayer(_darkeningCanvas->Host().Layer());
  _isLifted = true;
  if (frame.DetectsClicks) {
    if (auto* button = target.Find<ui::Button>()) {
      _targetButton = *button;
      button->Clicked.Subscribe(this, &TutorialOverlay::OnTargetClicked);
    }
  }
}

void TutorialOverlay::CleanUpSequence() {
  if (_targetButton) _targetButton->Clicked.UnsubscribeAll(this);
  _targetButton = {};
  if (_target && std::exchange(_isLifted, false)) {
    _target->SetLayer(_liftedOldLayer);
    if (ui::Canvas* canvas = _target->Find<ui::Canvas>()) {
      if (_liftedCanvasAdded) {
        canvas->DestroyNow();
      } else if (_liftedHadOrder) {
        canvas->SetOrder(_liftedOldOrder);
      } else {
        canvas->ClearOrder();
      }
    }
  }
  _isLifted = false;
  _liftedCanvasAdded = false;
  _target = {};
  _outline->Host().SetActive(false);
  _arrow->Host().SetActive(false);
}

// Zuvu too leaves until the next lesson, or the frog would stand over every screen's corner.
void TutorialOverlay::ConfigureIdle() {
  _timer.Stop();
  _typing.Stop();
  _darkeningCanvas->Host().SetActive(false);
  _icon->Host().SetActive(false);
  _outline->Host().SetActive(false);
  _arrow->Host().SetActive(false);
  _textBackground->Host().SetActive(false);
  _text->Host().SetActive(false);
}

void TutorialOverlay::ConfigureTimer() {
  _timer.Stop();
  const TutorialFrameData* frame = CurrentFrame();
  if (frame && frame->Timer > 0) _timer = StartRoutine(RunTimer(frame->Timer));
}

void TutorialOverlay::StopTimedRoutines() {
  _timer.Stop();
  _typing.Stop();
}

Routine TutorialOverlay::RunTimer(float seconds) {
  co_await RealSeconds(seconds);
  TutorialFrame::Next();
}

Routine TutorialOverlay::TypeText(std::string text) {
  for (size_t shown = 0; shown < text.size();) {
    if (SkipsEffects) break;
    shown = std::min(text.size(), shown + 2);
    // A letter of several bytes is never cut in two.
    while (shown < text.size() && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) {
      ++shown;
    }
    _text->SetText(std::string_view(text).substr(0, shown));
    co_await RealSeconds(2 / LettersPerSecond);
  }
  _text->SetText(text);
}

void TutorialOverlay::OnFrame() {
  if (Tutorial::IsPlaying()) PlaceOutlineAndArrow();
}

// After the bubble's own movement, which places it well on most screens.
void TutorialOverlay::OnAfterFrame() {
  if (!Tutorial::IsPlaying()) return;
  KeepZuvuOnScreen();
  KeepZuvuOffTarget();
  FaceNotchToZuvu();
  KeepBubbleClear();
}

// Zuvu's place is measured from the middle of the screen, which brings a corner in by 240 on each
// side at 4:3: he is kept whole inside the screen's edges.
void TutorialOverlay::KeepZuvuOnScreen() {
  const float most = ui::Canvas::Size().x / 2 - ZuvuHalfWidth;
  const Vec2 at = _icon->AnchoredPosition();
  if (std::abs(at.x) > most) _icon->SetAnchoredPosition({std::copysign(most, at.x), at.y});
}

// Zuvu stands in a lower corner, where the race's spell buttons and many a panel's buttons are too:
// he steps aside from the frame's target, lifted or not, to whichever side of it is nearer and has
// room for him.
void TutorialOverlay::KeepZuvuOffTarget() {
  const ui::Box* box = _target ? _target->Find<ui::Box>() : nullptr;
  if (!box || !_target->IsActive() || !_icon->Host().IsActive()) return;
  Object& guide = _guideCanvas->Host();
  const auto local = [&](const Rect& area) {
    return Rect{guide.WorldToLocal(area.Min), guide.WorldToLocal(area.Max)};
  };
  Rect target = local(box->WorldArea());
  // The arrow beside the target is kept clear as well, since Zuvu would stand over it.
  if (_arrow->Host().IsActive()) target = target.Union(local(_arrowImage->Bounds().WorldArea()));
  const Rect icon = local(_icon->WorldArea());
  const float x = (icon.Min.x + icon.Max.x) / 2;
  const Rect zuvu{{x - ZuvuHalfWidth, icon.Min.y}, {x + ZuvuHalfWidth, icon.Max.y}};
  if (zuvu.Intersection(target).IsEmpty()) return;
  const float most = ui::Canvas::Size().x / 2 - ZuvuHalfWidth;
  const float left = target.Min.x - OutlineMargin - ZuvuHalfWidth;
  const float right = target.Max.x + OutlineMargin + ZuvuHalfWidth;
  const bool fitsLeft = left >= -most;
  const bool fitsRight = right <= most;
  if (!fitsLeft && !fitsRight) return;
  const bool toLeft = fitsLeft && (!fitsRight || x - left <= right - x);
  const Vec2 at = _icon->AnchoredPosition();
  _icon->SetAnchoredPosition({at.x + (toLeft ? left : right) - x, at.y});
}

// The notch is drawn for the bubble's left edge; on the right edge it is mirrored.
void TutorialOverlay::FaceNotchToZuvu() {
  const bool isRight = _notch->AnchoredPosition().x > _textBackground->Size().x / 2;
  _notch->Host().SetLocalScale({isRight ? -1.0f : 1.0f, 1.0f});
}

namespace {

float OverlapArea(const Rect& area, const std::vector<Rect>& others) {
  float sum = 0;
  for (const Rect& other : others) {
    const Rect common = area.Intersection(other);
    if (!common.IsEmpty()) sum += common.Width() * common.Height();
  }
  return sum;
}

float OverlapArea(const Rect& area, const std::vector<TutorialOverlay::Readable>& others) {
  float sum = 0;
  for (const auto& other : others) {
    const Rect common = area.Intersection(other.Area);
    if (!common.IsEmpty()) sum += common.Width() * common.Height() * other.Weight;
  }
  return sum;
}

struct Found {
  Rect Area;
  int Order;
  float Weight;
};

// A backdrop of the screen's size that takes every touch, as an open popup's does, hides what lies
// behind it: the front is then the canvas that holds it.
void CollectReadable(const Object& object, int order, const Object* target,
                     std::vector<Found>& found, int& front) {
  if (!ui::IsShown(object) || &object == target) return;
  if (const auto* box = object.Find<ui::Box>()) {
    const Rect area = box->WorldArea();
    const Vec2 screen = ui::Canvas::Size();
    const float share = area.Width() * area.Height() / (screen.x * screen.y);
    const auto* label = object.Find<ui::Label>();
    const auto* control = object.Find<ui::Control>();
    if (object.Find<ui::Blocker>() && share >= MostOfTheScreen) {
      front = std::max(front, order);
    } else if (label && label->IsEnabled() && label->Alpha() > 0 && !label->ShownText().empty()) {
      found.push_back(
          {object.WorldTransform().Bounds(label->Glyphs().Bounds()), order, TextWeight});
    } else if (control && control->IsEnabled() && control->IsInteractable() &&
               share < MostOfTheScreen / 2) {
      // A list or a map that scrolls under the whole screen is no place to keep off.
      found.push_back({area, order, 1});
    }
  }
  for (Object* child : object.Children()) {
    if (ui::Canvas::IsDrawnInPlace(*child)) CollectReadable(*child, order, target, found, front);
  }
}

}  // namespace

std::vector<TutorialOverlay::Readable> TutorialOverlay::ReadableAreas() const {
  std::vector<Found> found;
  int front = std::numeric_limits<int>::min();
  const Object* target = _target ? _target.Get() : nullptr;
  for (ui::Canvas* canvas : ui::Canvas::Sorted()) {
    if (canvas->Order() >= DarkeningOrder) continue;
    CollectReadable(canvas->Host(), canvas->Order(), target, found, front);
  }
  Object& guide = _guideCanvas->Host();
  std::vector<Readable> areas;
  for (const Found& item : found) {
    if (item.Order < front || item.Area.IsEmpty()) continue;
    const Rect area{guide.WorldToLocal(item.Area.Min), guide.WorldToLocal(item.Area.Max)};
    areas.push_back({area, item.Weight});
  }
  return areas;
}

// The bubble keeps off the target, the arrow and every text and control of the screen: where it
// came to lies over one of them, it moves to the nearest place on the screen that is free, or else
// the one that covers least. Where the target fills the screen's height, as a stage stone of the
// map does at 4:3, it stands beside the target, narrowed to the room there.
void TutorialOverlay::KeepBubbleClear() {
  if (!_textBackground->Host().IsActive()) return;
  Object& guide = _guideCanvas->Host();
  const auto local = [&](const ui::Box& box) {
    const Rect area = box.WorldArea();
    return Rect{guide.WorldToLocal(area.Min), guide.WorldToLocal(area.Max)};
  };
  std::vector<Rect> kept;
  if (_outline->Host().IsActive()) kept.push_back(local(_outline->Bounds()));
  if (_arrow->Host().IsActive()) kept.push_back(local(_arrowImage->Bounds()));
  const std::vector<Readable> readable = ReadableAreas();
  const Rect bubble = local(*_textBackground);
  // A width that is not the one narrowed to was set by the frame: the full width, and the notch's
  // place on it, are the frame's own.
  if (bubble.Width() != _narrowBubbleWidth) {
    _fullBubbleWidth = bubble.Width();
    _fullNotchX = _notch->AnchoredPosition().x;
    _narrowBubbleWidth = 0;
  }
  // The notch reaches out of the bubble, and moves with it.
  const Rect notch = local(*_notch);
  const Rect shown = Rect::FromCenter({0, 0}, ui::Canvas::Size());
  // Covering the target, or leaving the screen, is far worse than covering a word beside it.
  const auto cost = [&](const Rect& place) {
    Vec2 shift = place.Min - bubble.Min;
    // A notch on the right edge comes in with the edge of a narrower bubble.
    if (notch.Center().x > bubble.Center().x) shift.x += place.Width() - bubble.Width();
    const Rect tip{notch.Min + shift, notch.Max + shift};
    const float offScreen = place.Width() * place.Height() - OverlapArea(place, {shown});
    return (OverlapArea(place, kept) + OverlapArea(tip, kept) + offScreen) * TargetWeight +
           OverlapArea(place, readable) + OverlapArea(tip, readable);
  };
  float bestCost = cost(bubble);
  if (bestCost == 0) return;
  Rect best = bubble;
  float bestDistance = 0;
  const Vec2 screen = ui::Canvas::Size() / 2.0f - Vec2{BubbleMargin, BubbleMargin};
  // Narrower, the words take more lines, which the bubble's height still holds; a narrower bubble
  // is taken only where it covers less.
  for (const float share : {1.0f, 0.8f, 0.65f}) {
    const Vec2 size{std::max(NarrowestBubble, _fullBubbleWidth * share), bubble.Height()};
    for (float y = -screen.y;; y = std::min(y + BubbleStep, screen.y - size.y)) {
      for (float x = -screen.x;; x = std::min(x + BubbleStep, screen.x - size.x)) {
        const Rect place = Rect::FromCorner({x, y}, size);
        const float placeCost = cost(place);
        const float distance = glm::length(place.Center() - bubble.Center());
        if (placeCost < bestCost || (placeCost == bestCost && distance < bestDistance)) {
          best = place;
          bestCost = placeCost;
          bestDistance = distance;
        }
        if (x >= screen.x - size.x) break;
      }
      if (y >= screen.y - size.y) break;
    }
    if (bestCost == 0) break;
  }
  const Vec2 size = best.Size();
  if (size.x != bubble.Width()) {
    _textBackground->SetSize(size);
    _narrowBubbleWidth = size.x == _fullBubbleWidth ? 0 : size.x;
    // A notch on the right edge stays on it.
    const bool isRight = _fullNotchX > _fullBubbleWidth / 2;
    const float notchX = isRight ? _fullNotchX - (_fullBubbleWidth - size.x) : _fullNotchX;
    _notch->SetAnchoredPosition({notchX, _notch->AnchoredPosition().y});
  }
  const Vec2 at = _textBackground->AnchoredPosition();
  _textBackground->SetAnchoredPosition(at + best.Center() - bubble.Center());
  if (kept.empty() || OverlapArea(best, kept) == 0) return;
  const Rect lit = kept.size() > 1 ? kept[0].Union(kept[1]) : kept[0];
  const float leftRoom = lit.Min.x - BubbleMargin + screen.x;
  const float rightRoom = screen.x - lit.Max.x - BubbleMargin;
  const bool toLeft = leftRoom >= rightRoom;
  const float width = std::min(size.x, std::max(leftRoom, rightRoom));
  if (width < NarrowestBubble) return;
  const float left = toLeft ? lit.Min.x - BubbleMargin - width : lit.Max.x + BubbleMargin;
  _textBackground->SetSize({width, size.y});
  _narrowBubbleWidth = width;
  // The box is placed by its centre on the bottom of the screen.
  _textBackground->SetAnchoredPosition({left + width / 2, at.y});
}

void TutorialOverlay::PlaceOutlineAndArrow() {
  if (!_target || !_outline->Host().IsActive()) return;
  const ui::Box* box = _target->Find<ui::Box>();
  if (!box) return;
  const Rect area = box->WorldArea();
  Object& guide = _guideCanvas->Host();
  const Vec2 low = guide.WorldToLocal(area.Min);
  const Vec2 high = guide.WorldToLocal(area.Max);
  const Vec2 centre = (low + high) / 2.0f;
  const Vec2 size = high - low + Vec2{OutlineMargin * 2, OutlineMargin * 2};
  _outline->Bounds().SetAnchoredPosition(centre).SetSize(size);
  if (!_arrow->Host().IsActive()) return;
  // The arrow is drawn pointing down from its tip; it turns to point from above, below, the right
  // or the left, and takes the first of those sides that is on the screen and covers the least of
  // the screen's texts and controls.
  struct Side {
    float Rotation;
    Vec2 Tip;
    Rect Drawn;
  };
  const float gap = OutlineMargin + ArrowGap;
  const float half = ArrowWidth / 2;
  const std::array sides{
      Side{0,
           {centre.x, high.y + gap},
           {{centre.x - half, high.y + gap}, {centre.x + half, high.y + gap + ArrowLength}}},
      Side{180,
           {centre.x, low.y - gap},
           {{centre.x - half, low.y - gap - ArrowLength}, {centre.x + half, low.y - gap}}},
      Side{270,
           {high.x + gap, centre.y},
           {{high.x + gap, centre.y - half}, {high.x + gap + ArrowLength, centre.y + half}}},
      Side{90,
           {low.x - gap, centre.y},
           {{low.x - gap - ArrowLength, centre.y - half}, {low.x - gap, centre.y + half}}},
  };
  const Rect screen = Rect::FromCenter({0, 0}, ui::Canvas::Size());
  const std::vector<Readable> readable = ReadableAreas();
  const Side* best = nullptr;
  float bestCost = 0;
  for (const Side& side : sides) {
    if (!screen.Encloses(side.Drawn)) continue;
    const float sideCost = OverlapArea(side.Drawn, readable);
    if (!best || sideCost < bestCost) {
      best = &side;
      bestCost = sideCost;
    }
  }
  if (!best) best = &sides[0];
  _arrow->Host().SetLocalRotation(best->Rotation);
  _arrow->SetAnchoredPosition(best->Tip);
}

void TutorialOverlay::OnTargetClicked() {
  const TutorialFrameData* frame = CurrentFrame();
  if (frame && frame->HighlightsTarget && frame->DetectsClicks) TutorialFrame::Next();
}

void TutorialOverlay::OnDarkeningPressed() {
  const TutorialFrameData* frame = CurrentFrame();
  if (frame && frame->AllowsSkippingEffects && !SkipsEffects) Tutorial::SkipAppearanceEffects();
}

}  // namespace zubo
