/*
 * Tests journeys, text files of commands that drive the game, first on a small hand-made menu and
 * then on a launched game with a backend. For the menu, the fixture builds the widgets, and Play
 * writes a text to a file, reads it as a journey, runs it and returns the failure as a string. The
 * backend tests run their journey on a launched Driver and then look at the client's global state,
 * in one case again after a restart. Another test compares the driver's clock with real time.
 */
#include <gmock/gmock.h>

#include "backend/local_backend.h"
#include "drive/command_table.h"
#include "engine/storage/files.h"
#include "engine/ui/ui.h"
#include "server_client/client.h"
#include "support/equipment_named.h"

namespace zubo::drive {
namespace {

using testing::HasSubstr;

// A small screen stands in for the game: a counter, a locked button and a popup that opens late.
class JourneyTest : public testing::Test {
 protected:
  JourneyTest() {
    ui::Canvas& canvas = ui::CreateCanvas("Menu");
    ui::StackLayout& row = ui::AddRow(canvas, "Row");
    ui::Label& count = ui::AddLabel(row, "Count");
    AddButton(row, "Add").Clicked.Subscribe(Forever, [&] {
      count.SetText(fmt::format("{} taps", ++_taps));
    });
    AddButton(row, "Locked").SetInteractable(false);
    // Its click fails on purpose, to show that an error inside a handler comes out as the
    // journey's failure.
    AddButton(row, "Broken").Clicked.Subscribe([] { Sprite::Named("no/such_sprite"); });

    Object& popup = ui::AddBlocker(canvas, "Popup").Host();
    // At scale 0 the popup counts as hidden and covers nothing. A tap on Open brings it to full
    // size in one go after 2 seconds, and from then on it blocks the buttons.
    popup.SetLocalScale(0);
    AddButton(row, "Open").Clicked.Subscribe(Forever, [&] { Tween::Scale(popup, 1, 0).Delay(2); });
    _driver.RunFrame();
  }

  static ui::Button& AddButton(ui::Parent parent, std::string_view name) {
    auto& button = ui::Add<ui::Button>(parent, name);
    button.Bounds().SetSize({200, 100});
    ui::AddLabel(button, "Caption").SetText(fmt::format("{} #1", name));
    return button;
  }

  // The failure, or nothing.
  std::string Play(std::string_view text) {
    // The name matters: failure messages begin with it, and one case includes this very file to
    // form a circle.
    const std::filesystem::path file = _folder.Path() / "test.journey";
    WriteFileAtomically(file, text);
    try {
      // Reading stands inside the try as well, so an unclosed quotation or a circular include is
      // reported like a step that fails.
      CommandTable::Standard().Play(ReadJourney(file), _driver);
      return "";
    } catch (const JourneyError& error) {
      return error.what();
    }
  }

  // Declared before the driver, whose initializer takes the folder's path; it also outlives the
  // driver, as members are destroyed in reverse order.
  TempFolder _folder;
  Driver _driver{{.SignalFolder = _folder.Path()}};
  int _taps = 0;
};

TEST_F(JourneyTest, PlaysItsStepsInOrder) {
  WriteFileAtomically(_folder.Path() / "twice.steps", "tap Add\ntap \"text:Add #1\"");
  // Count ends at 3: the included steps tap Add twice, and Caption[1] is the first caption in the
  // menu, that of Add, since indexes start at 1. Add is blocked later because the popup has opened
  // over it by then.
  EXPECT_EQ(Play(R"(
    include twice.steps   # a comment
    tap Menu/Caption[1]
    expect-text Count 3 taps
    expect-blocked Locked
    tap Open
    expect-hidden Popup
    wait-for Popup
    expect-blocked Add
    signal ready
    wait-for-signal ready
    signal counted Count
    expect-signalled-text counted Count
    screenshot )" +
                 (_folder.Path() / "out/menu.png").string()),
            "");
  // The folder "out" does not exist beforehand, so the screenshot command has to create it.
  EXPECT_TRUE(std::filesystem::exists(_folder.Path() / "out/menu.png"));
}

TEST_F(JourneyTest, AFailureNamesItsLineAndItsReason) {
  // The cases share one screen and depend on their order. Add is tapped successfully just once,
  // hence "1 taps". The case with Open gives up after 1 second, before the popup's delay of 2 is
  // over; the next one waits 2 more, so the popup is up and covers Add.
  const std::pair<const char*, const char*> cases[] = {
      {"\n# comment\nfly away", "test.journey:3: fly away\n  no such command"},
      {"press 0.5", "usage: press X Y"},
      {"wait soon", "\"soon\" is not a number"},
      {"tap \"Add", "a quotation is not closed"},
      {"include test.journey", "circle"},
      {"tap Missing", "nothing visible matches \"Missing\""},
      {"tap Locked/Caption", "Menu/Row/Locked is locked"},
      {"tap Broken", "no/such_sprite"},
      {"type Swinger", "no text field"},
      {"tap Add\nexpect-text Count 2 taps", "Menu/Row/Count reads \"1 taps\""},
      {"tap Open\nwait-for Popup 1", "test.journey:2: wait-for Popup 1"},
      {"wait 2\ntap Add", "Menu/Row/Add is covered by Menu/Popup"},
      {"wait-for-signal late 1", "no other drive has given that signal"},
      {"signal ../ready", "one plain word"},
      {"signal counted Count\nexpect-signalled-text counted Locked",
       "it reads \"Locked #1\", the other \""},
  };
  for (const auto& [journey, failure] : cases) EXPECT_THAT(Play(journey), HasSubstr(failure));
}

// Another backend's waits are real time, and its dates are the real calendar's.
TEST(DriverTest, AgainstAnotherBackendTheClockKeepsRealTime) {
  using std::chrono::steady_clock;
  // Naming a server is enough to switch the clock to real time; the test never launches the game
  // or waits for an answer.
  Driver driver({.ServerUrl = "https://127.0.0.1:1/"});
  const DateTime realNow =
      DateTime::UnixEpoch() + std::chrono::system_clock::now().time_since_epoch();
  const DateTime started = Clock::UtcNow();
  EXPECT_LT(std::abs((started - realNow).TotalSeconds()), 60);

  const steady_clock::time_point start = steady_clock::now();
  driver.RunSeconds(0.5);
  // Half a second must really go by, with 10 ms of slack, and the game's clock must move by the
  // same amount to within 20 ms.
  EXPECT_GE(steady_clock::now() - start, std::chrono::milliseconds(490));
  EXPECT_NEAR((Clock::UtcNow() - started).TotalSeconds(), 0.5, 0.02);
}

TEST(BackendCommandsTest, ChangeTheAccountForGood) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "test.journey";
  WriteFileAtomically(file, R"(
    complete-tutorials
    set-level 12
    set-stages 20
    set-resources 7000 300 4
    give-cards IceRare 2
    dress Aztec
    dress Pharaoh)");
  // No server is named, unlike in the clock test, so the game runs on its own local backend.
  Driver driver({});
  driver.Launch();
  CommandTable::Standard().Play(ReadJourney(file), driver);
  // The client's own copy follows the backend's: the starter cards came with the level.
  const auto deck = testing::ElementsAre(SpellId::ShieldCommon, SpellId::IceCommon,
                                         SpellId::SpeedUpCommon, SpellId::IceRare);
  EXPECT_THAT(Client::AccountInfo.SpellDeck, deck);
  EXPECT_EQ(Client::AccountInfo.SpellCards.ValueOr(SpellId::IceRare, 0), 2);
  // A set is worn alone, and the one before stays owned.
  const auto worn = [] {
    std::vector<std::pair<EquipmentSlot, EquipmentSetId>> slots;
    for (const auto& [slot, set] : Client::PlayerProfile.CharacterCustomization.ActiveEquipments) {
      // Slots that hold no set are skipped, so a slot left over from the Aztec set would show up
      // as an extra pair.
      if (set != EquipmentSetId::None) slots.emplace_back(slot, set);
    }
    // Makes the result independent of the container's order. The expected list must therefore name
    // its slots in the order of the enum.
    std::ranges::sort(slots);
    return slots;
  };
  using enum EquipmentSlot;
  const auto pharaoh = testing::ElementsAre(std::pair(Helmet, EquipmentSetId::Pharaoh),
                                            std::pair(Belt, EquipmentSetId::Pharaoh),
                                            std::pair(Back, EquipmentSetId::Pharaoh));
  EXPECT_THAT(worn(), pharaoh);
  EXPECT_THAT(Client::AccountInfo.Equipments, testing::Contains(EquipmentNamed("AztecGlasses")));

  // What follows shows that the commands changed the stored account and not just the client's
  // copy. The account has to be loaded again before it can be read.
  driver.Restart();
  ASSERT_TRUE(driver.RunUntil(Client::HasAccount, PatienceSeconds));
  EXPECT_EQ(Client::PlayerProfile.Level, 12);
  EXPECT_EQ(Client::AccountInfo.MaxAchievedLevel(), 20);
  // Covers the first two amounts given to set-resources; the third is not part of Currency and is
  // not checked here.
  EXPECT_EQ(Client::AccountInfo.Resource.Currency, (Currency{7000, 300}));
  EXPECT_THAT(Client::AccountInfo.SpellDeck, deck);
  EXPECT_THAT(worn(), pharaoh);
}

TEST(BackendCommandsTest, DressingFailsWhereTestersAreRefused) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "test.journey";
  WriteFileAtomically(file, "dress Aztec");
  Driver driver({});
  driver.Launch();
  // Switched off only after the launch, so the game starts normally and the dress command is what
  // gets refused.
  driver.GetGame().Backend()->Settings().AllowsTesterOperations = false;
  EXPECT_THAT([&] { CommandTable::Standard().Play(ReadJourney(file), driver); },
              testing::ThrowsMessage<JourneyError>(HasSubstr("allows no tester operations")));
  // The refusal must come before anything is granted, so no piece of the set may be left in the
  // account.
  EXPECT_TRUE(Client::AccountInfo.Equipments.empty());
}

}  // namespace
}  // namespace zubo::drive
