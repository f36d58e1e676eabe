// The items panel against the real backend: the grid, buying and wearing, and what a refusal
// leaves.
#include <fmt/format.h>

#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio.h"
#include "engine/net/network.h"
#include "ui/menus/items/equipments_view.h"
#include "ui/menus/items/item_information_view.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/menus_fixture.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {
namespace {

constexpr std::array SlotToggles{"HelmetSlot", "GlassesSlot", "NecklaceSlot",
                                 "JacketSlot", "BeltSlot",    "BackSlot"};
// The rows that the grid shows without scrolling.
constexpr size_t ShownEntries = 15;

class ItemsPanelTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    // An offer would open its popup over the menu that the panel leads back to.
    Backend().Settings().MakesOffers = false;
    SetLevel(4);
    SetResources(60, 0, 5);
    Nav::Panel()->ChangePanel(ItemsPanelParams(ItemsPanelTabs::Equipments));
    RunSeconds(2);
  }

  static EquipmentsView& Tab() { return *Find("ItemsPanel/Equipments").Find<EquipmentsView>(); }

  static std::string CellSelector(size_t index) {
    const size_t first =
        index / EquipmentsView::NumberOfCellsPerRow * EquipmentsView::NumberOfCellsPerRow;
    return fmt::format("Cell {} to {}/Item{}", first, first + 4, index - first);
  }

  // Opens the first slot that shows such an item, and gives the item's cell.
  std::string ChooseCell(const std::function<bool(const Equipment&)>& wanted) {
    for (const char* toggle : SlotToggles) {
      TapAndWait(toggle, 0.5f);
      const std::vector<Equipment>& entries = Tab().Entries();
      for (size_t i = 1; i < std::min(entries.size(), ShownEntries); ++i) {
        if (wanted(entries[i])) {
          _item = entries[i];
          return CellSelector(i);
        }
      }
    }
    ADD_FAILURE() << "no such item in sight";
    return "";
  }

  static EquipmentItem& Cell(std::string_view selector) {
    return *Find(selector).Find<EquipmentItem>();
  }

  // What the player sees of the item, of the slot and of the purse, and what the account holds.
  struct Seen {
    bool PriceShown;
    bool ItemFramed;
    bool BareFramed;
    std::string Button;
    bool ButtonTakesTaps;
    std::string Purse;
    Currency Held;
    std::vector<EquipmentId> Owned;
    OrderedMap<EquipmentSlot, EquipmentSetId> Worn;
    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& seen, std::ostream* out) {
      *out << fmt::format(
          "price {}, item framed {}, bare framed {}, button {:?} {}, purse {:?}, "
          "{} owned, {} worn",
          seen.PriceShown, seen.ItemFramed, seen.BareFramed, seen.Button, seen.ButtonTakesTaps,
          seen.Purse, seen.Owned.size(), seen.Worn.size());
    }
  };

  Seen Look(std::string_view cell) {
    RunFrames();
    const EquipmentItem& item = Cell(cell);
    const EquipmentItem& bare = Cell(CellSelector(0));
    return {.PriceShown = item.PriceParent->IsActive(),
            .ItemFramed = item.EquippedFrame->IsActive(),
            .BareFramed = bare.EquippedFrame->IsActive(),
            .Button = Shows("ActionButton") ? TextOf("ActionButton") : "",
            .ButtonTakesTaps = Shows("ActionButton") && CanTap("ActionButton"),
            .Purse = TextOf("CurrencyOverlay/Currencies"),
            .Held = Client::AccountInfo.Resource.Currency,
            .Owned = Client::AccountInfo.Equipments,
            .Worn = Client::PlayerProfile.CharacterCustomization.ActiveEquipments};
  }

  static bool PosePlayed() {
    return std::ranges::any_of(Audio::History(),
                               [](std::string_view sound) { return sound.starts_with("Emoji_"); });
  }

  Equipment _item;
};

TEST_F(ItemsPanelTest, FiveCellsFitTheGridAndTheBareEntryHasAPicture) {
  const ui::Box& viewport = ui::BoxOf(Tab().EquipmentItemScroller->View().Host());
  const Rect shown = viewport.WorldArea();
  for (int i = 0; i < EquipmentsView::NumberOfCellsPerRow; ++i) {
    const Rect cell = ui::BoxOf(Find(CellSelector(static_cast<size_t>(i)))).WorldArea();
    EXPECT_GE(cell.Min.x, shown.Min.x) << "cell " << i;
    EXPECT_LE(cell.Max.x, shown.Max.x) << "cell " << i;
  }
  EXPECT_TRUE(Cell(CellSelector(0)).EquipmentImage->GetSprite());
}

TEST_F(ItemsPanelTest, AFieldWithoutADescriptionShowsNoPlaceholder) {
  TapAndWait(ChooseCell([](const Equipment& item) { return item.Price.WatchAd != 0; }));
  EXPECT_FALSE(Shows("InformationField/Description"));
  EXPECT_FALSE(ShowsText("-"));
  TapAndWait(ChooseCell([](const Equipment& item) { return item.Price.Soft != 0; }));
  EXPECT_TRUE(Shows("InformationField/Description"));
}

// A video watched to the end counts on the server, and the field shows the new count; a player
// who closes it early sees the button again, and one with no video may try again.
TEST_F(ItemsPanelTest, AWatchedVideoCountsTowardsAnItemPricedInAds) {
  const std::string cell = ChooseCell([](const Equipment& item) { return item.Price.WatchAd > 1; });
  TapAndWait(cell);
  const int needed = _item.Price.WatchAd;
  EXPECT_THAT(TextOf("InformationField"), testing::HasSubstr(fmt::format("0/{}", needed)));
  TapAndWait("ActionButton");
  ASSERT_TRUE(Shows("AdPlaceholder")) << "the stand-in shows its placeholder";
  RunSeconds(16);
  TapAndWait("AdPlaceholder/Cover/Frame/CloseButton", 2);
  RunSeconds(2);
  EXPECT_THAT(TextOf("InformationField"), testing::HasSubstr(fmt::format("1/{}", needed)));
  EXPECT_EQ(Client::AccountInfo.Resource.Currency.WatchAd, 1);
  EXPECT_TRUE(CanTap("ActionButton"));
}

// The three ways a purchase fails: the client sees the purse is short, the server finds the
// player's level too low, the server finds the purse short. The last two are arranged by a cached
// account that promises more than the server holds.
TEST_F(ItemsPanelTest, ARefusedPurchaseChangesNothingThatThePlayerSeesOrOwns) {
  struct Case {
    std::string_view Name;
    std::function<bool(const Equipment&)> Wanted;
    std::function<void()> Promise;
  };
  const std::vector<Case> cases{
      {"too little currency",
       [](const Equipment& item) { return item.Price.Soft > 60 && item.LevelRequirement <= 4; },
       [] {}},
      {"level too low",
       [](const Equipment& item) {
         return item.Price.Soft != 0 && item.LevelRequirement > 4 && !item.Price.IsVip;
       },
       [] {
         CachedProfile().Level = 30;
         CachedAccount().Resource.Currency.Soft = 5000;
       }},
      {"refused by the server",
       [](const Equipment& item) { return item.Price.Soft > 60 && item.LevelRequirement <= 4; },
       [] { CachedAccount().Resource.Currency.Soft = 5000; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Promise();
    const std::string cell = ChooseCell(c.Wanted);
    TapAndWait(cell);
    const Seen before = Look(cell);
    ASSERT_EQ(before.Button, "Buy");
    Audio::ClearHistory();
    TapAndWait("ActionButton", 2);
    while (Nav::Popup()->ActivePopupView()) {
      Nav::Popup()->Close();
      RunSeconds(1);
    }
    EXPECT_EQ(Look(cell), before);
    EXPECT_FALSE(PosePlayed());
    SetResources(60, 0, 5);
    SetLevel(4);
  }
}

TEST_F(ItemsPanelTest, ASaleEquipsTheItemAtOnce) {
  const std::string cell = ChooseCell([](const Equipment& item) {
    return item.Price.Soft != 0 && item.Price.Soft <= 60 && item.LevelRequirement <= 4;
  });
  TapAndWait(cell);
  TapAndWait("ActionButton", 2);
  const Seen after = Look(cell);
  EXPECT_TRUE(after.ItemFramed);
  EXPECT_FALSE(after.BareFramed);
  EXPECT_FALSE(after.PriceShown);
  EXPECT_EQ(after.Held.Soft, 60 - _item.Price.Soft);
  EXPECT_EQ(after.Worn.ValueOr(_item.Slot, EquipmentSetId::None), _item.SetId);
  EXPECT_TRUE(PosePlayed());
}

// The frame goes over to the chosen item as the equip is sent; a refusal puts it back where the
// account has it. The cached account here claims an item that the server never sold.
TEST_F(ItemsPanelTest, ARefusedEquipPutsTheFrameBackWhereTheAccountHasIt) {
  const std::string cell = ChooseCell([](const Equipment& item) {
    return item.LevelRequirement <= 4 && !item.Price.IsVip && item.Price.HasValue();
  });
  CachedAccount().Equipments.push_back(_item.Id);
  Tab().EquipmentItemScroller->ReloadData();
  TapAndWait(cell);
  const Seen before = Look(cell);
  ASSERT_EQ(before.Button, "Wear");
  ASSERT_TRUE(before.BareFramed);
  TapAndWait("ActionButton", 2);
  const Seen after = Look(cell);
  EXPECT_TRUE(after.BareFramed);
  EXPECT_FALSE(after.ItemFramed);
  EXPECT_EQ(after.Worn, before.Worn);
  EXPECT_EQ(after.Button, "Wear");
}

// On a slow link the answer to a wear comes after the player has gone back to the menu, whose
// mascot was dressed in the outfit as it was.
TEST_F(ItemsPanelTest, AWearAnsweredOnTheMenuShowsOnItsMascot) {
  const std::string cell = ChooseCell([](const Equipment& item) {
    return item.Price.Soft != 0 && item.Price.Soft <= 60 && item.LevelRequirement <= 4;
  });
  TapAndWait(cell);
  TapAndWait("ActionButton", 2);
  TapAndWait(CellSelector(0));
  TapAndWait("ActionButton", 2);
  ASSERT_EQ(Client::PlayerProfile.CharacterCustomization.ActiveEquipments.ValueOr(
                _item.Slot, EquipmentSetId::None),
            EquipmentSetId::None);
  TapAndWait(cell);
  ASSERT_EQ(TextOf("ActionButton"), "Wear");

  Network::Conditions().Delay = 1s;
  Tap("ActionButton");
  Tap("HomeButton");
  RunSeconds(4);
  Network::Conditions() = {};
  ASSERT_TRUE(Shows("MainMenuPanel/Mascot"));
  EXPECT_EQ(
      ZuboMascotView::MascotSkeleton->Skeleton().ShownAttachment(fmt::format("{}", _item.Slot)),
      fmt::format("{}/{}", _item.Slot, _item.Id));
}

}  // namespace
}  // namespace zubo
