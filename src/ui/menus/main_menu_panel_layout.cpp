/*
 * Builds the main menu's widgets in code and connects their clicks to the view's handlers. Build
 * adds the backdrop and then runs one method for each region, which also fixes the order of the
 * children, with the settings board last. Each method stores handles to the widgets that change
 * later. The view's update methods use most of these without a check, so they have to be set by
 * the time Build returns. No player data is read here; opening the menu fills in the texts, locks
 * and counts.
 */
#include "foundation/motion/levitate.h"
#include "ui/kit/backdrop.h"
#include "ui/menus/avatar_view.h"
#include "ui/menus/count_badge.h"
#include "ui/menus/main_menu_panel_view.h"
#include "ui/menus/offer_icons/offer_icon_manager.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui_framework/widgets/button_lock_handler.h"

namespace zubo {
namespace {

using namespace kit;

// Shared by the play buttons, the logo's place and the sum that centres the mascot, so a change
// moves all three.
constexpr float ColumnWidth = 560;
// The play column's centre, as a share of the width and an offset from it.
constexpr float PlayColumnAnchor = 0.72f;
constexpr float PlayColumnOffset = 80;
// The offer icons stand just right of the side column's tiles.
constexpr float OfferIconsLeft = 228;
constexpr Vec2 TileSize{172, 172};
constexpr Vec2 BoardButtonSize{340, 104};
constexpr Color LockedShade = Color::Hex(0xe2e2e2);

// A square button that keeps its colour while locked, with a picture that stands out above it.
PushButton& AddTile(Parent parent, const std::string& name, std::string_view icon, Hue hue) {
  // The name serves twice: "Store" makes the object "StoreButton" and the term "MainMenu/Store",
  // so a new tile needs a translation under that key.
  PushButton& tile = AddBareButton(parent, name + "Button", TileSize);
  tile.DisabledTint = LockedShade;
  ui::AddImage(tile.Content, "Face", SpriteOf("button", hue)).Bounds().Stretch();
  AddIcon(tile.Content, "Icon", icon, 116).Bounds().Pin(Anchor::Top, {0, -54});
  tile.Caption = AddTerm(tile.Content, "Caption", "MainMenu/" + name, Outlined(36));
  tile.Caption->Bounds().Dock(Edge::Bottom, 46, {12, 0, 12, 24});
  return tile;
}

PushButton& AddPlayButton(Parent parent, const std::string& name, std::string_view icon, Hue hue,
                          float height) {
  PushButton& button = AddBareButton(parent, name + "Button", {ColumnWidth, height});
  button.DisabledTint = LockedShade;
  ui::Image& face = ui::AddImage(button.Content, "Face", SpriteOf("button", hue));
  face.Bounds().Stretch();
  face.BorderScale = 1.3f;
  // The picture scales with the button: about 144 units on one that is 190 high, about 129 on one
  // of 170.
  ui::Image& picture = AddIcon(button.Content, "Icon", icon, height * 0.76f);
  picture.Bounds().Pin(Anchor::Left, {106, 16}).Host().SetLocalRotation(8);
  button.Caption = AddTerm(button.Content, "Caption", "MainMenu/" + name, Outlined(70));
  button.Caption->Bounds().Stretch({184, 8, 34, 32});
  return button;
}

// A padlock with the level that opens it, on the button's upper edge.
ButtonLockHandler& AddLevelLock(PushButton& button) {
  ui::StackLayout& tag = ui::AddRow(button, "Lock", 0, {8, 0, 20, 0});
  tag.Bounds().Place(Anchor::TopRight, {10, 30}, {Fit, 52});
  ui::Image& plate = AddPlate(tag, "Plate", Plate::Pill);
  // Taken out of the row's layout, the plate lies behind the padlock and the text instead of
  // taking a place beside them.
  plate.Bounds().Stretch().SetIgnoresLayout();
  plate.BorderScale = 0.8f;
  AddIcon(tag, "Padlock", "ui/icon_lock", 46);

  auto& lock = button.Host().Add<ButtonLockHandler>();
  lock.LockContainer = tag.Host();
  lock.LockLabel = AddText(tag, "LockText", Outlined(34));
  // Copies the handle as it is now, so the button must already have its caption, as those from
  // AddTile and AddPlayButton do.
  lock.ButtonText = button.Caption;
  return lock;
}

PushButton& AddBoardButton(Parent board, const std::string& name, std::string_view icon) {
  return AddButton(board, name + "Button", "MainMenu/" + name, Hue::Blue, BoardButtonSize, icon);
}

}  // namespace

MainMenuPanelView& MainMenuPanelView::Build(Object& parent) {
  auto& view = AddScreen<MainMenuPanelView>(parent, "MainMenuPanel");
  AddMenuBackdrop(view);
  view.LayOutMascot();
  view.LayOutProfile();
  view.LayOutSideColumn();
  view.LayOutPlayColumn();
  view.LayOutSettingsBoard();
  return view;
}

void MainMenuPanelView::LayOutMascot() {
  ui::Image& stump = ui::AddImage(*this, "Stump", "menu/stump");
  // The sprite's own pivot is where the stump is pinned and where the mascot and its button are
  // attached, so a new picture with another pivot carries all three along.
  const Vec2 top = stump.GetSprite().Pivot();
  // Halfway between the offer icons' right edge and the play column's left edge, at any width, so
  // that a narrow screen squeezes the gaps on both sides alike instead of one ear into the icons.
  const float iconsRight =
      OfferIconsLeft + (OfferIconManager::IconSize + OfferIconManager::TimerSize.x) / 2;
  const float playLeft = PlayColumnOffset - ColumnWidth / 2;
  // The icons' edge is a fixed distance from the left, and the play column's edge is 0.72 of the
  // width minus 200. Their middle is therefore half the anchor, 0.36, plus half the sum of the two
  // offsets.
  stump.Bounds().Pin({PlayColumnAnchor / 2, 0}, {(iconsRight + playLeft) / 2, 222}).SetPivot(top);
  // The tail and the raised ear reach further left than the other ear reaches right.
  constexpr float MascotLean = 20;
  AddMascotStand(stump.Host(), ContentType::MainMenuPanel, {.ZuboScale = 1.12f})
      .Pin(top, {MascotLean, -6});

  auto& mascot = ui::Add<ui::Button>(stump, "MascotButton");
  mascot.Bounds().Pin(top, {MascotLean, 250}, {420, 520});
  mascot.Clicked.Subscribe(this, &MainMenuPanelView::OnAvatarClicked);
}

void MainMenuPanelView::LayOutProfile() {
  ui::Box& card = ui::AddBox(*this, "Profile").Place(Anchor::TopLeft, {18, -14}, {440, 150});
  // The picture shows the player's own profile. It keeps clear of the banners that drop from the
  // top of a narrow screen.
  auto& profileButton = ui::Add<ui::Button>(card, "ProfileButton");
  // The same size and edge as the avatar placed below, so the area that can be clicked matches the
  // picture.
  profileButton.Bounds().Place(Anchor::Left, {0, 0}, {150, 150});
  profileButton.Clicked.Subscribe(this, &MainMenuPanelView::OnProfileClicked);
  // Begins 70 units in while the avatar is 150 wide, so the picture overlaps the plate's left end.
  AddPlate(card, "Plate", Plate::Wood).Bounds().Stretch({70, 6, 0, 6});
  _avatar = AvatarView::Build(card.Host(), "Avatar", 150);
  ui::BoxOf(*_avatar).Place(Anchor::Left);
  _characterNameText = AddText(card, "PlayerName", LeftAligned(Outlined(FontSize::Body)));
  _characterNameText->Bounds().Dock(Edge::Top, 54, {160, 18, 46, 0});

  const ProgressBar experience = AddProgressBar(card, "Experience", {246, 42}, Hue::Blue);
  experience.Bounds.Place(Anchor::BottomLeft, {152, 32});
  // Only the fill and the text are kept, since these are what ShowProgress changes.
  _experienceBar = experience.Fill;
  _experienceText = experience.Text;
  ui::Image& seal = AddIcon(card, "LevelSeal", "ui/icon_level", 78);
  seal.Bounds().Pin(Anchor::BottomLeft, {136, 44});
  _characterLevelText = AddText(seal, "PlayerLevel", Outlined(FontSize::Body));
  _characterLevelText->Bounds().Stretch(12);
}

void MainMenuPanelView::LayOutSideColumn() {
  ui::StackLayout& column = ui::AddColumn(*this, "Side", 30);
  column.Bounds().Place(Anchor::TopLeft, {30, -230});

  _storeButton = AddTile(column, "Store", "menu/icon_store", Hue::Red);
  _storeButton->Clicked.Subscribe(this, &MainMenuPanelView::OnStoreClicked);
  const Badge offer = AddBadge(_storeButton, "NewOffer");
  offer.Count.SetTerm("MainMenu/New");
  // Hidden until SetNewOfferAdded shows it.
  offer.Root.SetActive(false);
  _storeIndicator = offer.Root;

  _questButton = AddTile(column, "Quests", "menu/icon_quests", Hue::Green);
  _questButton->Clicked.Subscribe(this, &MainMenuPanelView::OnQuestButtonClicked);
  // One badge for quests and achievements; the view shows the sum of both counts on it.
  _unclaimedRewards = CountBadge::Build(_questButton->Host(), "UnclaimedRewards");

  _facebookButton = AddTile(column, "Connect", "menu/icon_connect", Hue::Blue);
  _facebookButton->Clicked.Subscribe(this, &MainMenuPanelView::OnFacebookButtonClicked);
  const Amount reward = AddAmount(_facebookButton, "Reward", "ui/icon_crystal", 36);
  reward.Bounds.Pin(Anchor::Bottom, {0, -6});
  // The reward's host is kept apart from the button, so that a claimed reward can vanish while the
  // button stays.
  _facebookReward = reward.Bounds.Host();
  _facebookRewardText = reward.Text;

  // Built on the panel itself and not in the column, so the offer icons take no room among the
  // tiles.
  ui::BoxOf(OfferIconManager::Build(Host()).Host()).Place(Anchor::TopLeft, {OfferIconsLeft, -344});
}

void MainMenuPanelView::LayOutPlayColumn() {
  ui::StackLayout& column = ui::AddColumn(*this, "Play", 22);
  column.Bounds().Pin({PlayColumnAnchor, 0.5f}, {PlayColumnOffset, -52});
  // The column reserves 560 by 290, while the logo is set to 600 by 340. It can overhang and float
  // without pushing the buttons below.
  ui::Box& logoPlace = ui::AddBox(column, "LogoPlace").SetSize({ColumnWidth, 290});
  ui::Image& logo = AddIcon(logoPlace, "Logo", "menu/logo", ColumnWidth + 40);
  logo.Bounds().SetHeight(340);
  logo.Host().Add<Levitate>(8, 1.8f);

  _campaignButton = AddPlayButton(column, "Campaign", "menu/icon_campaign", Hue::Green, 190);
  _campaignButton->Clicked.Subscribe(this, &MainMenuPanelView::OnPlayClicked);
  // Only the lock is kept; the button is reached through it.
  _pvpLock = AddLevelLock(AddPlayButton(column, "Online", "ui/icon_flag", Hue::Gold, 170));
  _pvpLock->Button().Clicked.Subscribe(this, &MainMenuPanelView::OnPvpClicked);

  ui::StackLayout& row = ui::AddRow(column, "Collections", 22, {0, 16, 0, 0});
  _itemsLock = AddLevelLock(AddTile(row, "Items", "menu/icon_items", Hue::Blue));
  _itemsLock->Button().Clicked.Subscribe(this, &MainMenuPanelView::OnEquipmentShopClicked);
  _spellsLock = AddLevelLock(AddTile(row, "Spells", "menu/icon_spells", Hue::Purple));
  _spellsLock->Button().Clicked.Subscribe(this, &MainMenuPanelView::OnSpellShopClicked);
  _spellDecks = CountBadge::Build(_spellsLock->Host(), "SpellDecks");
  // The lock gets the badge as well, since UpdateButtonLockStatus tells it whether there are decks
  // to announce.
  _spellsLock->NotificationContainer = _spellDecks->Host();
  _rankingLock = AddLevelLock(AddTile(row, "Ranking", "ui/icon_trophy", Hue::Red));
  _rankingLock->Button().Clicked.Subscribe(this, &MainMenuPanelView::OnRankingClicked);
}

void MainMenuPanelView::LayOutSettingsBoard() {
  _hamburgerButton = AddRoundButton(*this, "HamburgerButton", "menu/symbol_menu", Hue::Wood, 116);
  _hamburgerButton->Bounds().Place(Anchor::TopRight, {-22, -14});
  _hamburgerButton->Clicked.Subscribe(this, [this] { SetHamburgerBoardVisibility(true); });
  // The friends button in the board gets the second of this pair. Both show the same count, so it
  // can be seen with the board closed or open.
  _waitingResponses[0] = CountBadge::Build(_hamburgerButton->Host(), "WaitingResponses");

  // A tap anywhere beside the board closes it.
  auto& outside = ui::Add<ui::Button>(*this, "SettingsBoard");
  // The close button and the board are children of this full-screen button, so switching its host
  // shows or hides everything together.
  outside.Bounds().Stretch().Host().SetActive(false);
  outside.Clicked.Subscribe(this, [this] { SetHamburgerBoardVisibility(false); });
  _settingsBoard = outside.Host();
  PushButton& close = AddRoundButton(outside, "CloseButton", "ui/symbol_close", Hue::Red, 116);
  // Exactly where the hamburger button stands, with the same size; that one is hidden while the
  // board is open.
  close.Bounds().Place(Anchor::TopRight, {-22, -14});
  close.Clicked.Subscribe(this, [this] { SetHamburgerBoardVisibility(false); });

  ui::StackLayout& board = ui::AddColumn(outside, "Board", 8, {36, 36, 36, 40});
  board.Bounds().Place(Anchor::TopRight, {-16, -146});
  AddPlate(board, "Plate", Plate::Stone).Bounds().Stretch().SetIgnoresLayout();
  _friendsButton = AddBoardButton(board, "Friends", "menu/symbol_friends");
  _friendsButton->Clicked.Subscribe(this, &MainMenuPanelView::OnFriendsButtonClick);
  _waitingResponses[1] = CountBadge::Build(_friendsButton->Host(), "WaitingResponses");
  // This button and the two below are never changed later, so no handle is kept, unlike the
  // friends button, which can be locked.
  AddBoardButton(board, "Settings", "ui/symbol_gear")
      .Clicked.Subscribe(this, &MainMenuPanelView::OnSettingsClicked);
  AddBoardButton(board, "RateUs", "ui/icon_star")
      .Clicked.Subscribe(this, &MainMenuPanelView::OnRateUsClicked);
  AddBoardButton(board, "Help", "menu/symbol_help")
      .Clicked.Subscribe(this, &MainMenuPanelView::OnHelpClicked);
}

}  // namespace zubo
