/*
 * Shows one popup view two messages in turn and checks that the second keeps nothing of the first,
 * such as its lack of a title or its single button. Each button appends its own text to one
 * string, so that string records which taps arrived and in what order.
 */
#include "support/navigation_test.h"
#include "ui/kit/theme.h"
#include "ui/popups/general_information_popup_view.h"
#include "ui_framework/params/general_information_params.h"

namespace zubo {
namespace {

using GeneralInformationPopupTest = NavigationTest;

TEST_F(GeneralInformationPopupTest, EachMessageStartsAfresh) {
  Define<GeneralInformationPopupView>(_nav.Popups, ContentType::GeneralInfoPopup);
  std::string pressed;
  const auto button = [&](std::string text, Color color) {
    return GeneralInformationButtonInfo{text, color, [&pressed, text] { pressed += text; }};
  };

  _nav.Popups.Register(
      GeneralInformationParams("", "No way out", false, {button("Old", kit::Palette::Green)}));
  RunSeconds(1);
  // The message was made with false for closing, so escape must leave it open for the tap on
  // Button1.
  Nav::HandleEscapeButton();
  RunSeconds(1);
  Tap("Button1");
  EXPECT_FALSE(Shows("Ribbon") || Shows("CloseButton") || Shows("Button2"));

  _nav.Popups.Close();
  _nav.Popups.Register(GeneralInformationParams(
      "Race in progress", "Your last race is still running. Do you want to go back to it?",
      {button("Rejoin", kit::Palette::Green), button("Later", kit::Palette::Blue),
       button("Leave", kit::Palette::Red)}));
  RunSeconds(1);
  Screenshot("message_box");
  Tap("Button1");
  Tap("Button3");
  EXPECT_EQ(pressed, "OldRejoinLeave");
  EXPECT_TRUE(ShowsText("Race in progress"));

  Nav::HandleEscapeButton();
  RunSeconds(1);
  EXPECT_FALSE(Shows("GeneralInfoPopup"));
  // Three buttons were accepted above; a fourth is out of range.
  EXPECT_THROW(GeneralInformationParams("", "", GeneralInformationParams::ButtonInfos(4)),
               std::out_of_range);
}

}  // namespace
}  // namespace zubo
