/*
 * Builds the lobby screen and hands its parts to the components that run it. Build creates the
 * view and a stage, LayOutLobby puts the lobby manager, the fire, the fee pile and the slots on
 * that stage, and LayOutControls adds the buttons, header, sign and talk area to the view itself.
 * The handles are stored straight into private fields of the view, the manager, the slots and
 * their pending markers, which rely on them later.
 */
#include "engine/animation/skeleton_graphic.h"
#include "match_ui/online/emoji/emoji_manager.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "match_ui/online/lobby/pending_player_view.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "match_ui/online/lobby/pvp_lobby_player_holder_manager.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

using namespace kit;

// As many as the largest lobby, side by side in front of the fire.
constexpr int SlotCount = 4;
// With slots 300 wide this leaves a gap of 30 between neighbours.
constexpr float SlotSpacing = 330;
constexpr float SlotsY = -125;
constexpr float RacerScale = 0.6f;
constexpr Vec2 SlotSize{300, 400};
constexpr float CampfireY = 0;
// Like CampfireY, an offset from the stage's centre. CollectFees compares the two heights, so the
// fire and the pile have to keep the same parent and anchor.
constexpr float PileY = -80;

}  // namespace

PvPLobbyPlayerHolderManager& PvPLobbyPanelView::AddSlot(ui::Box& stage, int index) {
  // Centres the row on the stage: indices 0 to 3 give -495, -165, 165 and 495. The division has to
  // be in floating point, as a whole-number 3 / 2 would shift the row by half a spacing.
  const float x = (index - (SlotCount - 1) / 2.0f) * SlotSpacing;
  ui::Box& box =
      ui::AddBox(stage, fmt::format("Slot{}", index)).Pin(Anchor::Center, {x, SlotsY}, SlotSize);
  auto& slot = box.Host().Add<PvPLobbyPlayerHolderManager>();

  // The avatar and the invite box below both fill the slot, as its two faces.
  ui::Box& avatar = ui::AddBox(box, "Avatar").Stretch();
  ui::AddImage(avatar, "Stand", "lobby/stand").Bounds().Pin(Anchor::Bottom, {0, 70});
  auto& racer = ui::Add<ui::SkeletonGraphic>(avatar, "Racer", "racer");
  racer.Bounds().Pin(Anchor::Bottom, {0, 86});
  racer.Host().SetLocalScale(RacerScale);
  // Track 0 is the one PlayerHolderManager reads, and this name counts as standing there, so a new
  // racer accepts animations that are not forced.
  racer.Tracks().Set(0, "Stand", true);
  slot.PlayerSkeletonAnimation = racer;
  ui::Image& namePlate = AddPlate(avatar, "NamePlate", Plate::Pill, {280, 62});
  namePlate.Bounds().Place(Anchor::Bottom, {0, 0});
  namePlate.BorderScale = 0.8f;
  slot.PlayerNickNameText = AddText(namePlate, "PlayerName", Outlined(FontSize::Small));
  slot.PlayerNickNameText->Bounds().Stretch({16, 4});

  ui::Box& marker = ui::AddBox(avatar, "Pending").Pin(Anchor::Top, {0, -20}, {180, 60});
  marker.Host().SetActive(false);
  auto& pending = marker.Host().Add<PendingPlayerView>();
  ui::StackLayout& dots = ui::AddRow(marker, "Dots", 14);
  dots.Bounds().Stretch();
  for (int dot = 0; dot < 3; ++dot) {
    ui::Box& bouncer = ui::AddBox(dots, fmt::format("Dot{}", dot)).SetSize({36, 60});
    ui::AddImage(bouncer, "Disc", "ui/disc").Bounds().Pin(Anchor::Bottom, {0, 0}, {30, 30});
    // The dots share one size and one row because PendingPlayerView takes the first one's height
    // as the resting height of all three.
    pending._bouncingElementList.push_back(bouncer);
  }
  slot._pendingPlayerView = pending;
  slot._playerAvatarField = avatar;
  // The invite box is left active, so a new slot starts out as open.
  avatar.Host().SetActive(false);

  ui::Box& invite = ui::AddBox(box, "Invite").Stretch();
  // The stump stays when the slot is locked; the plus and the caption go.
  ui::AddImage(invite, "Stand", "lobby/stand").Bounds().Pin(Anchor::Bottom, {0, 70});
  PushButton& button = AddBareButton(invite, "InviteButton", {240, 300});
  button.Bounds().Pin(Anchor::Bottom, {0, 40});
  ui::Box& picture = ui::AddBox(button.Content, "Picture").Stretch();
  ui::AddImage(picture, "Plus", "lobby/invite").Bounds().Pin(Anchor::Center, {0, 75});
  // Where a racer's name plate would be, clear of the controls along the bottom edge.
  AddTerm(picture, "Caption", "PvPLobby/Invite", Outlined(FontSize::Small))
      .Bounds()
      .Dock(Edge::Bottom, 50, {0, 0, 0, 80});
  slot._inviteButton = button;
  slot._inviteImageAndText = picture;
  slot._inviteField = invite;
  return slot;
}

PvPLobbyPanelView& PvPLobbyPanelView::Build(Object& parent) {
  auto& view = AddScreen<PvPLobbyPanelView>(parent, "PvpLobbyPanel");
  AddMenuBackdrop(view, {0.8f, 0.8f, 0.85f, 1});
  ui::Box& stage = ui::AddBox(view, "Stage").Stretch();
  view.PvpMenuContainer = stage.Host();
  view.LayOutLobby(stage);
  view.LayOutControls();
  return view;
}

void PvPLobbyPanelView::LayOutLobby(ui::Box& stage) {
  auto& lobby = stage.Host().Add<zubo::LobbyManager>();
  // The manager calls the panel without a null check when the race is about to start, so this link
  // has to be made here.
  lobby._panel = this;
  _lobbyManager = lobby;

  auto& campfire = ui::Add<ui::SkeletonGraphic>(stage, "Campfire", "campfire");
  campfire.Bounds().Pin(Anchor::Center, {0, CampfireY});
  campfire.Host().SetLocalScale(0.8f);
  lobby._campfire = campfire;
  lobby._feeCollection =
      ui::AddBox(stage, "FeeCollection").Pin(Anchor::Center, {0, PileY}, {120, 120});

  for (int index = 0; index < SlotCount; ++index) {
    PvPLobbyPlayerHolderManager& slot = AddSlot(stage, index);
    // Every slot's button leads to the same call, which is not told which slot was clicked.
    slot._inviteButton->Clicked.Subscribe(&lobby, &LobbyManager::InvitePlayers);
    // Slots and pockets are added in pairs, so one index means the same player in both lists.
    // Index 0, the leftmost, is the local player's, and fees are collected in this order.
    lobby._playerHolderControllers.push_back(slot);
    // The pocket has no size and only marks a point 60 above the slot's centre, where the fee
    // token is centred and begins its flight.
    lobby._playerHolderPocketPositions.push_back(
        ui::AddBox(slot, "Pocket").Pin(Anchor::Center, {0, 60}, {0, 0}));
  }
}

void PvPLobbyPanelView::LayOutControls() {
  PushButton& close = AddBackButton(*this);
  close.Clicked.Subscribe(this, &PvPLobbyPanelView::OnClosePanelClicked);
  _closeButton = close;

  // The title starts empty, as do both texts on the sign below; the stored handles are there to
  // fill them later.
  const Ribbon header = AddRibbon(*this, "Header", "", 620, Hue::Wood);
  header.Image.Bounds().Pin(Anchor::Top, {0, -190});
  _headerText = header.Title;

  ui::Image& sign = AddPlate(*this, "TextField", Plate::Shade, {760, 150});
  sign.Bounds().Pin(Anchor::Top, {0, -310});
  _textField = sign.Bounds();
  _estimatedTitleText = AddText(sign, "Title", Outlined(FontSize::Heading, Palette::Gold));
  _estimatedTitleText->Bounds().Dock(Edge::Top, 64, {20, 12, 20, 0});
  _estimatedText = AddText(sign, "Description", Outlined(FontSize::Body));
  _estimatedText->Bounds().Dock(Edge::Bottom, 60, {20, 0, 20, 14});
  // Hidden at first, since it has nothing to say until its texts are set.
  sign.Host().SetActive(false);

  _readyButton = AddButton(*this, "FindMatchButton", "PvPLobby/FindMatch", Hue::Green, {460, 130});
  _readyButton->Bounds().Place(Anchor::BottomRight, {-40, 36});
  _readyButton->Clicked.Subscribe(this, &PvPLobbyPanelView::OnFindMatchClicked);

  _talkAreaContainer =
      ui::AddBox(*this, "TalkAreaContainer").Place(Anchor::BottomLeft, {40, 36}, {600, 130});
  TalkArea = ui::AddBox(_talkAreaContainer, "TalkArea").Stretch();
  EmojiManager::Build(*TalkArea);
}

}  // namespace zubo
