#include "engine/animation/skeleton_graphic.h"
#include "match_ui/online/spell_choice/choose_spells_manager.h"
#include "match_ui/online/spell_choice/choose_spells_popup_view.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "ui/kit/kit.h"

namespace zubo {

using namespace kit;

namespace {

// The fan's cards stand on an arc about a point far below them.
constexpr float CardsY = -250;
constexpr float ArcCenterY = -1050;
constexpr float SlotsY = 200;
constexpr float SlotGap = 140;
// The arrow rises from among the cards to its place.
constexpr float ArrowRestingY = -110;
constexpr float ArrowY = -18;
constexpr Vec2 TimerPlace{430, SlotsY};
constexpr float TimerSize = 150;
// The board that holds the two slots, with room for its wooden rim.
constexpr Vec2 BoardSize{640, 390};
constexpr float RaysSize = 720;

}  // namespace

class ChooseSpellsPopupBuilder {
 public:
  static ChooseSpellsPopupView& Build(Object& parent) {
    auto& view = AddScreen<ChooseSpellsPopupView>(parent, "ChooseSpellsPopup");
    view.UseBlurredBackground = false;
    view._background = ui::AddFill(view, "Background", {0, 0, 0, 1});
    view._backgroundAlpha = 0.78f;

    view._titleText = AddTerm(view, "Title", "PvP/ChooseYourSpells", Outlined(FontSize::Huge));
    view._titleText->Bounds().Pin(Anchor::Top, {0, -110}, {1300, 120});
    view._noCardsTitle =
        AddTerm(view, "NoCardsTitle", "PvP/NoSpellCards", Outlined(FontSize::Title));
    view._noCardsTitle->Bounds().Pin(Anchor::Top, {0, -150}, {1300, 200});
    view._zuvu = ui::Add<ui::SkeletonGraphic>(view, "Zuvu", "racer");
    view._zuvu->Bounds().Pin(Anchor::Center, {-260, -330}, {0, 0});

    view._defaultTimerTransform = ui::AddBox(view, "DefaultTimerPlace");
    view._defaultTimerTransform->Pin(Anchor::Center, TimerPlace);
    view._noCardsTimerTransform = ui::AddBox(view, "NoCardsTimerPlace");
    view._noCardsTimerTransform->Pin(Anchor::Center, {240, -60});
    AddDeck(view);

    ui::Box& arrowPlace = ui::AddBox(view, "ArrowPlace").Pin(Anchor::Center, {0, ArrowY}, {0, 0});
    view._arrowImage = AddIcon(arrowPlace, "Arrow", "ui/symbol_next", 96);
    view._arrowImage->Bounds().Pin(Anchor::Center, {0, ArrowRestingY});
    view._arrowImage->Host().SetLocalRotation(90);
    view._timerText = AddText(view, "Timer", Outlined(TimerSize, Palette::Gold));
    view._timerText->Bounds().Pin(Anchor::Center, TimerPlace, {260, 180});
    return view;
  }

 private:
  static void AddDeck(ChooseSpellsPopupView& view) {
    auto& deck = ui::Add<ChooseSpellsManager>(view, "Deck");
    ui::BoxOf(deck).Stretch();
    deck.Host().SetActive(false);
    view.ChooseSpellsManager = deck;

    // Behind the slots: light, and a board that they are set in.
    AddRays(deck, RaysSize, Palette::Gold.WithAlpha(0.35f))
        .Bounds()
        .Pin(Anchor::Center, {0, SlotsY});
    ui::Image& board = AddPlate(deck, "Board", Plate::Frame, BoardSize);
    board.Bounds().Pin(Anchor::Center, {0, SlotsY});

    for (const float x : {-SlotGap, SlotGap}) {
      SpellCardSlot& slot =
          SpellCardSlot::Build(deck, fmt::format("Slot{}", deck._spellSlots.size()));
      ui::BoxOf(slot).Pin(Anchor::Center, {x, SlotsY});
      deck._spellSlots.emplace_back(slot);
    }
    deck._cardsContainer = ui::AddBox(deck, "Cards").Pin(Anchor::Center, {0, CardsY}, {0, 0});
    deck._deckArcCenter = ui::AddBox(*deck._cardsContainer, "ArcCenter")
                              .Pin(Anchor::Center, {0, ArcCenterY - CardsY});
    deck._startPoint = ui::AddBox(deck, "StartPoint").Pin(Anchor::BottomRight, {200, 0}).Host();
    deck._sliceAngle = 15;
  }
};

ChooseSpellsPopupView& ChooseSpellsPopupView::Build(Object& parent) {
  return ChooseSpellsPopupBuilder::Build(parent);
}

}  // namespace zubo
