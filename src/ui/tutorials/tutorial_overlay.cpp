#include "ui/tutorials/tutorial_overlay.h"

#include <fmt/format.h>

#include "app_services/tutorials/tutorial.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio.h"
#include "engine/text/localization.h"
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
constexpr float LettersPerSecond = 60;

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
  if (Tutorial::IsPlaying()) KeepBubbleOffTarget();
}

// A target can lie under the bubble where the screen is narrow and its panel lays out taller, as
// a stage stone of the map does at 4:3: the bubble then moves above the target, or below it.
void TutorialOverlay::KeepBubbleOffTarget() {
  if (!_outline->Host().IsActive() || !_textBackground->Host().IsActive()) return;
  Object& guide = _guideCanvas->Host();
  const auto local = [&](const ui::Box& box) {
    const Rect area = box.WorldArea();
    return Rect{guide.WorldToLocal(area.Min), guide.WorldToLocal(area.Max)};
  };
  Rect kept = local(_outline->Bounds());
  if (_arrow->Host().IsActive()) kept = kept.Union(local(_arrowImage->Bounds()));
  const Rect bubble = local(*_textBackground);
  if (bubble.Intersection(kept).IsEmpty()) return;
  const float top = ui::Canvas::Height / 2 - BubbleMargin;
  const float floor = -ui::Canvas::Height / 2 + BubbleMargin;
  const float above = kept.Max.y + BubbleMargin;
  const float below = kept.Min.y - BubbleMargin - bubble.Height();
  // A target as tall as the screen, such as a league card, leaves room on neither side: the
  // bubble then stays over it rather than leaving the screen.
  if (above + bubble.Height() > top && below < floor) return;
  const float bottom = above + bubble.Height() <= top ? above : below;
  const Vec2 at = _textBackground->AnchoredPosition();
  _textBackground->SetAnchoredPosition({at.x, at.y + bottom - bubble.Min.y});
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
  // Points down from above, unless the target is at the top of the screen.
  const bool fromBelow = high.y + 220 > ui::Canvas::Height / 2;
  const float edge =
      fromBelow ? low.y - OutlineMargin - ArrowGap : high.y + OutlineMargin + ArrowGap;
  _arrow->Host().SetLocalRotation(fromBelow ? 180 : 0);
  _arrow->SetAnchoredPosition({centre.x, edge});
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
