/*
 * Creates the victory panel's object tree and hands the view the handles that it later fills,
 * animates and switches. Build is the entry: it lays down the backdrop and the two side boxes,
 * then the stage with its skeletons, score and badges, and last the buttons, confetti and input
 * blocker. Pieces that slide are recorded with a parked and a resting x, and pieces that appear
 * later are gathered in one list, so the view can reset each group in a loop.
 */
#include "engine/animation/skeleton_graphic.h"
#include "engine/render/particle_system.h"
#include "foundation/motion/shake_and_scale.h"
#include "match_ui/campaign/victory/campaign_victory_panel_view.h"
#include "match_ui/campaign/victory/friend_scores_box.h"
#include "ui/kit/kit.h"
#include "ui/menus/zubo_mascot_view.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 SideBoxSize{400, 520};
// From a quarter of the screen's width, so that the boxes spread out on a wide screen.
constexpr float SideBoxX = 146;
// Parked positions are offsets from the same anchors as the resting ones, far enough out for a
// slide to travel between the two.
constexpr float ParkedBoxX = 1075;
constexpr float CornerButtonX = 88;
constexpr float ParkedButtonX = 600;
// The view's ResetX2Button applies the same 0.26 and 0.7 from constants of its own, so a change
// here has to be made there too.
constexpr float InactiveFieldAlpha = 0.26f;
constexpr float InactiveFieldScale = 0.7f;
// Which side of the screen something is on.
constexpr float Left = -1;
// Used as a factor: multiplying by the side mirrors an anchor or an offset, which lets one helper
// serve both halves of the screen.
constexpr float Right = 1;

ui::SkeletonGraphic& AddSkeleton(Parent parent, std::string_view name, std::string_view skeleton,
                                 float y) {
  auto& graphic = ui::Add<ui::SkeletonGraphic>(parent, name, skeleton);
  graphic.Bounds().Pin(Anchor::Center, {0, y});
  return graphic;
}

ParticleSystem& AddConfetti(Parent parent) {
  ParticleSettings settings;
  for (const char* color : {"red", "gold", "blue", "green", "pink"}) {
    settings.Sprites.push_back(Sprite::Named(fmt::format("campaign/confetti_{}", color)));
  }
  // Nothing flows by itself; the pieces come in bursts from the Emit call in LightStar.
  settings.Rate = 0;
  settings.Area = {300, 20};
  settings.Direction = {5, 175};
  settings.Lifetime = {2, 3.4f};
  settings.Speed = {400, 1700};
  settings.Size = {18, 32};
  settings.Rotation = {0, 360};
  settings.Spin = {-420, 420};
  settings.Gravity = {0, -640};
  settings.Drag = 2;
  Object& source = ui::AddBox(parent, "Confetti").Pin(Anchor::Center, {0, 280}).Host();
  return source.Add<ParticleSystem>(std::move(settings));
}

// Returns the paper inside.
ui::Box& FrameSideBox(ui::Box& box, float side, std::string_view titleTerm, Hue hue) {
  // The left side gives an anchor at 0.25 of the width with an offset of -146, the right side 0.75
  // with +146.
  box.Pin({0.5f + side / 4, 0.5f}, {side * SideBoxX, -110}, SideBoxSize);
  ui::Image& plate = AddPlate(box, "Plate", Plate::Frame);
  plate.BorderScale = 0.66f;
  plate.Bounds().Stretch();
  ui::Box& body = ui::AddBox(box, "Body").Stretch({40, 78, 40, 48});
  ui::Image& ribbon = AddRibbon(box, "Ribbon", titleTerm, 520, hue).Image;
  ribbon.Bounds().Pin(Anchor::Top, {0, -22});
  ribbon.Host().SetLocalScale(0.72f);
  return body;
}

}  // namespace

// Also the place where the view's handles get their values. The other methods use them without a
// check, so each Build step has to have run before the panel is opened.
CampaignVictoryPanelView& CampaignVictoryPanelView::Build(Object& parent) {
  auto& view = AddScreen<CampaignVictoryPanelView>(parent, "CampaignVictoryPanel");
  ui::AddImage(view, "Backdrop", "campaign_victory/backdrop")
      .Bounds()
      .SetSize({2560, ui::Canvas::Height});
  AddRays(view, 1300, Palette::Cream).Bounds().Pin(Anchor::Center, {0, 60});

  ui::Box& friends = ui::AddBox(view, "HighScoreBox");
  view._friendScores =
      FriendScoresBox::Build(FrameSideBox(friends, Left, "Victory/Friends", Hue::Blue).Host());
  // The resting x must agree with the one FrameSideBox pins, or the box would come to rest beside
  // its designed place.
  view._boxes.push_back({friends, -ParkedBoxX, -SideBoxX});
  view.BuildRewards();

  // A point without size, so the stage's children are placed by their offsets from its centre.
  ui::Box& stage = ui::AddBox(view, "Stage").SetSize({0, 0});
  view.BuildStage(stage);
  view.BuildScore(stage);
  view.BuildBadges(stage);
  view.BuildButtons();
  view._confetti = AddConfetti(view);
  // Added after the buttons because it has to cover them: while it is active, no other way out of
  // the panel can be pressed.
  view._inputBlocker = ui::AddBlocker(view, "InputBlocker").Host();
  return view;
}

void CampaignVictoryPanelView::BuildStage(ui::Box& stage) {
  _backgroundSkeleton = AddSkeleton(stage, "Frame", "victory/frame", 20);
  _starsSkeleton = AddSkeleton(stage, "Stars", "victory/stars", 232);
  ui::Label& title = AddTerm(stage, "Title", "Victory/Title", Outlined(56));
  title.Bounds().Pin(Anchor::Center, {0, 241}, {300, 70});
  // What is in this list is switched off by the view's reset, and so is not seen when the sequence
  // begins.
  _objectsWillBeEnabledAfterFirstAnim.emplace_back(title.Host());
  // Only its lower edge, behind the score's plank, cuts the mascot off.
  auto& mask = ui::Add<ui::Mask>(stage, "MascotFrame");
  mask.Bounds().Pin(Anchor::Center, {0, 130}, {900, 700});
  AddMascotStand(mask.Host(), ContentType::CampaignVictoryPanel,
                 {.ZuboScale = 0.82f, .ClearAnimation = {}})
      .Place(Anchor::Bottom, {0, -14});
}

void CampaignVictoryPanelView::BuildScore(ui::Box& stage) {
  _scoreChasisSkeleton = AddSkeleton(stage, "ScoreChasis", "victory/score_chassis", -272);
  ui::Box& score = ui::AddBox(stage, "Score").Pin(Anchor::Center, {0, -272}, {500, 150});
  _objectsWillBeEnabledAfterFirstAnim.emplace_back(score.Host());

  ui::StackLayout& line = ui::AddRow(score, "Line", 18);
  line.Bounds().Pin(Anchor::Center, {0, 38});
  AddTerm(line, "Caption", "Victory/Score", Outlined(FontSize::Body));
  // The counter only drives this label; the bar beside it is moved separately by ShowScoreOnBar.
  _scoreQenNumber.NumberText = AddText(line, "ScoreValue", Outlined(68, Palette::Gold));

  const ProgressBar bar = AddProgressBar(score, "ScoreBar", {470, 52}, Hue::Green);
  bar.Bounds.Pin(Anchor::Center, {0, -30});
  _scoreFluid = bar.Fill;
  // The marks stand at the true half and three quarters, while StarThresholds lets the stars light
  // a hair earlier, at 0.49 and 0.74. Moving a mark means moving its threshold and PaceScore's
  // stops as well.
  for (const float share : {0.5f, 0.75f}) {
    AddIcon(bar.Fill, "Mark", "ui/icon_star", 46).Bounds().Pin({share, 0.5f});
  }
}

void CampaignVictoryPanelView::BuildBadges(ui::Box& stage) {
  const auto addBadge = [&](std::string_view name, float side) -> Object& {
    ui::Image& badge = AddIcon(stage, name, "campaign/badge", 150);
    badge.Bounds().Pin(Anchor::Center, {side * 232, -120});
    // Returns the object and not the list's handle to it, so the reference stays good when the
    // list grows and moves its handles.
    return *_objectsWillBeEnabledAfterFirstAnim.emplace_back(badge.Host());
  };
  _deathCountCircleBackground = addBadge("Deaths", Left);
  AddIcon(_deathCountCircleBackground, "Icon", "ui/icon_skull", 74)
      .Bounds()
      .Pin(Anchor::Center, {0, 26});
  _deathCountQenNumber.NumberText =
      AddText(_deathCountCircleBackground, "DeathCount", Outlined(FontSize::Heading));
  _deathCountQenNumber.NumberText->Bounds().Pin(Anchor::Center, {0, -28});

  _levelCircleBackground = addBadge("Level", Right);
  _levelCircle = AddIcon(_levelCircleBackground, "LevelCircle", "campaign/badge_ring", 150);
  // Makes the ring close like a clock hand as ShowExperience raises its fill from 0 to 1.
  _levelCircle->Fill = ui::FillDirection::Clockwise;
  AddIcon(_levelCircleBackground, "Icon", "ui/icon_level", 96);
  _levelText = AddText(_levelCircleBackground, "LevelNumber", Outlined(104));

  // Icon and number share this container so that they can be scaled and switched as one. It has no
  // size and sits at the same x as the level badge, 232.
  ui::Box& experience = ui::AddBox(stage, "Experience").Pin(Anchor::Center, {232, 0}, {0, 0});
  _experienceContainer = experience.Host();
  AddIcon(experience, "Icon", "ui/icon_experience", 96).Bounds().Pin(Anchor::Center, {0, 76});
  _experienceQenNumber.NumberText = AddText(experience, "ExperienceValue", Outlined(150));
  _levelUpText = AddTerm(stage, "LevelUp", "Victory/LevelUp", Outlined(72, Palette::Gold));
  // This is the position that OnCreate remembers, and from which each level-up text rises.
  _levelUpText->Bounds().Pin(Anchor::Center, {0, -140});
}

void CampaignVictoryPanelView::BuildRewards() {
  ui::Box& box = ui::AddBox(*this, "RewardsBox");
  // Mirrors the friends' box: parked to the right at 1075, resting at 146.
  _boxes.push_back({box, ParkedBoxX, SideBoxX});
  ui::StackLayout& column =
      ui::AddColumn(FrameSideBox(box, Right, "Victory/Rewards", Hue::Gold), "Rewards");
  column.Bounds().Stretch();

  ui::Box& normal = ui::AddBox(column, "NormalReward").SetSize({300, 214});
  AddRays(normal, 290).Bounds().Pin(Anchor::Center, {0, 24});
  AddIcon(normal, "Icon", "ui/icon_banana", 136).Bounds().Pin(Anchor::Center, {0, 36});
  _normalRewardQenNumber.NumberText = AddText(normal, "BananaReward", Outlined(80, Palette::Gold));
  _normalRewardQenNumber.NumberText->Bounds().Pin(Anchor::Bottom, {0, 42});

  // Starts faded and small beside the full-sized normal reward; the two swap looks once the
  // doubling video has been watched.
  const Amount doubled = AddAmount(column, "DoubledReward", "ui/icon_banana", 56);
  doubled.Bounds.Host().Add<ui::Group>().SetAlpha(InactiveFieldAlpha);
  doubled.Bounds.Host().SetLocalScale(InactiveFieldScale);
  _x2RewardQenNumber.NumberText = doubled.Text;
  _doubledRewardField = doubled.Bounds.Host();
  _normalRewardField = normal.Host();
  PushButton& x2 = AddButton(column, "X2Button", "", Hue::Purple, {300, 120}, "ui/icon_video");
  // The caption leaves room on its right for the play icon, which stands over it.
  x2.Icon->Bounds().SetIgnoresLayout().Pin(Anchor::Right, {-58, 0});
  // Stays locked until OnAllAnimationsFinished offers the doubling.
  x2.SetInteractable(false);
  // Draws the eye while the doubling may be asked for.
  x2.Host().Add<ShakeAndScale>().SetEnabled(false);
  x2.Clicked.Subscribe(this, &CampaignVictoryPanelView::OnX2Clicked);
  _x2Button = x2;
}

void CampaignVictoryPanelView::BuildButtons() {
  using View = CampaignVictoryPanelView;
  const auto addCorner = [this](std::string_view name, std::string_view icon, Hue hue, float side,
                                int row) -> PushButton& {
    PushButton& button = AddRoundButton(*this, name, icon, hue);
    // Corner buttons hang from the top edge. A left one rests at +88 and parks at -600, a right
    // one rests at -88 and parks at +600; row 0 lies 86 below the edge and row 1 lies 224 below
    // it.
    const float restX = -side * CornerButtonX;
    button.Bounds().Pin({0.5f + side / 2, 1}, {restX, -86 - 138 * row});
    _cornerButtons.push_back({button.Bounds(), side * ParkedButtonX, restX});
    return button;
  };
  _levelSelectButton = addCorner("LevelSelectButton", "campaign/symbol_map", Hue::Gold, Left, 0);
  _levelSelectButton->Clicked.Subscribe(this, &View::OnLevelSelectClicked);
  _restartButton = addCorner("RestartButton", "ui/symbol_replay", Hue::Blue, Left, 1);
  _restartButton->Clicked.Subscribe(this, &View::OnRestartClicked);
  // No handle is kept for the two buttons on the right, so they slide with the others but are
  // passed over when the view locks or unlocks its buttons.
  addCorner("MainMenuButton", "ui/symbol_home", Hue::Red, Right, 0)
      .Clicked.Subscribe(this, &View::OnMainMenuClicked);
  // The game makes no recordings, so this has none to play.
  addCorner("ReplayButton", "ui/icon_video", Hue::Wood, Right, 1);

  PushButton& next =
      AddButton(*this, "NextButton", "Victory/Next", Hue::Green, {400, 140}, "ui/symbol_play");
  next.Bounds().Pin(Anchor::Bottom, {0, 90});
  next.Clicked.Subscribe(this, &View::OnNextClicked);
  // Not among the corner slides: this button is hidden and shown in place instead of being moved.
  _nextLevelButton = next;
  // Kept on its own because the view swaps the icon between skip and play.
  _nextButtonImage = next.Icon;
}

}  // namespace zubo
