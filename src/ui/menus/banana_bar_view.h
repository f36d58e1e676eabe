// The banana count and the time that is left, which slide in from the left during a stage.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "ui_framework/content_type.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class PanelView;

class BananaBarView : public Component {
 public:
  static inline Event<> DangerStarted;
  static inline Event<> DangerStopped;

  // In the top left corner of the panels' canvas.
  static BananaBarView& Build(Object& canvas);

  void ShowBananaBar();
  void HideBananaBar();
  void SetTimeBarFillAmount(float fillAmount);
  void TimeDangerStart();
  void TimeDangerStop();
  // `delta` is how many were just earned. The delay, in real time, counts only when that is 0.
  void SetBananaCountText(uint32_t bananaCount, bool withAnim, uint32_t delta = 0, float delay = 0);

 private:
  static constexpr float ShownX = 170;
  static constexpr float HiddenX = -200;

  void OnCreate() override;
  void PanelOnClosing(ContentType panel);
  void OnHudOpening(PanelView& hud, bool showsBar);
  Tween SlideTo(float x);
  void PopUpTo(uint32_t shown, uint32_t last);
  void ShowDanger(bool isInDanger);

  const QenLog _log{"BananaBarView", DebugLevels::Debug};
  // Owns the wait for the HUD that is opening.
  Trackable _hudOpening;
  Handle<Object> _panel;
  Handle<ui::Label> _bananaCountText;
  Handle<ui::Image> _timeBar;
  Handle<Object> _clock;
  std::optional<Tween> _bananaCountTextTweenDescr;
  Tween _bananaBarTweenDescr;
  bool _inTimeDanger = false;
  bool _isOpened = false;
};

}  // namespace zubo
