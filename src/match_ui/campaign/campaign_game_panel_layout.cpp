#include "app_services/tutorials/slide_objects.h"
#include "match_ui/campaign/campaign_game_panel_view.h"
#include "match_ui/campaign/campaign_position_bar.h"
#include "match_ui/campaign/time_up_banner.h"
#include "race/campaign/campaign_controller.h"
#include "race/match/game_controller.h"
#include "spells/power_ups/powerup_container_manager.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

using namespace kit;

constexpr float BarBottom = 46;
constexpr float BarHeight = 34;
constexpr Vec2 HintSize{400, 110};

// A sign of the swing lesson: an icon and a word, beside the edge that it slides in from.
ui::Box& AddSwingHint(Parent parent, std::string_view name, std::string_view icon,
                      std::string_view term) {
  ui::Image& plate = AddPlate(parent, name, Plate::Wood, HintSize);
  // Pivoted on its middle, so that it can be turned in place.
  AddIcon(plate, "Icon", icon, 80).Bounds().Place(Anchor::Left, {60, 0}).SetPivot({0.5f, 0.5f});
  AddTerm(plate, "Text", term, Outlined(FontSize::Small)).Bounds().Stretch({112, 10, 18, 10});
  return plate.Bounds();
}

// Brought in by the lesson of the long swing, and taken away at the first swing.
void BuildSwingLesson(Parent parent) {
  ui::Box& group = ui::AddBox(parent, "SwingLesson").Stretch();
  group.Host().Add<ui::Group>().TakesPointer = false;
  ui::Box& hold = AddSwingHint(group, "HoldHint", "tutorials/thumb", "Tutorial/SwingHold");
  // High up, clear of the bubble and Zuvu on any screen from 4:3 to 21:9.
  hold.Place(Anchor::TopLeft, {40, -170});
  ui::Box& letGo = AddSwingHint(group, "LetGoHint", "ui/symbol_back", "Tutorial/SwingLetGo");
  letGo.Place(Anchor::TopRight, {-40, -170});
  // The arrow points up, to the top of the swing.
  letGo.Host().FindChild("Icon")->SetLocalRotation(-90);
  group.Host().Add<SlideObjects>(
      SlideObjects::Elements{{hold, {SlideObjects::Position::Left, 0.6f}},
                             {letGo, {SlideObjects::Position::Right, 0.6f}}});
}

}  // namespace

CampaignPositionBar& CampaignPositionBar::Build(Object& parent) {
  ui::Box& box = ui::AddBox(parent, "PositionBar");
  box.Span({0.05f, 0}, {0.35f, 0}, {0, -BarBottom - BarHeight, 0, BarBottom});
  // A press on the bar throws the rope, as it does anywhere else.
  box.Host().Add<ui::Group>().TakesPointer = false;
  auto& bar = box.Host().Add<CampaignPositionBar>();

  const ProgressBar track = AddProgressBar(box, "Track", {BarHeight, BarHeight}, Hue::Grey);
  track.Bounds.Stretch();
  bar._colorizedParts.emplace_back(track.Fill);
  AddIcon(box, "Finish", "ui/icon_flag", 76).Bounds().Pin(Anchor::Right, {4, 16});

  auto& slider = ui::Add<ui::Slider>(box, "PlayerHandle");
  slider.Bounds().Stretch({6, 0});
  ui::Box& knob = ui::AddBox(slider, "Knob").SetSize({0, 0});
  bar._indicator = AddIcon(knob, "Indicator", "campaign/marker", 84);
  bar._indicator->Bounds().Pin(Anchor::Center, {0, 38});
  AddIcon(knob, "Face", "campaign/face", 62).Bounds().Pin(Anchor::Center, {0, 46});
  slider.SetParts({}, knob);
  track.Fill.SetFillAmount(0);
  slider.Changed.Subscribe(&track.Fill, &ui::Image::SetFillAmount);
  bar._playerHandle = slider.Host().Add<PositionHandleItem>(slider);
  return bar;
}

CampaignGamePanelView& CampaignGamePanelView::Build(Object& parent) {
  auto& view = AddScreen<CampaignGamePanelView>(parent, "CampaignGamePanel");
  CampaignController::PowerUpBarShown.Subscribe(
      &view, [&view](bool isShown) { isShown ? view.ShowPowerups() : view.HidePowerups(); });
  view.PositionBarContainer = ui::BoxOf(CampaignPositionBar::Build(view.Host()));

  view.PauseButton = AddRoundButton(view, "PauseButton", "ui/symbol_pause", Hue::Wood, 116);
  view.PauseButton->Bounds().Place(Anchor::TopRight, {-28, -24});
  view.PauseButton->Clicked.Subscribe(&view, &CampaignGamePanelView::OnPauseClick);
  GameController::PauseOffered.Subscribe(&view, &CampaignGamePanelView::TogglePauseButton);

  ui::StackLayout& timers = ui::AddColumn(view, "SpellEffectTimes", 12);
  timers.Bounds().Place(Anchor::TopRight, {-28, -170});
  view._spellEffectTimeContainer = timers.Host();

  TimeUpBanner::Build(view.Host());
  BuildSwingLesson(view);

  view.PowerUpButtons = ui::AddBox(view, "PowerUpButtons").Stretch();
  view.PowerUpButtons->Host().SetActive(false);
  const auto& bar = PowerupContainerManager::Build(view.PowerUpButtons->Host());
  view.PowerUpButtonsContainer = ui::BoxOf(bar);
  view.PowerUpEntries = bar.Entries;
  return view;
}

}  // namespace zubo
