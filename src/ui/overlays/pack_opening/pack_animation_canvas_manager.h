// The card-pack opening over the whole screen: the pack tears open as an animated deck, its cards
// fly out face down and turn over one by one on a tap, and OK sends them away.
#pragma once

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace engine::ui {
class Button;
class Image;
class SkeletonGraphic;
}  // namespace engine::ui

namespace zubo {

class TwoFacedCardsManager;

class PackAnimationCanvasManager final : public Component {
 public:
  static constexpr std::string_view DeckSection = "DeckOpeningSection1";
  static constexpr float DarkenerAlpha = 0.75f;
  static constexpr float FadeSeconds = 0.5f;
  static constexpr float HideSeconds = 0.25f;

  static PackAnimationCanvasManager& Build(Object& scene);

  // The canvas has finished and wants to be closed.
  static inline Event<> CanvasCloseRequested;

  void PrepareCards(const std::vector<SpellId>& spells);
  void ShowDeckAnimation(CardPackId pack);
  void OnOkButtonClicked();

  Handle<ui::SkeletonGraphic> _deckSkeleton;
  Handle<TwoFacedCardsManager> _twoFacedCards;
  Handle<ui::Image> _darkener;
  Handle<Object> _particleEffect;
  Handle<ui::Button> _okButton;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShakeRequested(float magnitude, float speed, float duration);
  void OnDeckAnimationComplete(const std::string& animation);
  void OnAllCardsTurned();
  void FadeOut();

  Trackable _whileDeckPlays;
  QenLog _log{"PackAnimationCanvasManager", DebugLevels::Debug};
};

}  // namespace zubo
