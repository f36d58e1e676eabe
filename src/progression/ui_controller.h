// Holds the main scene's shared pieces of UI, opens the main menu, and tells the currency bar which
// of its buttons to show.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Camera;
class TextRenderer;
}  // namespace engine
namespace engine::ui {
class Canvas;
class Image;
}  // namespace engine::ui

namespace zubo {

class BananaBarView;
class CampaignLevelController;
class CurrencyOverlayManager;
class EmojiManager;
class LoadingOverlay;
class PackAnimationCanvasManager;
class ZuboMascotView;

class UIController : public Component {
 public:
  // With whether the currency buttons, and the energy buttons, are visible.
  static inline Event<bool, bool> ChangeCurrencyOverlayButtonVisibility;
  // Once the main menu has opened at the scene's start, for the screens that prepare themselves
  // then.
  static inline Event<> MenusStarted;
  // Once the currency overlay has shown a change of energy. Stages and races wait for this, so it
  // comes also while the bar is hidden or the game paused.
  static inline Event<> EnergyAnimationFinished;
  // Asks the currency overlay to show at once what the account holds.
  static inline Event<> CurrencyRefreshRequested;

  Handle<zubo::CampaignLevelController> CampaignLevelController() const;
  void SetLevelNumberText(int level);
  void MusicButtonPressed();
  void HideCurrencyButtons() { FireChangeCurrencyOverlayButtonVisibility(false, false); }
  void FireChangeCurrencyOverlayButtonVisibility(bool areCurrencyButtonsVisible,
                                                 bool isEnergyButtonsVisible);

  Handle<Camera> MainCamera;
  Handle<Camera> UICamera;
  Handle<ui::Canvas> MainCanvas;
  Handle<zubo::BananaBarView> BananaBarView;
  Handle<zubo::ZuboMascotView> ZuboMascotView;
  // On the sign at the start of a level.
  Handle<TextRenderer> LevelText;
  Handle<zubo::EmojiManager> EmojiManager;
  Handle<LoadingOverlay> InGameLoadingOverlayManager;
  Handle<LoadingOverlay> LightweightLoadingOverlayManager;
  Handle<zubo::CurrencyOverlayManager> CurrencyOverlayManager;
  // Inactive while no card pack is being opened.
  Handle<zubo::PackAnimationCanvasManager> PackAnimationCanvasManager;
  // The images of the buttons that switch the music.
  std::vector<Handle<ui::Image>> MusicButtons;

 private:
  void OnCreate() override;
  void OnStart() override;

  const QenLog _log{"UIController", DebugLevels::Debug};
  bool _musicEnabled = true;
};

}  // namespace zubo
