/*
 * Checks the naming rules on their own, then the rename popup that applies them, and the settings
 * popup's main-hand switch, followed through to the account info and the notification.
 */
#include "menus_fixture.h"
#include "ui/popups/settings/name_rules.h"

namespace zubo {
namespace {

using SettingsTest = MenusTest;

TEST(NameRulesTest, TheFirstBrokenRuleIsNamed) {
  using enum NameRules::Breach;
  // Tidy runs before Check, so "  abc  " is measured as 3 characters and refused, while "
  // abcdefghijkl " comes down to 12 and passes.
  const std::pair<const char*, std::optional<NameRules::Breach>> cases[]{
      {"abc", Length},        {"  abc  ", Length},      {"abcdefghijklm", Length},
      {"ab-cd", Characters},  {"ŞŞŞŞŞŞŞŞ", Characters}, {"GuEsT7", Blocked},
      {"myADMINx", Blocked},  {"myguest", {}},          {"ab cd", {}},
      {" abcdefghijkl ", {}},
  };
  for (const auto& [name, breach] : cases) {
    EXPECT_EQ(NameRules::Check(NameRules::Tidy(name)), breach) << name;
  }
  EXPECT_EQ(NameRules::ReplaceForbiddenCharacters("Çağrı-Öz_1!"), "CAGRIOZ_1");
}

TEST_F(SettingsTest, TheNameThatIsSentIsTheOneThatWasChecked) {
  Show(PopupParams(ContentType::RenameCharacterPopup, NavigationType::Stack));
  auto& field = Find("NameField").Get<ui::TextField>();
  field.SetText("ab");
  TapAndWait("AcceptButton");
  EXPECT_EQ(TextOf("Warning"), "SHOULD BE BETWEEN 4-12 CHARACTERS.");
  Screenshot("RenameCharacterPopup");

  // Whitespace is tidied inside the name as well as around it: the line break and the end spaces
  // go, the tab becomes one space, and PlayerName shows the result in lower case.
  field.SetText("\n  Big\tSwing  ");
  TapAndWait("AcceptButton");
  EXPECT_EQ(TextOf("PlayerName"), "big swing");
}

TEST_F(SettingsTest, TheMainHandIsSentAndAnnounced) {
  Tap("HamburgerButton");
  Screenshot("SettingsBoard");
  TapAndWait("SettingsButton");
  EXPECT_FALSE(Shows("GeneralInformationNotification"));
  TapAndWait("ControlsSwitch", 1.5f);
  EXPECT_TRUE(Client::AccountInfo.IsLeftHanded);
  EXPECT_TRUE(ShowsText("Left-handed controls are on"));
  Screenshot("SettingsPopup");
}

}  // namespace
}  // namespace zubo
