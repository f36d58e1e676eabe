/*
 * Keeps one skeleton and moves it between the stands of the screens as panels, popups and purchase
 * overlays come and go. Layouts leave a MascotStand for a screen, and Build collects them into
 * ZuboProperties. From then on events lead to ActiveViewChanged, which looks the screen up, loads,
 * dresses and places the mascot, and starts a clear animation whose end starts the screen's own
 * list. The callbacks that come later rely on _currentContent to know which screen they serve,
 * while _activePanel remembers where to return when a popup or an overlay closes.
 */
#include "ui/menus/zubo_mascot_view.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/ui/build.h"
#include "foundation/coroutine_controller.h"
#include "foundation/visuals/popup_avatar_view.h"
#include "progression/equipment_controller.h"
#include "progression/purchases/purchase_result_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/overlays/purchase_result_overlay_manager.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {
namespace {

using enum ContentType;
using AnimationList = std::vector<PopupAvatarView::AnimationProperties>;

constexpr std::string_view SkeletonName = "racer";
constexpr float ReturnAfterPurchaseSeconds = 0.2f;
constexpr std::array StarLoops{"WinScreenOneStarLoop", "WinScreenTwoStarLoop",
                               "WinScreenThreeStarLoop"};

const AnimationList Standing{{"Stand(Long)", true}};
const AnimationList Crying{{"Crying(NotEnoughBananaPopup)"},
                           {"CryingLoop(NotEnoughBananaPopup)", true}};
// A screen that has a stand but no entry here gets no animation list. CampaignVictoryPanel is the
// one such screen treated apart: its loop is chosen by the number of stars.
const OrderedMap<ContentType, AnimationList> Animations{
    {MainMenuPanel, Standing},
    {ItemsPanel, {{"Stand", true}}},
    {FriendsPopup, {{"NoFriends(FriendsPopup)"}, {"NoFriendsLoop(FriendsPopup)", true}}},
    {PurchaseSuccessOverlay, Standing},
    {PurchaseFailedOverlay, Crying},
    {NotEnoughBananaPopup, Crying},
    {NotEnoughCrystalsPopup, Crying},
    {NotEnoughPvpPopup, Crying},
    {NotEnoughEnergyPopup,
     {{"Sleep(NotEnoughEnergyPopup)"}, {"SleepLoop(NotEnoughEnergyPopup)", true}}},
    {MatchIsFinishedPopup, {{"Drunk", true}}},
    {ProfilePopup, Standing},
    {StorePopup, Crying},
    {InvitationReceivedPopup,
     {{"Stand", true}, {"LookButtonNoCutting(LobbyInvitationPopup)", true, 2.5f}}},
    {PausePopup,
     {{"WinScreenStart"},
      {"Stand(Long)"},
      {"PauseScreen(PausePopup)"},
      {"PauseScreenLoop(PausePopup)", true}}},
    {RenameCharacterPopup, Standing},
};

// Where the mascot wears something else than the player's own outfit: the item on preview,
// another player's outfit, the pieces just bought.
constexpr std::array DressedByTheScreen{ItemsPanel, ProfilePopup, InvitationReceivedPopup,
                                        PurchaseSuccessOverlay};

// Carries a screen's placement in the object tree until Build copies it into ZuboProperties. The
// view works on that copy, so a later change to this component does not move the mascot.
struct MascotStand : Component {
  MascotStand(ContentType screen, MascotViewProperties properties)
      : Screen(screen), Properties(std::move(properties)) {}

  ContentType Screen;
  MascotViewProperties Properties;
};

}  // namespace

ui::Box& AddMascotStand(Object& parent, ContentType screen, MascotViewProperties properties) {
  ui::Box& stand = ui::AddBox(parent, "MascotStand").SetSize({0, 0});
  // The new box replaces whatever parent the caller had put into the properties.
  properties.ZuboParent = stand.Host();
  stand.Host().Add<MascotStand>(screen, std::move(properties));
  return stand;
}

ZuboMascotView& ZuboMascotView::Build(Object& scene) {
  return Object::Instantiate("ZuboMascotView", &scene, [&scene](Object& object) -> auto& {
    auto& view = object.Add<ZuboMascotView>();
    view._mascotSkeleton = ui::Add<ui::SkeletonGraphic>(object, "Mascot", SkeletonName);
    // Stays hidden until a screen with a stand becomes active.
    view._mascotSkeleton->Host().SetActive(false);
    // With two stands for the same screen, the one found later replaces the earlier.
    for (const MascotStand* stand : scene.FindAllInChildren<MascotStand>(Search::All)) {
      view.ZuboProperties[stand->Screen] = stand->Properties;
    }
    return view;
  });
}

void ZuboMascotView::OnCreate() {
  MascotSkeleton = _mascotSkeleton;
  GameClient::Authenticated.Subscribe(this, [this](bool isSuccess) {
    if (isSuccess) DressAsPlayer();
  });
  Nav::Popup()->ActiveViewChanged.Subscribe(
      this, [this](ContentType type, const ContentParams&) { ActiveViewChanged(type); });
  // Popup events leave _activePanel alone, so closing a popup goes back to the panel that was
  // reported last. Before any panel has been reported it is Unknown.
  Nav::Popup()->Closed.Subscribe(this, [this] { ActiveViewChanged(_activePanel); });
  Nav::Panel()->ActiveViewChanged.Subscribe(this, [this](ContentType type, const ContentParams&) {
    _activePanel = type;
    ActiveViewChanged(type);
  });
  using Overlay = PurchaseResultOverlayManager;
  Overlay::PurchaseSuccessOverlayOpened.Subscribe(this, [this] { OnPurchaseOverlayOpened(true); });
  Overlay::PurchaseFailedOverlayOpened.Subscribe(this, [this] { OnPurchaseOverlayOpened(false); });
  Overlay::PurchaseSuccessOverlayClosed.Subscribe(this, &ZuboMascotView::OnPurchaseOverlayClosed);
  Overlay::PurchaseFailedOverlayClosed.Subscribe(this, &ZuboMascotView::OnPurchaseOverlayClosed);
  PurchaseResultController::StoreProductPurchaseSucceeded.Subscribe(
      this, [this](const StoreProduct& product, bool) { OnPurchaseSucceeded(product.Reward); });
  PurchaseResultController::InAppProductPurchaseSucceeded.Subscribe(
      this, [this](const InAppProduct& product, bool) { OnPurchaseSucceeded(product.Reward); });
  GameClient::EquipmentEquipped.Subscribe(this, &ZuboMascotView::OnEquipmentEquipped);
}

// The answer may come after the player has left the items panel, when the screen that followed
// has dressed the mascot in the outfit as it was.
void ZuboMascotView::OnEquipmentEquipped(OpResult result, EquipmentSetId /*set*/,
                                         EquipmentSlot /*slot*/, EquipmentId /*id*/) {
  // Unknown means that the mascot is hidden. Nothing is lost by returning, as ActiveViewChanged
  // dresses it in the current outfit when it next appears.
  if (result != OpResult::Success || _currentContent == Unknown) return;
  if (std::ranges::find(DressedByTheScreen, _currentContent) != DressedByTheScreen.end()) return;
  DressAsPlayer();
}

// A screen without a stand hides the mascot and sets _currentContent to Unknown. The order of the
// steps matters: _currentContent is set first and SetAnimations comes last, because with an empty
// clear animation it starts the list for _currentContent within the same call.
void ZuboMascotView::ActiveViewChanged(ContentType type) {
  const MascotViewProperties* properties = ZuboProperties.Find(type);
  _currentContent = properties ? type : Unknown;
  _mascotSkeleton->Host().SetActive(properties != nullptr);
  if (!properties) return;

  _mascotSkeleton->Load(SkeletonData::Named(SkeletonName));
  DressAsPlayer();
  Place(*properties);
  SetAnimations(properties->ClearAnimation);
}

void ZuboMascotView::Place(const MascotViewProperties& properties) {
  Object& mascot = _mascotSkeleton->Host();
  mascot.SetParent(properties.ZuboParent.Get());
  ui::BoxOf(mascot).Pin(ui::Anchor::Center, properties.ZuboPosition);
  // The flip negates the horizontal scale alone: a ZuboScale of 1.5 gives (-1.5, 1.5) when flipped
  // and (1.5, 1.5) otherwise.
  mascot.SetLocalScale(properties.ZuboScale * Vec2(properties.IsFlipped ? -1 : 1, 1));
  _mascotSkeleton->UsesRealTime = properties.IsTimeScaleless;
}

// A screen that had no stand gets an entry with default values here, and so counts as one with a
// stand from now on. The call also makes `type` the current content, whichever screen was current
// before.
void ZuboMascotView::ChangeParentTransform(ContentType type, Object& parent) {
  ZuboProperties[type].ZuboParent = parent;
  ActiveViewChanged(type);
}

// The skeleton is invisible while the clear animation runs, and OnClearAnimationComplete shows it
// again. Dropping the old subscription first keeps one handler at most, even if the screen changes
// before the previous clear animation has ended. An empty name skips the wait and passes nullopt,
// which stands for "nothing had to be cleared".
void ZuboMascotView::SetAnimations(const std::string& clearAnimationName) {
  AnimationTracks& tracks = _mascotSkeleton->Tracks();
  _clearAnimation = clearAnimationName;
  _mascotSkeleton->IsVisible = false;
  tracks.ClearAll();
  tracks.Completed.UnsubscribeAll(this);
  if (clearAnimationName.empty()) return OnClearAnimationComplete(std::nullopt);
  tracks.Completed.Subscribe(this, &ZuboMascotView::OnAnimationCompleted);
  tracks.Set(0, clearAnimationName, false);
}

void ZuboMascotView::OnAnimationCompleted(const TrackEvent& entry) {
  OnClearAnimationComplete(entry.Name);
}

void ZuboMascotView::OnClearAnimationComplete(const std::optional<std::string>& animationName) {
  _mascotSkeleton->IsVisible = true;
  const AnimationList* list = Animations.Find(_currentContent);
  // This path keeps the subscription to Completed, so later completions on the tracks can lead
  // here again.
  if (!list) return HandleCampaignVictoryPanelState();

  if (!animationName || animationName == _clearAnimation) {
    // Unsubscribed before the list starts, or the end of each animation in the list would be taken
    // for the end of the clear animation.
    _mascotSkeleton->Tracks().Completed.UnsubscribeAll(this);
    PopupAvatarView::SetAgain(*_mascotSkeleton, *list);
  } else {
    _log.Error("Track entry is not null or name equals to clear animation.");
  }
  DressAsPlayer();
}

void ZuboMascotView::HandleCampaignVictoryPanelState() {
  if (_currentContent != CampaignVictoryPanel) return;
  const auto params = Nav::Panel()->ActiveParams();
  const auto* victory = params ? params->TryAs<VictoryPanelParams>() : nullptr;
  // Stars count from one and the array from zero: 1 picks the first loop and 3 the last. Values
  // such as 0 or 4 start nothing.
  if (!victory || victory->Stars < 1 || victory->Stars > std::ssize(StarLoops)) return;

  AnimationTracks& tracks = _mascotSkeleton->Tracks();
  const std::string_view loop = StarLoops[victory->Stars - 1];
  // A repeated call must not set the loop that is already playing, or it would start over from its
  // first frame.
  if (tracks.CurrentName(0) != loop) tracks.Set(0, loop, true);
}

void ZuboMascotView::CustomizeCharacter(const CharacterCustomization& customization) {
  EquipmentController::EquipEquipments(*_mascotSkeleton, customization);
}

void ZuboMascotView::DressAsPlayer() {
  CustomizeCharacter(Client::PlayerProfile.CharacterCustomization);
}

// Unforced, it plays only over "Stand", "Stand(Long)" or an empty track, and then loops what was
// there before; `defaultAnimName` is ignored. Over "Crying(NotEnoughBananaPopup)", for example, it
// returns without effect. Forced, it plays over anything and then loops `defaultAnimName`, or
// queues nothing if that is empty.
void ZuboMascotView::PlayAnimationOnceNow(std::string_view animationName, bool forcePlay,
                                          std::string_view defaultAnimName) {
  AnimationTracks& tracks = _mascotSkeleton->Tracks();
  // Read before Set below, which puts another animation on the track.
  const std::string next(forcePlay ? defaultAnimName : tracks.CurrentName(0));
  if (!forcePlay && !next.empty() && next != "Stand" && next != "Stand(Long)") return;
  tracks.Set(0, animationName, false);
  if (!next.empty()) tracks.Queue(0, next, true);
}

void ZuboMascotView::OnPurchaseOverlayOpened(bool isSuccess) {
  ActiveViewChanged(isSuccess ? PurchaseSuccessOverlay : PurchaseFailedOverlay);
}

void ZuboMascotView::OnPurchaseOverlayClosed() {
  // The active popup is looked up after the delay, not when the overlay closes, so a popup opened
  // or closed in between is taken into account. If there is none, the mascot returns to the last
  // panel.
  CoroutineController::DoAfterGivenTime(ReturnAfterPurchaseSeconds, this, [this] {
    const ContentType popup = Nav::Popup()->ActiveType();
    ActiveViewChanged(popup == Unknown ? _activePanel : popup);
  });
}

// The bought pieces are shown on the player's own outfit, each in place of what its slot held, as
// the player will wear them.
void ZuboMascotView::OnPurchaseSucceeded(const Reward& reward) {
  // A reward without equipment leaves the outfit as it is.
  if (reward.Equipments.empty()) return;
  DressAsPlayer();
  EquipmentController::EquipEquipmentsById(*_mascotSkeleton, reward.Equipments);
}

}  // namespace zubo
