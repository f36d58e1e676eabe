/*
 * Builds the podium screen's object tree and wires its buttons; what a place shows is filled in
 * later. `Build` puts the backdrop and rays in place, then has `LayOutPodium` make one slot per
 * finishing place and `LayOutButtons` add the ways out and the corner for the emoji board. The
 * handles to the parts that change go into the view and into each slot's
 * `MultiplayerVictoryPlayer`, which later set texts, tints and visibility through them. Slots are
 * built hidden, and `InitializeZubo` turns one on once it has a racer.
 */
#include "engine/animation/skeleton_graphic.h"
#include "match_ui/online/result/multiplayer_victory_panel_view.h"
#include "match_ui/online/result/multiplayer_victory_player.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

using namespace kit;

// `PlaceX` and `BlockHeights` are indexed by place without a bounds check, so both need an entry
// for each slot.
constexpr int SlotCount = 4;
// By finishing place: the winner in the middle, the second on the left, then to the right.
constexpr std::array PlaceX{-170.0f, -510.0f, 170.0f, 510.0f};
// As the blocks' art has them, with the medal's centre so far below the top.
constexpr std::array BlockHeights{320.0f, 260.0f, 210.0f, 170.0f};
// Measured down from the block's top: the winner's number is centred 320 - 50 = 270 above the
// slot's foot, the fourth's 170 - 50 = 120.
constexpr float MedalDepth = 50;
constexpr float NamePlateDepth = 122;
// The width equals the step between neighbours in `PlaceX`, so the slots stand edge to edge, from
// -680 to 680.
constexpr Vec2 SlotSize{340, 720};
// The line on which the blocks stand. A slot is centred at -360 + 720 / 2 = 0, which puts its
// lower edge on this line, and heights inside a slot are counted up from there.
constexpr float GroundY = -360;
constexpr float RacerScale = 0.5f;
constexpr float InfoHeight = 150;
constexpr float LevelCircleSize = 120;

}  // namespace

// Lays out the places of the podium, and fills in what each place shows.
class PodiumBuilder {
 public:
  static MultiplayerVictoryPlayer& AddSlot(ui::Box& stage, int place);

 private:
  // `blockTop` is the block's height above the slot's foot; the window is centred 300 above it.
  // For the winner that is 620, so the window spans 545 to 695 and stays within the slot's 720.
  static void AddInformation(ui::Box& slot, MultiplayerVictoryPlayer& player, float blockTop);
};

// The share of what a finisher won, above the character.
void PodiumBuilder::AddInformation(ui::Box& slot, MultiplayerVictoryPlayer& player,
                                   float blockTop) {
  ui::Box& info =
      ui::AddBox(slot, "Information").Pin(Anchor::Bottom, {0, blockTop + 300}, {300, InfoHeight});
  player._informationContainer = info.Host();
  ui::Image& background = AddPlate(info, "Background", Plate::White);
  background.Bounds().Stretch();
  player._informationBackground = background;

  // Both reward boxes fill the same window. `SetInformationWindow` turns one on and the other off,
  // depending on whose slot it is.
  ui::Box& opponent = ui::AddBox(info, "OpponentReward").Stretch();
  player._opponentRewardContainer = opponent.Host();
  ui::StackLayout& prize = ui::AddRow(opponent, "Prize", 10);
  prize.Bounds().Pin(Anchor::Center);
  player._opponentPrizeImage = AddIcon(prize, "Icon", "ui/icon_banana", 70);
  player._opponentPrizeAmountText = AddText(prize, "Amount", LeftAligned(Outlined(60)));
  player._opponentPrizeAmountText->Bounds().SetSize({150, 70});

  ui::Box& local = ui::AddBox(info, "LocalReward").Stretch();
  player._localPlayerRewardContainer = local.Host();
  ui::StackLayout& column = ui::AddColumn(local, "Figures", 2, {14, 8, 0, 8});
  // Keeps the figures clear of the level circle, which takes 120 and a margin of 12 at the right:
  // 140 of the window's 300 are left free for it.
  column.Bounds().Stretch({0, 0, LevelCircleSize + 20, 0});
  ui::StackLayout& localPrize = ui::AddRow(column, "Prize", 8);
  player._localPrizeImage = AddIcon(localPrize, "Icon", "ui/icon_banana", 56);
  player._localPrizeAmountText = AddText(localPrize, "Amount", LeftAligned(Outlined(50)));
  player._localPrizeAmountText->Bounds().SetSize({100, 60});
  ui::StackLayout& experience = ui::AddRow(column, "Experience", 8);
  AddIcon(experience, "Icon", "ui/icon_experience", 56);
  player._localExperienceRewardText =
      AddText(experience, "Amount", LeftAligned(Outlined(50, Palette::Gold)));
  player._localExperienceRewardText->Bounds().SetSize({100, 60});

  ui::Box& level =
      ui::AddBox(local, "Level")
          .Pin(Anchor::Right, {-LevelCircleSize / 2 - 12, 0}, {LevelCircleSize, LevelCircleSize});
  ui::AddImage(level, "Badge", "campaign/badge").Bounds().Stretch();
  ui::Image& circle = ui::AddImage(level, "LevelCircle", "campaign/badge_ring");
  circle.Bounds().Stretch();
  // The ring is drawn as an arc, whose fill amount `MultiplayerVictoryPlayer` sets to the share of
  // the level's experience.
  circle.Fill = ui::FillDirection::Clockwise;
  player._levelCircle = circle;
  player._levelText = AddText(level, "LevelNumber", Outlined(96));
  player._levelText->Bounds().Stretch();
  // Set at size 96 and shown at half of it. The level-up animation grows the number to scale 1 and
  // settles it at `LevelTextScale`, which has to match this value or the number would end at
  // another size than it began.
  player._levelText->Host().SetLocalScale(0.5f);
  player._levelUpText =
      AddTerm(local, "LevelUp", "MultiplayerVictory/LevelUp", Outlined(44, Palette::Gold));
  player._levelUpText->Bounds().Pin(Anchor::Top, {0, 40}, {300, 56});
  // Stays hidden until `OnLeveledUp` shows it.
  player._levelUpText->Host().SetActive(false);
}

// `place` counts from 0, while the object names, the block art and the number on the medal count
// from 1. The parts are placed from the block's top, so a changed block height moves the racer,
// name plate, button and window with it.
MultiplayerVictoryPlayer& PodiumBuilder::AddSlot(ui::Box& stage, int place) {
  const float blockTop = BlockHeights[place];
  ui::Box& box = ui::AddBox(stage, fmt::format("Player{}", place + 1))
                     .Pin(Anchor::Center, {PlaceX[place], GroundY + SlotSize.y / 2}, SlotSize);
  // Added ahead of the visible parts, since their handles are stored in it as they are made.
  auto& player = box.Host().Add<MultiplayerVictoryPlayer>();
  // The art reaches 20 above the block's top and 30 below its foot, for its outline and shadow.
  ui::AddImage(box, "Block", fmt::format("podium/place{}", place + 1))
      .Bounds()
      .Pin(Anchor::Bottom, {0, blockTop / 2 - 5});
  ui::Label& number = AddText(box, "PlaceNumber", Outlined(FontSize::Heading));
  number.Bounds().Pin(Anchor::Bottom, {0, blockTop - MedalDepth}, {64, 64});
  number.SetText(std::to_string(place + 1));

  auto& racer = ui::Add<ui::SkeletonGraphic>(box, "Racer", "racer");
  racer.Bounds().Pin(Anchor::Bottom, {0, blockTop + 6});
  racer.Host().SetLocalScale(RacerScale);
  racer.Tracks().Set(0, "Stand", true);
  player.PlayerSkeletonAnimation = racer;

  ui::Image& namePlate = AddPlate(box, "NamePlate", Plate::Pill, {280, 62});
  namePlate.Bounds().Pin(Anchor::Bottom, {0, blockTop - NamePlateDepth});
  namePlate.BorderScale = 0.8f;
  player.PlayerNickNameText = AddText(namePlate, "PlayerName", Outlined(FontSize::Small));
  player.PlayerNickNameText->Bounds().Stretch({16, 4});

  PushButton& invite = AddRoundButton(box, "AddFriendButton", "ui/symbol_plus", Hue::Green, 80);
  // Level with the name plate, whose right end is at 140, so the button's centre lies 10 past that
  // end.
  invite.Bounds().Pin(Anchor::Bottom, {150, blockTop - NamePlateDepth});
  invite.Clicked.Subscribe(&player, &MultiplayerVictoryPlayer::OnInviteButtonClicked);
  player._addFriendButton = invite;

  AddInformation(box, player, blockTop);
  // Hidden until a racer is assigned, so a race with fewer than four finishers shows no empty
  // block.
  box.Host().SetActive(false);
  return player;
}

MultiplayerVictoryPanelView& MultiplayerVictoryPanelView::Build(Object& parent) {
  auto& view = AddScreen<MultiplayerVictoryPanelView>(parent, "MultiplayerVictoryPanel");
  AddMenuBackdrop(view, {0.9f, 0.85f, 0.75f, 1});
  AddRays(view, 1400, Palette::Cream).Bounds().Pin(Anchor::Center, {0, 40});
  ui::Box& stage = ui::AddBox(view, "Podium").Stretch();
  view._podiumContainer = stage;
  view.LayOutPodium(stage);
  view.LayOutButtons();
  return view;
}

void MultiplayerVictoryPanelView::LayOutPodium(ui::Box& stage) {
  // Pointers to the view's own handles, in finishing order, so that the loop can assign the public
  // members by index.
  std::array<Handle<MultiplayerVictoryPlayer>*, SlotCount> slots{&Player1, &Player2, &Player3,
                                                                 &Player4};
  for (int place = 0; place < SlotCount; ++place) {
    *slots[place] = PodiumBuilder::AddSlot(stage, place);
  }
}

void MultiplayerVictoryPanelView::LayOutButtons() {
  using View = MultiplayerVictoryPanelView;
  PushButton& home = AddRoundButton(*this, "HomeButton", "ui/symbol_home", Hue::Red);
  home.Bounds().Place(Anchor::TopLeft, {28, -20});
  home.Clicked.Subscribe(this, &View::OnHomeButtonClicked);

  PushButton& change = AddButton(*this, "ChangeLeagueButton", "MultiplayerVictory/ChangeLeague",
                                 Hue::Blue, {320, 104}, "ui/icon_trophy");
  change.Bounds().Place(Anchor::TopRight, {-36, -28});
  change.Clicked.Subscribe(this, &View::OnChangeLeagueClicked);
  _leagueSelectButtonImage = change.Icon;
  const Badge badge = AddBadge(change, "NewLeague");
  badge.Count.SetTerm("MainMenu/New");
  // `Open` shows or hides this badge according to the leagues controller's flag.
  _newLeagueNotification = badge.Root;

  PushButton& next = AddButton(*this, "NextButton", "MultiplayerVictory/Next", Hue::Green,
                               {440, 130}, "ui/symbol_replay");
  next.Bounds().Place(Anchor::BottomRight, {-40, 36});
  next.Clicked.Subscribe(this, &View::OnNextButtonClicked);
  _replayButton = next;

  // An empty frame: `Open` moves the lobby's emoji board into it and stretches the board to its
  // size.
  _talkAreaContainer =
      ui::AddBox(*this, "TalkAreaContainer").Place(Anchor::BottomLeft, {40, 36}, {600, 130});
}

}  // namespace zubo
