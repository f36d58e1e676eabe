/*
 * Dresses, names and animates one character through handles that are filled from outside. The name
 * label may be absent, but the skeleton has to be set before items are shown or animations played.
 * Both one-shot calls end in the same method, which sets an animation on the body track and queues
 * a looping one behind it. The name on that track is what tells whether the character is standing
 * or busy.
 */
#include "match_ui/online/lobby/player_holder_manager.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/ui/label.h"
#include "progression/equipment_controller.h"

namespace zubo {
namespace {

constexpr int BodyTrack = 0;
constexpr std::string_view Stand = "Stand";
constexpr std::string_view LongStand = "Stand(Long)";

bool IsStanding(std::string_view animation) { return animation == Stand || animation == LongStand; }

}  // namespace

const PlayerHolderManager::Outfit& PlayerHolderManager::NakedZubo() {
  // Built on the first call and shared from then on, so the returned reference stays valid.
  static const Outfit naked{{EquipmentSlot::Back, EquipmentSetId::None},
                            {EquipmentSlot::Belt, EquipmentSetId::None},
                            {EquipmentSlot::Glasses, EquipmentSetId::None},
                            {EquipmentSlot::Helmet, EquipmentSetId::None},
                            {EquipmentSlot::Jacket, EquipmentSetId::None},
                            {EquipmentSlot::Necklace, EquipmentSetId::None}};
  return naked;
}

// HolderInfo is not touched here, so GetUserId goes on answering from whatever it holds.
void PlayerHolderManager::LoadPlayer(const PlayerProfile& playerInfo) {
  if (PlayerNickNameText) PlayerNickNameText->SetText(playerInfo.UserName);
  ViewItems(playerInfo.CharacterCustomization.ActiveEquipments);
  ShowNameText();
}

void PlayerHolderManager::CleanPlayerViewInfo() {
  if (PlayerNickNameText) PlayerNickNameText->SetText("");
  ViewItems(NakedZubo());
}

void PlayerHolderManager::ViewItems(const Outfit& equippedItems) {
  EquipmentController::EquipEquipments(*PlayerSkeletonAnimation, equippedItems);
}

void PlayerHolderManager::ShowNameText() {
  if (PlayerNickNameText) PlayerNickNameText->Host().SetActive(true);
}

void PlayerHolderManager::HideNameText() {
  if (PlayerNickNameText) PlayerNickNameText->Host().SetActive(false);
}

int64_t PlayerHolderManager::GetUserId() const {
  return HolderInfo ? HolderInfo->PlayerProfile.UserId : -1;
}

ui::Box& PlayerHolderManager::HolderRectTransform() const { return ui::BoxOf(*this); }

bool PlayerHolderManager::IsPlayingAnimation() const {
  const std::string_view current = PlayerSkeletonAnimation->Tracks().CurrentName(BodyTrack);
  // An empty track counts as idle, just as a stand does.
  return !current.empty() && !IsStanding(current);
}

bool PlayerHolderManager::IsPlayingThatAnimation(std::string_view animName) const {
  return PlayerSkeletonAnimation->Tracks().CurrentName(BodyTrack) == animName;
}

// Without force, defaultAnimName is overruled by the stand that was running: a character in
// Stand(Long) plays the animation once and then loops Stand(Long) again.
void PlayerHolderManager::PlayAnimationOnceNow(std::string_view animationName, bool forcePlay,
                                               std::string_view defaultAnimName) {
  AnimationTracks& tracks = PlayerSkeletonAnimation->Tracks();
  std::string returnTo(defaultAnimName);
  if (!forcePlay) {
    const std::string_view current = tracks.CurrentName(BodyTrack);
    // A character that plays nothing yet goes back to its plain stand.
    if (!current.empty() && !IsStanding(current)) return;
    // Copied into a string, because Set is about to change the track this name was read from.
    returnTo = current.empty() ? std::string(Stand) : std::string(current);
  }
  tracks.Set(BodyTrack, animationName, false);
  tracks.Queue(BodyTrack, returnTo, true);
}

void PlayerHolderManager::PlayAnimationOnceNow(EmotionType emotion, bool forcePlay,
                                               std::string_view defaultAnimName) {
  // An emotion that formats as X plays X(Emoji), so the skeleton needs an animation of exactly
  // that name.
  PlayAnimationOnceNow(fmt::format("{}(Emoji)", emotion), forcePlay, defaultAnimName);
}

void PlayerHolderManager::CancelCurrentAnimation() {
  PlayerSkeletonAnimation->Tracks().Set(BodyTrack, Stand, true);
}

void PlayerHolderManager::AddAnimationInQueueToPlay(std::string_view animationName, bool loops,
                                                    float playingDelay) {
  PlayerSkeletonAnimation->Tracks().Queue(BodyTrack, animationName, loops, playingDelay);
}

}  // namespace zubo
