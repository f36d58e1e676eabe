/*
 * Turns a press on a spell button into a cast, and keeps the number of cards on it in step with
 * the server. A press starts the cooldown at once, while the count drops when the lobby reports
 * the local player's cast; after the last card the button hides and moves to the shared list of
 * disabled buttons. After a lost connection it waits for a successful login and reads its count
 * from the account again. The container fills the row from the saved slots while the lobby is
 * playing, and mirrors it for the player's hand.
 */
#include "match_ui/online/race_hud/spell_button.h"

#include <cmath>

#include "app_services/assets_container.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui.h"
#include "foundation/display/color_templates.h"
#include "match_ui/online/spell_choice/choose_spells_manager.h"
#include "race/online/multiplayer_character_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "spells/spell_controller.h"
#include "ui/kit/push_button.h"

namespace zubo {
namespace {

constexpr float TenthsBelow = 10;

// Gives an empty handle while there is no race root or no first player, so callers test the result
// before they subscribe.
Handle<MultiplayerCharacterController> LocalCharacter() {
  const ZuBo* const root = ZuBo::Instance();
  const PlayerController* const player = root ? root->Player1() : nullptr;
  return player ? player->MultiplayerCharacterController : nullptr;
}

// A button that is not in the first list is left where it is.
void MoveBetween(std::vector<Handle<SpellButton>>& from, std::vector<Handle<SpellButton>>& to,
                 SpellButton& button) {
  // The button is added once, and just when something was erased, so a second call for the same
  // button does not list it twice.
  if (std::erase(from, Handle<SpellButton>(button)) != 0) to.emplace_back(button);
}

}  // namespace

// Above ten the number is rounded to a whole one, so 12.4 gives "12". Ten itself takes the other
// branch and gives "10.0", and 3.27 gives "3.3".
std::string SpellButton::CooldownText(float secondsLeft) {
  if (secondsLeft > TenthsBelow) {
    return std::to_string(static_cast<int64_t>(std::nearbyint(secondsLeft)));
  }
  return fmt::format("{:.1f}", secondsLeft);
}

ui::Button& SpellButton::Button() const { return Host().Get<ui::Button>(); }

void SpellButton::AssignSpellCards(const SpellCardInfo& info) {
  // Without a spell the button keeps its former icon, count and id.
  if (!info.Spell) return;
  Icon->SetSprite(AssetsContainer::GetSpellIconById(info.Spell->Id));
  SetAccentColor(info.AccentColor);
  SetQuantity(info.Quantity);
  // The id ties the button to its spell from here on: casts send it, confirmations are matched
  // against it, and the account's count is looked up by it.
  Id = info.Spell->Id;
  _cooldownTime = info.Spell->Cooldown;
}

void SpellButton::SetQuantity(int32_t quantity) {
  _quantity = quantity;
  // The number is kept even when there is no label, because OnSpellUsed decides from it whether
  // the last card is gone.
  if (Count) Count->SetText(std::to_string(quantity));
}

void SpellButton::SetAccentColor(Color color) { Outline->SetTint(color); }

// The cooldown tween lives as long as the button is enabled, so one cut short does not reach its
// completion. The button is therefore made pressable and its text emptied here.
void SpellButton::OnEnable() {
  Button().SetInteractable(true);
  _cooldownTimeText->SetText("");
  if (const Handle<MultiplayerCharacterController> character = LocalCharacter()) {
    character->CharacterStateChanged.Subscribe(
        WhileEnabled(this), [this](CharacterState state) { OnCharacterStateChanged(state); });
  }
  Button().Clicked.Subscribe(WhileEnabled(this), [this] { UseSpell(); });
  if (const Handle<GameClient> game = Client::Game()) {
    game->ConnectionStatusChanged.Subscribe(
        WhileEnabled(this), [this](ConnectionStatus status) { OnConnectionStatusChanged(status); });
  }
  // One subscription for the whole race: a press that the server never confirms must not make
  // the next confirmation count twice.
  PartyLobbyClient::SpellUsed.Subscribe(
      WhileEnabled(this), [this](int64_t casterId, const Spell& spell, const auto& /*affected*/) {
        OnSpellUsed(casterId, &spell);
      });
}

// The other subscriptions end with the enabled state. This one has its own owner and must be
// dropped by hand.
void SpellButton::OnDisable() { _waitingForLogin.Renew(); }

// Asks for the cast and blocks the button for the cooldown, but leaves the count alone:
// OnSpellUsed lowers it when the cast is confirmed.
void SpellButton::UseSpell() {
  if (const ZuBo* root = ZuBo::Instance(); root && root->MultiplayerController) {
    const Handle<SpellController>& spells = root->MultiplayerController->SpellController;
    if (spells) spells->UseSpell(Id);
  }
  SpellButtonClicked.Raise(Id);
  Button().SetInteractable(false);
  const auto show = [this](float seconds) { _cooldownTimeText->SetText(CooldownText(seconds)); };
  // Runs from the full cooldown to 0 in that same number of seconds. The completion empties the
  // text, which would otherwise stay at "0.0", and lets the button be pressed again.
  Tween::Value(WhileEnabled(this), _cooldownTime, 0, _cooldownTime, show).OnComplete(this, [this] {
    _cooldownTimeText->SetText("");
    Button().SetInteractable(true);
  });
}

void SpellButton::OnSpellUsed(int64_t casterId, const Spell* spell) {
  if (!spell) return _log.Error("Spell is null");
  // The event also reports other players' casts and the local player's casts from the other slot.
  if (casterId != Client::PlayerProfile.UserId || spell->Id != Id) return;
  const int32_t before = _quantity;
  SetQuantity(_quantity - 1);
  // Going from 1 to 0 uses up the last card and retires the button; going from 2 to 1 leaves it in
  // the row.
  if (before == 1) MoveToDisabled();
}

void SpellButton::MoveToDisabled() {
  Host().SetActive(false);
  MoveBetween(SpellButtonsContainerManager::ActiveSpellButtons(),
              SpellButtonsContainerManager::DisabledSpellButtons(), *this);
}

void SpellButton::ReSyncButton() {
  // A spell missing from the account retires the button just as a count of 0 does, though the
  // number on it is then left unchanged.
  const uint16_t* count = Client::AccountInfo.SpellCards.Find(Id);
  if (count) SetQuantity(*count);
  if (!count || *count == 0) MoveToDisabled();
}

void SpellButton::OnCharacterStateChanged(CharacterState state) {
  // This hides the button without moving it between the lists, unlike MoveToDisabled.
  if (state == CharacterState::Walking) Host().SetActive(false);
}

void SpellButton::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected) return;
  // Renewing first leaves one waiting subscription, however many times the link drops before a
  // login succeeds.
  _waitingForLogin.Renew();
  GameClient::Authenticated.Subscribe(&_waitingForLogin,
                                      [this](bool isSuccess) { OnAuthenticated(isSuccess); });
}

// A failed attempt leaves it waiting for the next one.
void SpellButton::OnAuthenticated(bool isSuccess) {
  if (!isSuccess) return;
  // Ends the wait, so that later logins do not sync again unless the link has been lost once more.
  _waitingForLogin.Renew();
  ReSyncButton();
}

void SpellButtonsContainerManager::OnCreate() {
  // Both layouts are taken before any mirroring. SetHandOrientation starts from them each time, so
  // changing hands repeatedly does not add up.
  _container = Capture(ui::BoxOf(*this));
  _grid = Capture(ui::BoxOf(*HorizontalLayouter));
}

SpellButtonsContainerManager::Layout SpellButtonsContainerManager::Capture(const ui::Box& box) {
  return {box.AnchorMin(), box.AnchorMax(), box.AnchoredPosition().x, box.Pivot().x};
}

// Mirroring keeps the width and reflects the place, which negates the anchored x.
void SpellButtonsContainerManager::Restore(ui::Box& box, const Layout& layout, bool mirrored) {
  const Vec2 position = box.AnchoredPosition();
  if (mirrored) {
    // Each anchor edge is reflected about the middle, and minimum and maximum trade places to stay
    // in order: 0.1 to 0.4 becomes 0.6 to 0.9. A pivot of 0 becomes 1, and an x of 20 becomes -20.
    box.SetAnchors({1 - layout.AnchorMax.x, layout.AnchorMin.y},
                   {1 - layout.AnchorMin.x, layout.AnchorMax.y});
    box.SetPivot({1 - layout.PivotX, box.Pivot().y});
    box.SetAnchoredPosition({-layout.AnchoredX, position.y});
  } else {
    box.SetAnchors(layout.AnchorMin, layout.AnchorMax);
    box.SetPivot({layout.PivotX, box.Pivot().y});
    box.SetAnchoredPosition({layout.AnchoredX, position.y});
  }
}

void SpellButtonsContainerManager::SetHandOrientation(bool leftHanded) {
  HorizontalLayouter->SetAlignment(leftHanded ? ui::Anchor::Right : ui::Anchor::Left);
  Restore(ui::BoxOf(*this), _container, !leftHanded);
  Restore(ui::BoxOf(*HorizontalLayouter), _grid, !leftHanded);
}

void SpellButtonsContainerManager::OnEnable() {
  SetHandOrientation(Client::AccountInfo.IsLeftHanded);
  if (!Client::PartyLobby ||
      Client::PartyLobby->LobbySummary->PartyLobbyState != PartyLobbyState::Playing) {
    return;
  }
  // The lists are static and outlive this component, so entries for the buttons of an earlier
  // showing are dropped before new ones are filed.
  _activeSpellButtons.clear();
  _disabledSpellButtons.clear();
  RecreateSpellButtonsOnReEnter();
}

void SpellButtonsContainerManager::OnDisable() {
  // RecreateSpellButtonsOnReEnter builds nothing while a button is still present, so the row is
  // emptied here for the next time it is enabled.
  for (SpellButton* button : Host().FindAllInChildren<SpellButton>(Search::All)) {
    button->Host().Destroy();
  }
}

void SpellButtonsContainerManager::RecreateSpellButtonsOnReEnter() {
  if (Host().FindInChildren<SpellButton>(Search::All)) return;
  for (size_t i = 0; i < SlotCount; ++i) {
    // A slot with no saved choice reads as 0.
    const auto id = static_cast<SpellId>(Preferences::GetInt(ChooseSpellsManager::SpellKey(i), 0));
    SpellButton& button = SpellButton::Build(*HorizontalLayouter);
    const uint16_t* owned = Client::AccountInfo.SpellCards.Find(id);
    const Spell* spell = Client::GameConfig.Spells.Find(id);
    // Each slot gets a button, whatever the outcome. It is filled and shown when the account holds
    // the spell and the configuration knows it; otherwise it stays hidden as built and is listed
    // as disabled.
    if (!owned) {
      _disabledSpellButtons.emplace_back(button);
      _log.Error(
          fmt::format("{} does not have spell : {}", Client::PlayerProfile.UserId, NameOf(id)));
    } else if (id != SpellId::None && spell) {
      _activeSpellButtons.emplace_back(button);
      const Color color = ColorTemplates::Spells::SpellColors.ValueOr(spell->EffectType, {});
      button.AssignSpellCards({*spell, color, *owned});
      button.Host().SetActive(true);
    } else {
      _disabledSpellButtons.emplace_back(button);
    }
  }
}

}  // namespace zubo
