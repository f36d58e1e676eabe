/*
 * Builds the pause popup once: a masked window with the mascot on the left, and a column with the
 * three ways out and the two audio toggles on the right. Clicks go straight to the view's own
 * handlers, and the view keeps handles to the buttons whose look or visibility changes later.
 */
#include "ui/kit/kit.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/popups/campaign/pause_popup_view.h"
#include "ui_framework/widgets/custom_audio_player.h"

namespace zubo {

using namespace kit;

PausePopupView& PausePopupView::Build(Object& parent) {
  auto& view = AddScreen<PausePopupView>(parent, "PausePopup");
  const PopupFrame frame = AddFrame(view, "Pause/Title", {1120, 780}, Hue::Blue);

  ui::Image& window = ui::AddImage(frame.Body, "Window", "campaign/window");
  window.Bounds().Place(Anchor::Left, {10, -6}, {450, 570});
  auto& mask = ui::Add<ui::Mask>(window, "MascotFrame");
  mask.Bounds().Stretch(12);
  AddMascotStand(mask.Host(), ContentType::PausePopup, {.ZuboScale = 0.96f, .ClearAnimation = {}})
      .Place(Anchor::Bottom, {0, -24});

  ui::StackLayout& column = ui::AddColumn(frame.Body, "Buttons", 14);
  column.Bounds().Place(Anchor::Right, {-14, -8});
  const auto addWayOut = [&](std::string_view name, std::string_view term, Hue hue, float height,
                             std::string_view icon, void (PausePopupView::*onClick)()) -> auto& {
    // In a slot of its own, so that the column holds still when the button appears.
    ui::Box& slot = ui::AddBox(column, "Slot").SetSize({460, height});
    // The button takes the slot's full size, so hiding it leaves the slot's 150 or 122 units of
    // height in the column.
    PushButton& button = AddButton(slot, name, term, hue, slot.Size(), icon);
    button.Clicked.Subscribe(&view, onClick);
    return button;
  };
  addWayOut("ResumeButton", "Pause/Resume", Hue::Green, 150, "ui/symbol_play",
            &PausePopupView::OnResumeClicked);
  view._mapButton = addWayOut("MapButton", "Pause/Map", Hue::Gold, 122, "campaign/symbol_map",
                              &PausePopupView::OnLevelSelectClicked);
  view._mainmenuButton = addWayOut("MainMenuButton", "Pause/MainMenu", Hue::Red, 122,
                                   "ui/symbol_home", &PausePopupView::OnMainMenuClicked);
  // Must follow both assignments above, since it goes through the two handles. The exits appear
  // once the popup has finished opening.
  view.ShowExits(false);

  ui::StackLayout& toggles = ui::AddRow(column, "Toggles", 40, {0, 10, 0, 0});
  // The symbol given here is only a start: each opening sets icon and hue from the current volume.
  view._muteAudio = AddRoundButton(toggles, "SoundButton", "ui/symbol_sound");
  // These two click themselves, the sound before it is muted.
  view._muteAudio->Host().Add<CustomAudioPlayer>();
  view._muteAudio->Clicked.Subscribe(&view, &PausePopupView::OnMuteAudioClicked);
  view._muteMusic = AddRoundButton(toggles, "MusicButton", "ui/symbol_music");
  view._muteMusic->Host().Add<CustomAudioPlayer>();
  view._muteMusic->Clicked.Subscribe(&view, &PausePopupView::OnMuteMusicClicked);
  return view;
}

}  // namespace zubo
