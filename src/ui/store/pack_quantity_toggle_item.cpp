/*
 * Keeps one quantity key in step with its store page: while enabled it takes the colour of the
 * pack quality that SpellPackStorePanelView announces, and on request it shows the crystal price
 * of an offer. Type must be set before ShowPriceFromServer, which finds the offer by it.
 */
#include "ui/store/pack_quantity_toggle_item.h"

#include "engine/ui/label.h"
#include "server_client/client.h"
#include "ui/menus/complex_toggle_behaviour.h"
#include "ui/store/cards/spell_pack_store_panel_view.h"

namespace zubo {

std::optional<Color> PackQuantityToggleItem::ColorOf(CardPackId pack) {
  switch (pack) {
    case CardPackId::Frog: return Color::Bytes(122, 255, 178, 255);
    case CardPackId::Gorilla: return Color::Bytes(57, 224, 215, 255);
    case CardPackId::Dragon: return Color::Bytes(251, 214, 29, 255);
    default: return std::nullopt;
  }
}

void PackQuantityToggleItem::OnEnable() {
  // Tied to the enabled time, so a change raised while the key is disabled does not reach it.
  SpellPackStorePanelView::QualityChanged.Subscribe(WhileEnabled(this),
                                                    &PackQuantityToggleItem::OnQualityChanged);
}

void PackQuantityToggleItem::ShowPriceFromServer() {
  if (const StoreProduct* offer = Client::AccountInfo.ActiveStoreOffers.Find(Type)) {
    PriceText->SetText(std::to_string(offer->Price.Hard));
  }
}

void PackQuantityToggleItem::OnQualityChanged(CardPackId pack) {
  if (const std::optional<Color> color = ColorOf(pack)) _toggle->ChangeColor(*color);
}

}  // namespace zubo
