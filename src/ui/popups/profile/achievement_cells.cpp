/*
 * Builds and fills the cells of the achievements list. Each Template returns a recipe with a kind,
 * a size and a Build function that creates the widgets once, and SetData later puts one list item
 * into them. The items are a variant, so a cell takes the alternative it understands and ignores
 * the others. A row cell holds a fixed set of cards, each an AchievementItem on a button that
 * raises AchievementClicked with its current id.
 */
#include "ui/popups/profile/achievement_cells.h"

#include "app_services/assets_container.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "models/quests/achievement.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

using namespace kit;
using enum AchievementId;

constexpr Vec2 CardSize{150, 150};
// Leaves 23 of the card free on each side, as (150 - 104) / 2 = 23.
constexpr float CardIconSize = 104;
constexpr float StarSize = 48;
constexpr Color Unlit{0, 0, 0, 1};
constexpr Color Lit{1, 1, 1, 1};

// Each achievement is drawn with the picture of what it counts.
std::string_view SpriteOf(AchievementId id) {
  switch (id) {
    case LevelUp: return "ui/icon_level";
    case CollectStarsRiver:
    case CollectStarsSwamp:
    case CollectStarsVolcano:
    case CollectStarsHorror:
    case CollectStarsTemple: return "ui/icon_star";
    case DieInSingleLevel:
    case Die: return "ui/icon_skull";
    case CompleteCampWODying: return "menu/icon_campaign";
    case CollectBanana:
    case SpendBanana: return "ui/icon_banana";
    case SpendCrystal: return "ui/icon_crystal";
    case UsePowerUps: return "ui/icon_energy";
    case FinishPvPUnder60sec: return "ui/icon_clock";
    case FinishPvPWODying:
    case FinishPvPWOSpellUse:
    case FinishPvPWOSpellTarget: return "ui/icon_flag";
    case CastSpellsSingleMatch:
    case CastSpellsCommon:
    case CastSpellsRare:
    case CastSpellsEpic:
    case CollectSpellCommon:
    case CollectSpellRare:
    case CollectSpellEpic: return "menu/icon_spells";
    case OpenCardPack: return "ui/icon_gift";
    case JoinPvPWFriends:
    case HaveFriends:
    case PartyInvCancelledByOthers: return "menu/symbol_friends";
    case SendEmoji: return "ui/icon_talk";
    case DoubleRewards: return "ui/icon_video";
    // An id without a case of its own gets the trophy, so a new achievement still has a picture
    // until one is chosen here.
    default: return "ui/icon_trophy";
  }
}

// Null when the item holds another alternative, which the SetData methods take as a sign to leave
// the cell alone.
template <class Data>
const Data* As(const AchiementPanelItemData& data) {
  return std::get_if<Data>(&data);
}

}  // namespace

ui::CellTemplate<AchievementsTitleItem> AchievementsTitleItem::Template(float size) {
  // Build captures the size by value because it is called after Template has returned.
  return {.Kind = "AchievementsTitle", .Size = size, .Build = [size](Object& parent) -> auto& {
            auto& cell = ui::Add<AchievementsTitleItem>(parent, "AchievementsTitle");
            ui::BoxOf(cell).SetHeight(size);
            cell._titleText = AddText(cell, "TitleText", Inked(FontSize::Heading));
            cell._titleText->Bounds().Stretch({20, 0});
            return cell;
          }};
}

void AchievementsTitleItem::SetData(const AchiementPanelItemData& data) {
  if (const auto* title = As<TitleData>(data)) _titleText->SetText(title->TitleText);
}

ui::CellTemplate<AchievementsHeaderItem> AchievementsHeaderItem::Template(float size) {
  return {.Kind = "AchievementsHeader", .Size = size, .Build = [size](Object& parent) -> auto& {
            auto& cell = ui::Add<AchievementsHeaderItem>(parent, "AchievementsHeader");
            ui::BoxOf(cell).SetHeight(size);
            ui::Image& plate = AddPlate(cell, "Plate", Plate::Wood);
            plate.Bounds().Stretch({0, 4});
            ui::StackLayout& line = ui::AddRow(plate, "Line", 8, {28, 0, 28, 0});
            line.Bounds().Stretch();
            // The stars are created once, one per tier; SetData only swaps their pictures.
            for (int star = 0; star < AchievementDefinition::TierCount; ++star) {
              cell._stars.push_back(
                  AddIcon(line, fmt::format("Star{}", star + 1), "ui/icon_star", StarSize));
            }
            ui::AddSpacer(line);
            cell._countText = AddText(line, "CountText", RightAligned(Outlined(FontSize::Heading)));
            // The plate is inset by 4 at top and bottom, so the text is 8 lower than the cell: 72
            // in a cell of 80.
            cell._countText->Bounds().SetSize({200, size - 8});
            return cell;
          }};
}

void AchievementsHeaderItem::SetData(const AchiementPanelItemData& data) {
  const auto* header = As<HeaderData>(data);
  if (!header) return;
  _countText->SetText(
      fmt::format("{}/{}", header->AchievedCount, header->TotalPossibleAchievementsCount));
  for (size_t star = 0; star < _stars.size(); ++star) {
    // Stars fill from the left: a StarCount of 2 fills indexes 0 and 1 and leaves the rest empty.
    // The unfilled ones are set too, so a cell given a lower count loses its earlier stars.
    const bool isFilled = static_cast<int>(star) < header->StarCount;
    _stars[star]->SetSprite(isFilled ? AssetsContainer::FilledStar()
                                     : AssetsContainer::EmptyStar());
  }
}

void AchievementItem::OnEnable() {
  // Needs a PushButton on the same host, which AchievementRowItem's Build provides. The
  // subscription is tied to the item being enabled, so it is made anew each time the card is shown
  // again.
  Host().Get<kit::PushButton>().Clicked.Subscribe(WhileEnabled(this), [this] { OnClicked(); });
}

void AchievementItem::SetData(AchievementId id) {
  // OnClicked reports this id, so a card filled again answers for its new achievement.
  _achievementId = id;
  Host().SetName(fmt::format("Achievement{}", NameOf(id)));
  // Unlit until its picture is there, as a picture loaded from a bundle would be.
  Image->SetTint(Unlit);
  Image->SetSprite(Sprite::Named(SpriteOf(id)));
  Image->SetTint(Lit);
}

ui::CellTemplate<AchievementRowItem> AchievementRowItem::Template(float size) {
  return {.Kind = "AchievementRow", .Size = size, .Build = [size](Object& parent) -> auto& {
            auto& cell = ui::Add<AchievementRowItem>(parent, "AchievementRow");
            ui::BoxOf(cell).SetHeight(size);
            ui::StackLayout& line = ui::AddRow(cell, "Line", 24, {28, 0, 28, 0});
            line.Bounds().Stretch();
            // Creates as many cards as a row can ever need, so SetData has only to fill and hide
            // them.
            for (size_t card = 0; card < AchievementRowData::MostPerRow; ++card) {
              PushButton& button = AddBareButton(line, fmt::format("Card{}", card + 1), CardSize);
              AddPlate(*button.Content, "Plate", Plate::Card).Bounds().Stretch();
              // Added to the button's own host, where OnEnable looks for the button.
              auto& item = button.Host().Add<AchievementItem>();
              // The trophy stands in until SetData sets the achievement's own picture.
              item.Image = AddIcon(*button.Content, "Image", "ui/icon_trophy", CardIconSize);
              item.Image->Bounds().Pin(Anchor::Center);
              cell._items.push_back(item);
            }
            return cell;
          }};
}

void AchievementRowItem::SetData(const AchiementPanelItemData& data) {
  const auto* row = As<AchievementRowData>(data);
  if (!row) return;
  // With 3 achievements, cards 0 to 2 are filled and shown and the rest are hidden, not removed,
  // so the cell can take a fuller row later. Achievements beyond the number of cards are not
  // shown.
  for (size_t card = 0; card < _items.size(); ++card) {
    const bool isShown = card < row->Achievements.size();
    // Filled before it is activated, so a card never appears with the picture or id of an earlier
    // row.
    if (isShown) _items[card]->SetData(row->Achievements[card]);
    _items[card]->Host().SetActive(isShown);
  }
}

// Compares addresses, not ids: it asks whether this very card belongs to the row.
bool AchievementRowItem::Holds(const AchievementItem& item) const {
  return std::ranges::any_of(_items, [&item](const auto& card) { return card.Get() == &item; });
}

// Has no content and keeps the base class's empty SetData; its size alone makes the gap.
ui::CellTemplate<AchievementPaddingItem> AchievementPaddingItem::Template() {
  return {.Kind = "AchievementPadding", .Size = 15, .Build = [](Object& parent) -> auto& {
            return ui::Add<AchievementPaddingItem>(parent, "AchievementPadding");
          }};
}

}  // namespace zubo
