// Shows the running tutorial's frame: darkens the screen, lifts the target above the darkening,
// outlines it, points the arrow at it, flies in Zuvu and the speech bubble, plays the frame's sound
// and runs its timer. It goes on at a tap on the target, or when the timer ends.
#pragma once

#include <vector>

#include "app_services/tutorials/tutorial_overlay_base.h"

namespace engine::ui {
class SkeletonGraphic;
class Box;
class Button;
class Canvas;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class TutorialOverlay : public Guidemark::TutorialOverlayBase {
 public:
  static constexpr int DarkeningOrder = 250;
  static constexpr int LiftedOrder = 260;
  static constexpr int GuideOrder = 270;

  // A text or a control of the screen beneath, which the arrow and the bubble keep off.
  struct Readable {
    Rect Area;
    // A word that cannot be read is worse than a button's face partly covered.
    float Weight;
  };

  static TutorialOverlay& Build(Object& scene);

  bool IsValid() const override;
  void RefreshSequence() override;
  void CleanUpSequence() override;
  void ConfigureIdle() override;
  void RefreshData() override;
  void ConfigureTimer() override;
  void StopTimedRoutines() override;

  // The mascot's box, which carries its skeleton, and the bubble's text.
  ui::Box& Icon() const;
  ui::Label& Text() const;
  ui::Box& TextBackground() const;
  ui::Box& SpeechBubbleNotch() const;
  ui::SkeletonGraphic& Zuvu() const;
  // Switched on to keep every touch from the game.
  Object& InputBlocker() const { return *_inputBlocker; }
  // The hint of the rope lesson, where to hold a finger.
  ui::Image& LeftThumb() const { return *_leftThumb; }
  // The target of the running frame, when it is shown.
  Object* CurrentTarget() const;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  friend class TutorialDarkening;
  friend void BuildTutorialOverlayLayout(TutorialOverlay& overlay);
  void OnDarkeningPressed();
  Guidemark::TutorialFrameData* CurrentFrame() const;
  Object* ResolveTarget(Guidemark::TutorialFrameData& frame) const;
  void LiftTarget(Object& target, const Guidemark::TutorialFrameData& frame);
  void PlaceOutlineAndArrow();
  // The texts and controls of the screen beneath, besides the target, in the guide's space: what
  // the arrow and the bubble are kept off.
  std::vector<Readable> ReadableAreas() const;
  void KeepZuvuOnScreen();
  void KeepZuvuOffTarget();
  void FaceNotchToZuvu();
  void KeepBubbleClear();
  void OnTargetClicked();
  Routine RunTimer(float seconds);
  Routine TypeText(std::string text);

  Handle<ui::Canvas> _darkeningCanvas;
  Handle<ui::Canvas> _guideCanvas;
  Handle<ui::Image> _darkening;
  Handle<ui::Image> _outline;
  Handle<ui::Box> _arrow;
  Handle<ui::Image> _arrowImage;
  Handle<ui::Box> _icon;
  Handle<ui::SkeletonGraphic> _zuvu;
  Handle<ui::Box> _textBackground;
  Handle<ui::Box> _notch;
  Handle<ui::Label> _text;
  Handle<Object> _inputBlocker;
  Handle<ui::Image> _leftThumb;

  Handle<Object> _target;
  Handle<ui::Button> _targetButton;
  bool _isLifted = false;
  bool _liftedCanvasAdded = false;
  int _liftedOldOrder = 0;
  bool _liftedHadOrder = false;
  // The target is drawn by the darkening's camera while it is lifted, since an order sorts only
  // among the canvases that one camera draws.
  Layer _liftedOldLayer = Layer::Default;
  // The bubble's width as the frame sets it, and the notch's place on it, while the bubble is
  // narrowed to fit beside the screen's texts.
  float _fullBubbleWidth = 0;
  float _fullNotchX = 0;
  float _narrowBubbleWidth = 0;
  RoutineHandle _timer;
  RoutineHandle _typing;
  std::string _fullText;
};

}  // namespace zubo
