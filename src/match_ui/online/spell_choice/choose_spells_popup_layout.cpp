#include "engine/animation/skeleton_graphic.h"
#include "match_ui/online/spell_choice/choose_spells_manager.h"
#include "match_ui/online/spell_choice/choose_spells_popup_view.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "ui/kit/kit.h"

namespace zubo {

using namespace kit;

namespace {

// From the top of the canvas down: the title's ribbon, the board with the slots and the clock
// beside it, the arrow, and the fan. The canvas is always 1080 high, so these hold at any width.
constexpr float RibbonTop = -20;
constexpr float RibbonWidth = 860;
constexpr float SlotsY = 180;
constexpr float SlotGap = 140;
// The board that holds the two slots, with a rim thin enough to leave them room.
constexpr Vec2 BoardSize{600, 340};
constexpr float BoardRimScale = 0.5f;
constexpr float RaysSize = 640;
constexpr Vec2 TimerPlace{450, SlotsY};
constexpr float ClockSize = 220;
constexpr float TimerSize = 120;
// The arrow rises from among the cards to its place between the fan and the board.
constexpr float ArrowY = -28;
constexpr float ArrowRestingY = -110;
constexpr float ArrowSize = 72;
// The fan's cards stand on a wide, shallow arc, so that eight of them keep inside a 4:3 screen
// and its outer cards above the lower edge. Dealt at two thirds of a card's width, two cards at a
// third of it either side of the middle just meet, and neighbours on the arc only touch.
constexpr float CardsY = -205;
constexpr float FanRadius = 1300;
constexpr float SliceAngle = 7;
constexpr float FanCardScale = 0.66f;
// Below the middle of the screen, so that the cards rise into the fan.
constexpr Vec2 DealPoint{0, -240};

}  // namespace

class ChooseSpellsPopupBuilder {
 public:
  static ChooseSpellsPopupView& Build(Object& parent) {
    auto& view = AddScreen<ChooseSpellsPopupView>(parent, "ChooseSpellsPopup");
    // A light shade over the blurred race, so that it still shows under the popup.
    view._background = ui::AddFill(view, "Background", {0, 0, 0, 1});
    view._backgroundAlpha = 0.25f;

    const Ribbon title =
        AddRibbon(view, "TitleRibbon", "PvP/ChooseYourSpells", RibbonWidth, Hue::Purple);
    title.Image.Bounds().Place(Anchor::Top, {0, RibbonTop});
    // It pops in from nothing to its own size, at which its page is drawn alone, as the clock's
    // plate and the slots' hollows do.
    title.Image.DrawsFinestLevel = true;
    view._title = title.Image.Host();
    view._titleText = title.Title;
    TextStyle noCards = Outlined(FontSize::Title);
    noCards.Wraps = true;
    view._noCardsTitle = AddTerm(view, "NoCardsTitle", "PvP/NoSpellCards", noCards);
    view._noCardsTitle->Bounds().Pin(Anchor::Top, {0, -150}, {1200, 200});
    view._zuvu = ui::Add<ui::SkeletonGraphic>(view, "Zuvu", "racer");
    view._zuvu->Bounds().Pin(Anchor::Center, {-260, -330}, {0, 0});

    view._defaultTimerTransform = ui::AddBox(view, "DefaultTimerPlace");
    view._defaultTimerTransform->Pin(Anchor::Center, TimerPlace);
    view._noCardsTimerTransform = ui::AddBox(view, "NoCardsTimerPlace");
    view._noCardsTimerTransform->Pin(Anchor::Center, {240, -60});
    AddDeck(view);

    ui::Box& arrowPlace = ui::AddBox(view, "ArrowPlace").Pin(Anchor::Center, {0, ArrowY}, {0, 0});
    view._arrowImage = AddIcon(arrowPlace, "Arrow", "ui/symbol_next", ArrowSize);
    view._arrowImage->Bounds().Pin(Anchor::Center, {0, ArrowRestingY});
    view._arrowImage->Host().SetLocalRotation(90);
    AddTimer(view);
    return view;
  }

 private:
  // The count stands on a clock plate that comes and goes with it; only the count beats.
  static void AddTimer(ChooseSpellsPopupView& view) {
    view._timer = ui::AddBox(view, "Timer").Pin(Anchor::Center, TimerPlace, {ClockSize, ClockSize});
    ui::Image& plate = AddIcon(*view._timer, "Plate", "ui/clock_plate", ClockSize);
    plate.Bounds().Place(Anchor::Center);
    plate.DrawsFinestLevel = true;
    view._timerText = AddText(*view._timer, "Text", Outlined(TimerSize, Palette::Gold));
    view._timerText->Bounds().Pin(Anchor::Center, {0, 6}, {150, 140});
  }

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
    board.BorderScale = BoardRimScale;
    board.Bounds().Pin(Anchor::Center, {0, SlotsY});

    for (const float x : {-SlotGap, SlotGap}) {
      SpellCardSlot& slot =
          SpellCardSlot::Build(deck, fmt::format("Slot{}", deck._spellSlots.size()));
      ui::BoxOf(slot).Pin(Anchor::Center, {x, SlotsY});
      deck._spellSlots.emplace_back(slot);
    }
    deck._cardsContainer = ui::AddBox(deck, "Cards").Pin(Anchor::Center, {0, CardsY}, {0, 0});
    // The radius is the container's height above this point.
    deck._deckArcCenter = ui::AddBox(*deck._cardsContainer, "ArcCenter")
                              .Pin(Anchor::Center, {0, -FanRadius - CardsY});
    ui::Box& dealPoint = ui::AddBox(deck, "StartPoint").Pin(Anchor::Bottom, DealPoint);
    // A card keeps its scale from here into the fan.
    dealPoint.Host().SetLocalScale(FanCardScale);
    deck._startPoint = dealPoint.Host();
    deck._sliceAngle = SliceAngle;
  }
};

ChooseSpellsPopupView& ChooseSpellsPopupView::Build(Object& parent) {
  return ChooseSpellsPopupBuilder::Build(parent);
}

}  // namespace zubo
