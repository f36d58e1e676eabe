/*
 * Builds the settings popup: a column of setting rows, a row of links to services under it, and a
 * language window that starts hidden. The controls are stored in the view's handles and wired to
 * its handlers here, before Open gives them their values. Names do double duty, as object names
 * and as the ends of localization keys, so renaming a row or link also changes the text it looks
 * up.
 */
#include "engine/text/localization.h"
#include "progression/purchases/in_app_controller.h"
#include "race/zubo.h"
#include "ui/kit/kit.h"
#include "ui/popups/settings/settings_popup_view.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 RowSize{1100, 100};
constexpr Vec2 LinkSize{360, 108};

// A picture and a caption, with room for a control on the right.
ui::StackLayout& AddSettingRow(Parent column, const std::string& name, std::string_view icon) {
  auto& row = AddPlate(column, name, Plate::Row, RowSize).Host().Add<ui::StackLayout>();
  row.SetSpacing(18);
  row.SetPadding({28, 0, 30, 8});
  AddIcon(row, "Icon", icon, 64);
  // "Sound" looks up "Settings/Sound".
  AddTerm(row, "Caption", "Settings/" + name, LeftAligned(Inked(FontSize::Heading)));
  // Takes up the spare width, so what callers add to the row afterwards lands at its right end.
  ui::AddSpacer(row);
  return row;
}

ui::Slider& AddVolumeRow(Parent column, const std::string& name, std::string_view icon) {
  ui::StackLayout& row = AddSettingRow(column, name, icon);
  ui::Slider& slider = AddSlider(row, name + "Slider", 560);
  ui::Label& percent = AddText(row, name + "Percent", RightAligned(Outlined(FontSize::Body)));
  percent.Bounds().SetWidth(120);
  // The label is captured by reference and is also the subscriber, which ties the subscription to
  // the object it writes to. A value of 0.456 shows as "46%".
  const auto show = [&percent](float value) {
    percent.SetText(fmt::format("{:.0f}%", value * 100));
  };
  slider.Changed.Subscribe(&percent, show);
  // Fills in the text for the starting value, for which no change has been heard.
  show(slider.Value());
  return slider;
}

}  // namespace

SettingsPopupView& SettingsPopupView::Build(Object& parent) {
  auto& view = AddScreen<SettingsPopupView>(parent, "SettingsPopup");
  const PopupFrame frame = AddPopupFrame(view, "Settings/Title", {1300, 900}, Hue::Blue);
  // Low enough to leave a banner's room above the title.
  frame.Frame.SetAnchoredPosition({0, -50});
  ui::StackLayout& column = ui::AddColumn(frame.Body, "Content", 4);
  column.Bounds().Stretch();
  // The rows are added before the links, since the column stacks its children in the order they
  // come.
  view.LayOutPreferences(column.Host());
  view.LayOutButtons(ui::AddRow(column, "Links", 10, {0, 12, 0, 0}).Host());
  view.LayOutFlagWindow();
  return view;
}

void SettingsPopupView::LayOutPreferences(Object& column) {
  _soundSlider = AddVolumeRow(column, "Sound", "ui/symbol_sound");
  _soundSlider->Changed.Subscribe(this, &SettingsPopupView::OnSoundSliderValueChanged);
  _musicSlider = AddVolumeRow(column, "Music", "ui/symbol_music");
  _musicSlider->Changed.Subscribe(this, &SettingsPopupView::OnMusicSliderValueChanged);

  ui::StackLayout& hand = AddSettingRow(column, "MainHand", "menu/icon_hand");
  _controlsLeftText = AddTerm(hand, "Left", "Settings/Left", Outlined(FontSize::Body));
  _controlsSwitch = AddSwitch(hand, "ControlsSwitch");
  _controlsSwitch->Changed.Subscribe(this, &SettingsPopupView::OnControlsSwitchChanged);
  _controlsRightText = AddTerm(hand, "Right", "Settings/Right", Outlined(FontSize::Body));

  ui::StackLayout& push = AddSettingRow(column, "Notifications", "menu/icon_bell");
  _notificationSwitch = AddSwitch(push, "NotificationSwitch");
  _notificationSwitch->Changed.Subscribe(this, &SettingsPopupView::OnNotificationSwitchChanged);

  // The switch only answers with its sound: the consent itself is asked by its own overlay.
  ui::StackLayout& consent = AddSettingRow(column, "Consent", "menu/icon_consent");
  _userConsentSwitch = AddSwitch(consent, "UserConsentSwitch");
  _userConsentSwitch->Changed.Subscribe(this, &SettingsPopupView::OnUserConsentSwitchChanged);

  ui::StackLayout& language = AddSettingRow(column, "Language", "menu/icon_connect");
  // The window is built after this button, which works because the handle is read at the click and
  // not here.
  AddButton(language, "LanguageButton", "Settings/OwnLanguage", Hue::Gold, {280, 88})
      .Clicked.Subscribe(this, [this] { _flagWindow->SetActive(true); });
}

Object& SettingsPopupView::AddLink(Object& row, const std::string& name,
                                   void (SettingsPopupView::*onClick)()) {
  // "Connect" makes an object "ConnectButton" with the caption "Settings/Connect".
  PushButton& button = AddButton(row, name + "Button", "Settings/" + name, Hue::Blue, LinkSize);
  button.Clicked.Subscribe(this, onClick);
  return button.Host();
}

void SettingsPopupView::LayOutButtons(Object& row) {
  // Connect and Disconnect have the same size and ShowAccountLinks shows one of them at a time, so
  // the row keeps its width when they change places.
  _connectFacebookButton = AddLink(row, "Connect", &SettingsPopupView::OnConnectClicked);
  _disconnectFacebookButton = AddLink(row, "Disconnect", &SettingsPopupView::OnDisconnectClicked);
  _gameCenterButton = AddLink(row, "GameCenter", &SettingsPopupView::OnGameCenterClicked);
  _gameCenterConnectedText = AddText(row, "GameCenterConnected", Inked(FontSize::Body));
  // As large as the link button it stands in for, for the same reason.
  _gameCenterConnectedText->Bounds().SetSize(LinkSize);
  AddButton(row, "RestoreButton", "Settings/Restore", Hue::Blue, LinkSize)
      .Clicked.Subscribe(this, [] {
        // Looked up at the press, so a controller that is set later is still found; without one
        // the press does nothing.
        if (const auto& purchases = ZuBo::Instance()->InAppController)
          purchases->RestorePurchases();
      });
}

void SettingsPopupView::LayOutFlagWindow() {
  // The window's ground is itself a button over the whole view: a click beside the languages
  // closes the window, and the popup underneath is out of reach meanwhile.
  auto& blocker = ui::Add<ui::Button>(*this, "FlagWindow");
  _flagWindow = blocker.Bounds().Stretch().Host();
  _flagWindow->SetActive(false);
  blocker.Clicked.Subscribe(this, [this] { _flagWindow->SetActive(false); });

  ui::StackLayout& list = ui::AddColumn(blocker, "Languages", 10, 48);
  // Left out of the layout so that it can stretch behind the whole column instead of taking a
  // place in it. It is added first, ahead of the title and the buttons.
  AddPlate(list, "Plate", Plate::Stone).Bounds().Stretch().SetIgnoresLayout();
  AddTerm(list, "Title", "Settings/Language", Outlined(FontSize::Heading));
  for (const std::string& language : Localization::Languages()) {
    // The language is copied into the handler, which outlives this loop and its reference.
    AddButton(list, language, "Settings/Languages/" + language, Hue::Gold)
        .Clicked.Subscribe(this, [this, language] { ChooseLanguage(language); });
  }
}

}  // namespace zubo
