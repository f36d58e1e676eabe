// The base of the full-screen screens, with the transitions between them.
#pragma once

#include "ui_framework/navigation/content_base.h"

namespace zubo {

// For a panel whose own entry animations popups must wait for.
class IPanelAnimationsHandler {
 public:
  virtual ~IPanelAnimationsHandler() = default;
  virtual bool IsAnimationsFinished() const = 0;

  // With whether the animations were skipped.
  Event<bool> AllAnimationsFinished;
};

class PanelView : public ContentBase {
 public:
  void OpenPanel(std::shared_ptr<PanelParams> params);
  void ClosePanel();
  // Changes the transition with which this panel will close.
  void ChangeTransition(PanelTransitionType transitionType);

  // A panel overrides this to fill itself from its params.
  virtual void Open(const PanelParams& params) { Initialize(params); }
  // Hides the panel, then runs `OnClosed`. A panel puts its own clean-up around it.
  void Close() override;
  // What the back key does in a running stage. Only the campaign's HUD has a use for it.
  virtual void PauseByBackKey() {}
  // Closes what the panel has opened over itself, as a drop-down, which the back key closes
  // before it acts on the panel. False when nothing of the kind is open.
  virtual bool CloseOwnDropDown() { return false; }

  // The transition with which the following panel will open.
  PanelTransitionType NextTransitionType = PanelTransitionType::None;

 protected:
  // From `Open`: lets go of the pages that the panel does not draw in the first frame that shows
  // it through the lifting cover. Under the cover no frame draws the panel, and so the pages that
  // it shares with the screen before, as the menu's backdrop, would go with the rest and be read
  // again; once the panel shows, they stay, and the rest go before its own are read. So does the
  // room of what it does not draw small on the sheet of miniatures.
  void LetUndrawnPagesGoAsShown() { _letsPagesGoAsShown = true; }

 private:
  void LetPagesGoIfAsked();

  void OnResolutionFinished();
  void StartOpeningTransition();
  void FinishOpening();
  void FinishClosing();

  ui::Image& Cover() const;
  void FadeOut(Action onComplete);
  void FadeIn(Action onComplete);
  void SlideIn(Action onStart);
  void SlideOut(Action onComplete);

  const QenLog _panelLog{"PanelView", DebugLevels::Info};
  std::shared_ptr<PanelParams> _panelParams;
  Tween _slide;
  bool _isClosing = false;
  bool _letsPagesGoAsShown = false;
};

}  // namespace zubo
