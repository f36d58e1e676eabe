/*
 * Builds a two-sided card and plays its reveal. Build wires the faces, the glow and four hidden
 * effects into handles, and AssignCardSpell then fills the front and stores the rarity that the
 * glow, the sound and the effects depend on, so it has to come before RevealCard. RevealCard picks
 * a sequence by rarity and ends in TurnCard, whose two chained tweens drive SetTurn and finish by
 * raising Revealed. Enabling the card puts it face down again; disabling it stops the turn and
 * hides the effects.
 */
#include "ui/menus/items/two_faced_card.h"

#include <cmath>
#include <numbers>

#include "app_services/assets_container.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/color_templates.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "server_client/client.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

namespace zubo {
namespace {

using namespace kit;

constexpr float FaceDown = 180;
constexpr float Edgewise = 90;
constexpr float FaceUp = 0;
// The epic card's pauses between its dragon blast, its flame and its turn.
constexpr float EpicStepSeconds = 0.25f;
constexpr float DragonBlastSeconds = 1.5f;
constexpr float EpicFlameSeconds = 1;
constexpr float RareFlameSeconds = 0.5f;
// The flame shows over the card from the quarter turn on.
constexpr int FlameRise = 2;

// The sparks of a rarity: its colour, and that colour half way to white.
std::vector<Color> RarityGradient(Rarity rarity) {
  const Color color = AssetsContainer::GetRarityColor(rarity);
  // A channel of 0.2 becomes 0.6 in the second colour, while a channel already at 1 stays there.
  return {color, Color{(color.R + 1) / 2, (color.G + 1) / 2, (color.B + 1) / 2, 1}};
}

Object& AddEffect(ui::Parent parent, std::string_view name, ParticleSettings settings,
                  int systems = 1) {
  Object& effect = ui::AddBox(parent, name).Stretch().Host();
  for (int i = 0; i < systems; ++i) {
    // Each system gets its own copy of the settings, because the copy is moved into it. The first
    // keeps the given direction and the later ones spread between 60 and 120, so a two-system
    // effect does not simply double one spray.
    ParticleSettings own = settings;
    own.Direction = i == 0 ? own.Direction : FloatRange{60, 120};
    effect.AddChild(fmt::format("Particles{}", i)).Add<ParticleSystem>(std::move(own));
  }
  // Hidden until the reveal needs it; ActivateEffect or a plain SetActive shows it again.
  effect.SetActive(false);
  return effect;
}

ParticleSettings Sparks(float duration, int burst, FloatRange speed, FloatRange size) {
  // One burst with no steady rate and no loop, so an effect plays once per activation. The white
  // start colour lasts only for the sprinkle and the shing, as ActivateEffect recolours the flame
  // and the blast by rarity.
  return {.IsAdditive = true,
          .Duration = duration,
          .Loops = false,
          .UsesRealTime = true,
          .MaxParticles = 120,
          .Rate = 0,
          .Burst = burst,
          .Area = SpellCard::Size * 0.8f,
          .Lifetime = {0.5f, 1},
          .Speed = speed,
          .Size = size,
          .StartColors = {Color::White()},
          .Drag = 1.5f,
          .EndScale = 0.3f};
}

}  // namespace

TwoFacedCard& TwoFacedCard::Build(Object& parent, std::string_view name) {
  return Object::Instantiate(std::string(name), &parent, [](Object& root) -> auto& {
    ui::BoxOf(root).SetSize(SpellCard::Size);
    auto& card = root.Add<TwoFacedCard>();
    ui::Image& glow = ui::AddImage(root, "SelectGlow", "ui/glow");
    // The negative inset lets the glow reach 40 units past the card's edges.
    glow.Bounds().Stretch(-40);
    glow.Host().SetActive(false);
    card._selectGlow = glow;

    ui::Box& container = ui::AddBox(root, "FrontBack").Stretch();
    // Only the two faces sit in this container, and SetTurn scales nothing else, so the glow and
    // the effects keep their full width while the card narrows.
    card._frontBackContainer = container.Host();
    ui::Image& back = ui::AddImage(container, "Back", "ui/card_back");
    back.Bounds().Stretch();
    card._spellCardBack = back.Host();
    SpellCard& front = SpellCard::Build(container);
    ui::BoxOf(front).Stretch();
    card._spellCardFront = front;

    card._magicFlameEffect = AddEffect(root, "MagicFlame", Sparks(1, 40, {60, 160}, {14, 30}), 2);
    card._sprinkleEffect = AddEffect(root, "Sprinkle", Sparks(0.6f, 24, {80, 200}, {8, 16}));
    card._dragonBlastEffect =
        AddEffect(root, "DragonBlast", Sparks(1.5f, 60, {200, 420}, {18, 36}), 2);
    card._revealShingEffect = AddEffect(root, "RevealShing", Sparks(0.5f, 16, {20, 60}, {30, 50}));
    return card;
  });
}

// The effects are looked at before they are first hidden, so that their systems are found.
void TwoFacedCard::OnCreate() {
  for (auto [effect, systems, orders] :
       {std::tuple{_magicFlameEffect, &_magicflameParticleSystemRenderers,
                   &_defaultSortingOrdersMFlame},
        std::tuple{_dragonBlastEffect, &_dragonBlastParticleSystemRenderers,
                   &_defaultSortingOrdersDBlast}}) {
    if (!effect) continue;
    for (ParticleSystem* system : effect->FindAllInChildren<ParticleSystem>(Search::All)) {
      // Both lists grow together, so index i means the same system in each. ActivateEffect relies
      // on that pairing to restore the order.
      systems->emplace_back(*system);
      orders->push_back(system->SortingOrder);
    }
  }
}

void TwoFacedCard::OnEnable() {
  // A turn left running would go on writing its own angle over the face-down reset below.
  _turnTween.Cancel();
  SetTurn(FaceDown);
  FrontFace().SetActive(false);
  _spellCardBack->SetActive(true);
}

void TwoFacedCard::OnDisable() {
  _turnTween.Cancel();
  for (const Handle<Object>& effect :
       {_sprinkleEffect, _magicFlameEffect, _dragonBlastEffect, _revealShingEffect}) {
    if (effect) effect->SetActive(false);
  }
  UnGlowCard();
}

Object& TwoFacedCard::FrontFace() const { return _spellCardFront->Host(); }

void TwoFacedCard::AssignCardSpell(SpellId spell) {
  const Spell* found = Client::GameConfig.Spells.Find(spell);
  // An unknown spell leaves the previous front and rarity as they were.
  if (!found) return _log.Error(fmt::format("No such spell: {}", spell));
  const Color accent =
      ColorTemplates::Spells::SpellColors.ValueOr(found->EffectType, Color::White());
  _spellCardFront->SetInfo(SpellCardInfo(*found, accent, 1));
  _spellRarity = found->Rarity;
}

void TwoFacedCard::MakeCardGlow() {
  _selectGlow->SetTint(AssetsContainer::GetRarityColor(_spellRarity));
  _selectGlow->Host().SetActive(true);
}

void TwoFacedCard::UnGlowCard() {
  if (_selectGlow) _selectGlow->Host().SetActive(false);
}

void TwoFacedCard::RevealCard() {
  UnGlowCard();
  // The rarity comes from the last AssignCardSpell and is Common if there was none.
  switch (_spellRarity) {
    case Rarity::Epic:
      Audio::Play("Deck_DragonFlip");
      ActivateEffect(_dragonBlastParticleSystemRenderers, _defaultSortingOrdersDBlast,
                     DragonBlastSeconds);
      // Counted from the call, the blast starts at 0 s, the flame at 0.25 s and the turn at 0.5 s;
      // the card is edgewise at 0.9 s and face up at 1.3 s, before the blast's 1.5 s are over.
      CoroutineController::DoAfterGivenTime(EpicStepSeconds, this, [this] {
        ActivateEffect(_magicflameParticleSystemRenderers, _defaultSortingOrdersMFlame,
                       EpicFlameSeconds);
        CoroutineController::DoAfterGivenTime(EpicStepSeconds, this, [this] {
          TurnCard(Bind(this,
                        [this] {
                          EpicCardSelected.Raise(Random::Shared().Range(0.005f, 0.01f), 15, 2);
                          if (_revealShingEffect) _revealShingEffect->SetActive(true);
                        }),
                   Bind(this, [this] { RaiseMagicFlame(); }), {});
        });
      });
      break;
    case Rarity::Rare:
      Audio::Play("Deck_GorillaFlip");
      // The flame starts together with the turn and is given 0.5 s, so it is still running when it
      // is raised at the 0.4 s quarter turn.
      TurnCard(Bind(this,
                    [this] {
                      ActivateEffect(_magicflameParticleSystemRenderers,
                                     _defaultSortingOrdersMFlame, RareFlameSeconds);
                    }),
               Bind(this, [this] { RaiseMagicFlame(); }), {});
      break;
    default:
      Audio::Play("Deck_FrogFlip");
      // Every other rarity turns at once, and its sprinkle waits for the quarter turn, when the
      // front first appears.
      TurnCard({},
               Bind(this,
                    [this] {
                      if (_sprinkleEffect) _sprinkleEffect->SetActive(true);
                    }),
               {});
      break;
  }
}

void TwoFacedCard::RaiseMagicFlame() {
  for (const Handle<ParticleSystem>& system : _magicflameParticleSystemRenderers) {
    // The rise is added to the current order, so it would pile up over several reveals if
    // ActivateEffect did not first put the default back.
    if (system) system->SortingOrder += FlameRise;
  }
}

void TwoFacedCard::TurnCard(Action startAction, Action degree90Action, Action finishedAction) {
  if (startAction) startAction();
  SetTurn(FaceDown);
  _turnTween =
      Tween::Value(this, FaceDown, Edgewise, QuarterTurnSeconds, [this](float at) { SetTurn(at); })
          .Ease(Ease::InCirc)
          .OnComplete(this, [this, degree90Action, finishedAction] {
            // The faces are swapped while the card is edgewise and its width is practically zero,
            // so the change is not seen.
            FrontFace().SetActive(true);
            _spellCardBack->SetActive(false);
            if (degree90Action) degree90Action();
            SetTurn(Edgewise);
            // The second tween takes the place of the first in the same field, so a cancel reaches
            // whichever quarter is running.
            _turnTween = Tween::Value(this, Edgewise, FaceUp, QuarterTurnSeconds,
                                      [this](float at) { SetTurn(at); })
                             .Ease(Ease::OutCirc)
                             .OnComplete(this, [this, finishedAction] {
                               // The caller's action runs before the listeners of Revealed.
                               if (finishedAction) finishedAction();
                               Revealed.Raise();
                             });
          });
}

void TwoFacedCard::SetTurn(float degrees) {
  _turn = degrees;
  // The cosine gives width 1 at 180 and 0 degrees, about 0.71 at 135 and nearly 0 at 90. Without
  // the absolute value the scale would be negative beyond 90 and mirror the back.
  const float width = std::abs(std::cos(degrees * std::numbers::pi_v<float> / 180));
  _frontBackContainer->SetLocalScale({width, 1});
}

// The effect's lifetimes are stretched with its duration, so that its particles keep their share
// of it.
void TwoFacedCard::ActivateEffect(const std::vector<Handle<ParticleSystem>>& renderers,
                                  const std::vector<int>& defaultSortingOrders, float duration) {
  for (size_t i = renderers.size(); i-- > 0;) {
    if (!renderers[i]) continue;
    ParticleSystem& system = *renderers[i];
    system.Stop();
    ParticleSettings& settings = system.Settings;
    // Measured against the current duration, so repeated calls do not drift: lifetimes of 0.5 to 1
    // at 1 s become 0.25 to 0.5 at 0.5 s, and return to 0.5 to 1 when 1 s is asked for again. A
    // zero duration leaves them unscaled.
    const float stretch = settings.Duration > 0 ? duration / settings.Duration : 1;
    settings.Lifetime = {settings.Lifetime.Min * stretch, settings.Lifetime.Max * stretch};
    settings.Duration = duration;
    settings.StartColors = RarityGradient(_spellRarity);
    if (i < defaultSortingOrders.size()) system.SortingOrder = defaultSortingOrders[i];
    Object& object = system.Host();
    // The system sits under an effect object that AddEffect hid, so every level up to the card is
    // switched on, but not the card itself.
    for (Object* step = &object; step && step != &Host(); step = step->Parent()) {
      step->SetActive(true);
    }
    system.Play();
  }
}

// The pointer events pass the card along, so one listener can serve several cards and tell them
// apart.
void TwoFacedCard::OnClick(const ui::PointerEvent& /*event*/) { Clicked.Raise(*this); }
void TwoFacedCard::OnPointerDown(const ui::PointerEvent& /*event*/) {
  Mouse1ButtonDowned.Raise(*this);
}
void TwoFacedCard::OnPointerUp(const ui::PointerEvent& /*event*/) {
  Mouse1ButtonUpped.Raise(*this);
}
void TwoFacedCard::OnPointerEnter(const ui::PointerEvent& /*event*/) { MouseEntered.Raise(*this); }
void TwoFacedCard::OnPointerExit(const ui::PointerEvent& /*event*/) { MouseExited.Raise(*this); }

}  // namespace zubo
