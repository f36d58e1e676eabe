/*
 * Builds the currency bar: counters for bananas, crystals, badges and refills, and between them an
 * energy slot with a meter and a timer. Build stores the widgets in the manager's members, which
 * is how the manager reaches them later, and connects the plus buttons to the store and the energy
 * handler. Each counter is given a function that reads its amount, so the layout itself holds no
 * amounts.
 */
#include "foundation/motion/shake_and_scale.h"
#include "server_client/client.h"
#include "ui/kit/kit.h"
#include "ui/overlays/currency_counter.h"
#include "ui/overlays/currency_overlay_manager.h"
#include "ui_framework/navigation/navigation_layout.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 SlotSize{290, 96};
constexpr Vec2 PillSize{246, 68};
constexpr ui::Insets NumberMargins{44, 2, 44, 2};
// With the bounds equal to the full times, any change takes one second: a change of 5 is lifted
// from 0.05 to 1, and one of 300 is cut from 3 to 1.
constexpr CountingTimes RefillTimes{1, 1, 1, 1};

// Looked up anew at each call, so a counter sees the account as it is when it counts.
const Resource& Held() { return Client::AccountInfo.Resource; }

void AddSlotIcon(Parent slot, std::string_view icon) {
  AddIcon(slot, "Icon", icon, 92).Bounds().Pin(Anchor::Left, {38, 2});
}

// The counter is added to the slot and not to the label, so the swelling takes in the whole slot,
// with its pill, its icon and any plus button added to it later.
CurrencyCounter& AddCounter(Parent row, std::string_view name, std::string_view icon,
                            QenNumberType kind, std::function<int64_t()> read,
                            CountingTimes times = {}) {
  ui::Box& slot = ui::AddBox(row, name).SetSize(SlotSize);
  ui::Image& pill = AddPlate(slot, "Pill", Plate::Pill, PillSize);
  AddSlotIcon(slot, icon);
  ui::Label& text = AddText(pill, "Amount", Outlined(FontSize::Body));
  text.Bounds().Stretch({58, 2, 54, 2});
  return slot.Host().Add<CurrencyCounter>(text, kind, std::move(read), times);
}

PushButton& AddPlusButton(Parent slot, std::string_view name) {
  PushButton& button = AddRoundButton(slot, name, "ui/symbol_plus", Hue::Green, 76);
  button.Bounds().Pin(Anchor::Right, {-36, -2});
  return button;
}

// The gift starts hidden, and the caller gets its object in order to switch it on. As a child of
// the button it moves and scales with it.
Object& AddHourlyNotice(Parent button) {
  ui::Image& gift = AddIcon(button, "HourlyRewardNotice", "ui/icon_gift", 50);
  // On the button's upper corner, inside the bar: below it, it would lie over the screen's title.
  gift.Bounds().Pin(Anchor::TopRight, {14, 14}).Host().SetActive(false);
  gift.Host().Add<ShakeAndScale>();
  return gift.Host();
}

ui::Label& AddEnergyTimer(Parent slot) {
  ui::Image& tag = AddPlate(slot, "EnergyTimer", Plate::Shade, {136, 62});
  // As the first sibling, the tag comes before the meter and the icon, and so lies behind them
  // where they overlap.
  tag.Bounds().Pin(Anchor::Bottom, {0, -2}).Host().SetAsFirstSibling();
  ui::Label& text = AddText(tag, "Time", Outlined(FontSize::Small));
  text.Bounds().Stretch({8, 16, 8, 2});
  return text;
}

}  // namespace

CurrencyOverlayManager& CurrencyOverlayManager::Build(Object& scene) {
  Object& canvas = AddOverlayCanvas(scene, "CurrencyCanvas", CanvasOrder::CurrencyBar).Host();
  auto& bar = AddScreen<CurrencyOverlayManager>(canvas, "CurrencyOverlay");
  Object& row = ui::AddRow(bar, "Currencies", 20).Host();
  row.SetLocalScale(RestingScale);
  // The row starts switched off, while the bar's own object is switched on at the end of Build.
  // The manager is thus active before any currency shows, and _currenciesContainer is what has to
  // be activated to show them.
  row.SetActive(false);
  bar._currenciesContainer = row;

  bar._bananas = AddCounter(row, "Bananas", "ui/icon_banana", QenNumberType::Banana,
                            [] { return Held().Currency.Soft; });
  bar._crystals = AddCounter(row, "Crystals", "ui/icon_crystal", QenNumberType::Crystal,
                             [] { return Held().Currency.Hard; });

  // Energy is no CurrencyCounter: the manager gets the meter's fill, its text and the timer as
  // separate handles, and the slot raises no Started or Finished.
  ui::Box& energy = ui::AddBox(row, "Energy").SetSize(SlotSize);
  const ProgressBar meter = AddProgressBar(energy, "Meter", PillSize, Hue::Blue);
  meter.Text.SetStyle(Outlined(FontSize::Body));
  meter.Text.Bounds().Stretch(NumberMargins);
  AddSlotIcon(energy, "ui/icon_energy");
  bar._energyContainer = energy.Host();
  bar._energyBar = meter.Fill;
  bar._energyAmountText = meter.Text;
  bar._energyTimerText = AddEnergyTimer(energy);
  // The text sits directly in its tag, so the parent is the tag, and switching that hides plate
  // and time together. A further box between the two would break this.
  bar._energyTimer = *bar._energyTimerText->Host().Parent();

  bar._pvpBadges = AddCounter(row, "Badges", "catalogue/icon_badge", QenNumberType::Score,
                              [] { return Held().Currency.Pvp; });
  // The events of this counter carry QenNumberType::None, so a listener cannot tell refills by a
  // kind of their own.
  bar._refills = AddCounter(
      row, "Refills", "catalogue/icon_refill", QenNumberType::None,
      [] { return Held().EnergyRefillCount; }, RefillTimes);

  bar._addBananaButton = AddPlusButton(bar._bananas, "AddBananaButton");
  bar._addBananaButton->Clicked.Subscribe(&bar, [&bar] { bar.OpenStore(StoreTab::Banana); });
  bar._addCrystalButton = AddPlusButton(bar._crystals, "AddCrystalButton");
  bar._addCrystalButton->Clicked.Subscribe(&bar, [&bar] { bar.OpenStore(StoreTab::Crystal); });
  bar._addEnergyButton = AddPlusButton(energy, "AddEnergyButton");
  bar._addEnergyButton->Clicked.Subscribe(&bar, &CurrencyOverlayManager::OnEnergyAddButtonClick);
  // The notice hangs on the banana button, which therefore has to be built before it.
  bar._hourlyRewardNotification = AddHourlyNotice(bar._addBananaButton);

  bar.Host().SetActive(true);
  return bar;
}

}  // namespace zubo
