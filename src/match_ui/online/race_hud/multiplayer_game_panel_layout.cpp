/*
 * Builds the HUD of an online race in code, along with the spell buttons and combat log lines that
 * are made on demand. RaceHudBuilder creates the boxes, images and texts, adds the managers that
 * run them, and hands each manager its parts through handles. The order of the calls matters in
 * two ways: later siblings are drawn above earlier ones, and the spell overlay needs the spell
 * buttons to exist. The Build functions at the end are thin entries into the builder.
 */
#include "match_ui/online/race_hud/camera_selector_manager.h"
#include "match_ui/online/race_hud/combat_logs_manager.h"
#include "match_ui/online/race_hud/multiplayer_game_panel_view.h"
#include "match_ui/online/race_hud/multiplayer_game_timer_manager.h"
#include "match_ui/online/race_hud/player_position_sliders_manager.h"
#include "match_ui/online/race_hud/spell_boxes_manager.h"
#include "match_ui/online/race_hud/spell_button.h"
#include "race/online/multiplayer_controller.h"
#include "ui/kit/kit.h"
#include "ui/overlays/spell_overlay_manager.h"
#include "ui_framework/widgets/custom_audio_player.h"

namespace zubo {

using namespace kit;

namespace {

// Sets both the number of handles on the position bar and the length of the colour table, so the
// loop that builds handles can index the colours directly.
constexpr size_t HandleCount = 4;
constexpr float BarBottom = 46;
constexpr float BarHeight = 34;
constexpr float ButtonGap = 15;
// The racers' colours on the HUD, the local player's first.
constexpr std::array<Color, HandleCount> RacerColors{Color::Hex(0x62c432), Color::Hex(0xff5b4b),
                                                     Color::Hex(0x3391f0), Color::Hex(0xffc21f)};

}  // namespace

// Has static functions only and keeps no state. CameraSelectorManager names it as a friend, which
// lets it fill that class's private handles.
class RaceHudBuilder {
 public:
  static MultiplayerGamePanelView& Build(Object& parent) {
    auto& view = AddScreen<MultiplayerGamePanelView>(parent, "MultiplayerGamePanel");
    view.Host().Add<SpellBoxesManager>();
    AddTimer(view);
    AddPositionBar(view);
    SpellButtonsContainerManager& buttons = AddSpellButtons(view);
    AddCombatLog(view);

    // The timers of spell effects stack in this column; the view keeps its object as their
    // container.
    ui::StackLayout& timers = ui::AddColumn(view, "SpellEffectTimes", 12);
    timers.Bounds().Place(Anchor::TopRight, {-28, -150});
    view._spellEffectTimeContainer = timers.Host();

    view._cameraSelectorManager = AddCameraSelector(view);
    // The view listens on the selector's behalf, because the selector starts hidden and takes up
    // its own subscriptions only once enabled.
    MultiplayerController::WatchingOthersStarted.Subscribe(
        &view, [&view] { view.CameraSelectorManager().Activate(); });
    // Stays last, so that the overlay lies above the rest of the HUD.
    view._spellOverlayManager = AddSpellOverlay(view, buttons);
    return view;
  }

  static SpellButton& BuildSpellButton(ui::Parent parent) {
    PushButton& face = AddBareButton(parent, "SpellButton", SpellButton::Size);
    // It starts hidden, and must not run before its parts are there.
    face.Host().SetActive(false);
    // A spell is heard through its effect, not through a click.
    face.Host().Add<CustomAudioPlayer>();
    // Added while the face is inactive; the handles below are filled before the button is first
    // shown.
    auto& button = face.Host().Add<SpellButton>();
    ui::Image& disc = ui::AddImage(face.Content, "Disc", "ui/disc");
    disc.Bounds().Stretch();
    disc.SetTint(Palette::Ink);
    // The icon takes 82% of the button's width, which leaves a rim of the dark disc around it.
    button.Icon = AddIcon(face.Content, "Icon", "", SpellButton::Size.x * 0.82f);
    button.Outline = ui::AddImage(face.Content, "Outline", "ui/ring");
    button.Outline->Bounds().Stretch();
    // The count sits on a pill of its own in the top right corner, above the ring because it is
    // added later.
    ui::Image& pill = AddPlate(face.Content, "CountPlate", Plate::Pill, {70, 56});
    pill.Bounds().Pin(Anchor::TopRight, {-14, -8});
    button.Count = AddText(pill, "Count", Outlined(FontSize::Small));
    button.Count->Bounds().Stretch({6, 2});
    // Added last, so the cooldown reads over the icon and the ring.
    button._cooldownTimeText = AddText(face.Content, "Cooldown", Outlined(FontSize::Heading));
    button._cooldownTimeText->Bounds().Stretch({20});
    return button;
  }

  // An opaque plate with outlined names, which read over any scenery at full speed.
  static CombatLogItem& BuildLogItem(ui::Parent parent) {
    // The plate, the row layout and the item share one object, so CombatLogItem can hide, reorder
    // or pool the whole line through its Host.
    ui::Image& plate = AddPlate(parent, "CombatLogItem", Plate::Pill);
    plate.BorderScale = 0.8f;
    ui::StackLayout& row = plate.Host().Add<ui::StackLayout>();
    row.SetSpacing(10);
    row.SetPadding({22, 8});
    auto& item = plate.Host().Add<CombatLogItem>();
    item.Plate = plate;
    constexpr float NameSize = 36;
    // The order of adding is the reading order: caster, spell, victim. For a death the item
    // switches the first name off.
    item.KillerNameText = AddText(row, "Killer", LeftAligned(Outlined(NameSize)));
    item.SpellUsedImage = AddIcon(row, "Spell", "", 56);
    item.VictimNameText = AddText(row, "Victim", LeftAligned(Outlined(NameSize)));
    for (const Handle<ui::Label>& name : {item.KillerNameText, item.VictimNameText}) {
      // Caps both names at 260 by 56, so that a long user name cannot stretch the line without
      // limit.
      name->Bounds().SetMaxSize({260, 56});
    }
    return item;
  }

 private:
  static void AddTimer(MultiplayerGamePanelView& view) {
    // The manager sits on the view and not on the plate, since the plate starts hidden; it reaches
    // the plate through its Timer handle.
    auto& timer = view.Host().Add<MultiplayerGameTimerManager>();
    ui::Image& plate = AddPlate(view, "Timer", Plate::Pill, {250, 86});
    plate.Bounds().Place(Anchor::Top, {0, -22});
    AddIcon(plate, "Clock", "ui/icon_clock", 62).Bounds().Pin(Anchor::Left, {42, 0});
    timer.TimerText = AddText(plate, "Time", Outlined(FontSize::Heading));
    // The wide left inset of 78 leaves room for the clock icon.
    timer.TimerText->Bounds().Stretch({78, 6, 18, 6});
    timer.Timer = plate.Host();
    plate.Host().SetActive(false);
  }

  static void AddPositionBar(MultiplayerGamePanelView& view) {
    ui::Box& box = ui::AddBox(view, "PositionBar");
    // The bar runs from 5% to 40% of the view's width. Its vertical offsets are -46 - 34 = -80 and
    // 46, which makes a strip 34 high that starts 46 above the bottom edge.
    box.Span({0.05f, 0}, {0.4f, 0}, {0, -BarBottom - BarHeight, 0, BarBottom});
    // The handles are sliders but serve only as a display, so the whole group lets touches
    // through.
    box.Host().Add<ui::Group>().TakesPointer = false;
    auto& bar = box.Host().Add<PlayerPositionSlidersManager>();
    const ProgressBar track = AddProgressBar(box, "Track", {BarHeight, BarHeight}, Hue::Grey);
    track.Bounds.Stretch();
    // The fill stays full: the track is a plain strip to be coloured, and progress is shown by the
    // handles.
    track.Fill.SetFillAmount(1);
    bar.ColorizedParts.emplace_back(track.Fill);
    AddIcon(box, "Finish", "ui/icon_flag", 76).Bounds().Pin(Anchor::Right, {4, 16});

    // Runs 3, 2, 1, 0, so handle 0, with the local player's colour, is added last and lies above
    // the others. Testing before decrementing ends the loop at 0 without wrapping the unsigned
    // index.
    for (size_t i = HandleCount; i-- > 0;) {
      auto& slider = ui::Add<ui::Slider>(box, fmt::format("Handle{}", i));
      slider.Bounds().Stretch({6, 0});
      // The knob has no size of its own; it is the point the slider moves, and the ring and the
      // dot hang on it.
      ui::Box& knob = ui::AddBox(slider, "Knob").SetSize({0, 0});
      ui::Image& border = AddIcon(knob, "Border", "ui/handle_ring", 66);
      ui::Image& handle = AddIcon(knob, "Mark", "ui/handle_dot", 58);
      handle.SetTint(RacerColors[i]);
      slider.SetParts({}, knob);
      auto& item = slider.Host().Add<PositionHandleViewItem>(slider, handle, border);
      slider.Host().SetActive(false);
      // Inserting at the front undoes the downward count, so PlayerHandles ends up in the order 0
      // to 3 and matches RacerColors.
      bar.PlayerHandles.insert(bar.PlayerHandles.begin(), item);
    }

    // Added after the handles, so the place number is drawn above them.
    ui::Image& place = AddPlate(box, "Place", Plate::Pill, {96, 86});
    place.Bounds().Pin(Anchor::Left, {-70, 16});
    bar.PlayerOrderNumberText = AddText(place, "Order", Outlined(FontSize::Heading, Palette::Gold));
    bar.PlayerOrderNumberText->Bounds().Stretch({8, 4});
    bar.PlayerOrderNumberText->SetText("1");
  }

  static SpellButtonsContainerManager& AddSpellButtons(MultiplayerGamePanelView& view) {
    ui::Box& box = ui::AddBox(view, "SpellButtons");
    // Two buttons and the single gap between them: a button 100 wide would give 2 * 100 + 15 =
    // 215.
    const float width = 2 * SpellButton::Size.x + ButtonGap;
    box.Place(Anchor::BottomRight, {-40, 40}, {width, SpellButton::Size.y});
    ui::GridLayout& grid = ui::AddGrid(box, "Row", SpellButton::Size, {ButtonGap, 0}, 2);
    grid.Bounds().Stretch();
    auto& buttons = box.Host().Add<SpellButtonsContainerManager>();
    buttons.HorizontalLayouter = grid;
    return buttons;
  }

  static void AddCombatLog(MultiplayerGamePanelView& view) {
    ui::StackLayout& column = ui::AddColumn(view, "CombatLog", 8);
    column.SetAlignment(Anchor::TopLeft);
    column.Bounds().Place(Anchor::TopLeft, {28, -24});
    // New lines are built into this column by the manager, and each moves itself to the front when
    // it logs, which puts the newest on top.
    view.Host().Add<CombatLogsManager>().VerticalLayouter = column.Host();
  }

  static CameraSelectorManager& AddCameraSelector(MultiplayerGamePanelView& view) {
    auto& selector = ui::Add<CameraSelectorManager>(view, "CameraSelector");
    ui::BoxOf(selector).Stretch();
    // Hidden until WatchingOthersStarted activates it.
    selector.Host().SetActive(false);

    ui::Box& badge = ui::AddBox(selector, "Badge").Place(Anchor::Top, {0, -130}, {560, 150});
    selector._badge = badge;
    selector._rightHandedY = -130;
    ui::Image& frame = AddPlate(badge, "Frame", Plate::White);
    // The frame is white so that the racer's colour tints it truly. The stone plate inside is
    // inset by 10, and what shows around it is the coloured border.
    frame.Bounds().Stretch({90, 10});
    selector._borderParts.emplace_back(frame);
    ui::Image& plate = AddPlate(frame, "Name", Plate::Stone);
    plate.Bounds().Stretch({10});
    selector._playerNameText = AddText(plate, "PlayerName", Outlined(FontSize::Heading));
    // From the badge's left edge the insets add up to 90 + 10 + 96 = 196, which keeps the name
    // clear of the avatar.
    selector._playerNameText->Bounds().Stretch({96, 6, 20, 6});

    ui::Box& avatar = ui::AddBox(badge, "Avatar").Pin(Anchor::Left, {136, 0}, {120, 120});
    ui::Image& disc = ui::AddImage(avatar, "Disc", "catalogue/mask_blue");
    disc.Bounds().Stretch(8);
    // The picture is a child of the disc, so this mask cuts it to the disc's shape.
    disc.Host().Add<ui::Mask>().Shape = Sprite::Named("catalogue/mask_white");
    selector._avatarImage = ui::AddImage(disc, "Picture", "catalogue/avatar_dummy");
    selector._avatarImage->Bounds().Stretch();
    // Two frames lie in the same place and SetAvatar shows one of them: the rounded one for a
    // social picture, the circle otherwise. The circle is the one shown at first.
    selector._circleBorder = ui::AddImage(avatar, "Circle", "catalogue/frame_circle").Host();
    ui::BoxOf(*selector._circleBorder).Stretch();
    selector._roundedBorder = ui::AddImage(avatar, "Rounded", "catalogue/frame_rounded").Host();
    ui::BoxOf(*selector._roundedBorder).Stretch();
    selector._roundedBorder->SetActive(false);

    // Only the arrow's icon goes into the parts, so LeadTo tints the symbol in the colour of the
    // racer it leads to and leaves the button's face alone.
    const auto addArrow = [&](std::string_view name, std::string_view icon, Vec2 anchor, float x,
                              std::vector<Handle<ui::Graphic>>& parts) -> PushButton& {
      PushButton& arrow = AddRoundButton(badge, name, icon, Hue::Wood, 104);
      arrow.Bounds().Pin(anchor, {x, 0});
      parts.emplace_back(*arrow.Icon);
      return arrow;
    };
    selector._leftButton =
        addArrow("LeftButton", "ui/symbol_previous", Anchor::Left, 46, selector._leftButtonParts);
    selector._rightButton =
        addArrow("RightButton", "ui/symbol_next", Anchor::Right, -46, selector._rightButtonParts);
    selector._leftButton->Clicked.Subscribe(&selector, &CameraSelectorManager::OnLeftButtonClicked);
    selector._rightButton->Clicked.Subscribe(&selector,
                                             &CameraSelectorManager::OnRightButtonClicked);
    return selector;
  }

  // Above everything else, so that the buttons fly over the HUD.
  static SpellOverlayManager& AddSpellOverlay(MultiplayerGamePanelView& view,
                                              const SpellButtonsContainerManager& buttons) {
    ui::Box& overlay = ui::AddBox(view, "SpellOverlay").Stretch();
    auto& manager = overlay.Host().Add<SpellOverlayManager>();
    manager.SpellOverlay = ui::AddBox(overlay, "Chosen").Stretch().Host();
    manager.SpellButtonContainer = ui::AddBox(overlay, "Flying").Stretch().Host();
    // Marks where a flying button lands. It ignores the layout so that it takes no place among the
    // buttons, and half a button's width from the right edge puts it at the middle of the
    // rightmost place.
    ui::Box& target = ui::AddBox(buttons, "FirstButtonPlace").SetIgnoresLayout();
    target.Pin(Anchor::Right, {-SpellButton::Size.x / 2, 0}, {0, 0});
    manager._targetButtonPosition = target;
    manager._targetHorizontalLayouter = ui::BoxOf(*buttons.HorizontalLayouter);
    return manager;
  }
};

MultiplayerGamePanelView& MultiplayerGamePanelView::Build(Object& parent) {
  return RaceHudBuilder::Build(parent);
}

SpellButton& SpellButton::Build(ui::Parent parent) {
  return RaceHudBuilder::BuildSpellButton(parent);
}

// CombatLogsManager calls this only when its pool has no idle line left to reuse.
CombatLogItem& CombatLogItem::Build(ui::Parent parent) {
  return RaceHudBuilder::BuildLogItem(parent);
}

}  // namespace zubo
