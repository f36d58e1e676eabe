/*
 * Turns the outcome of purchases, equipment changes, card packs and deck edits into analytics
 * events. Each handler first drops the outcomes it does not report, then builds a parameter list
 * and hands it to `LogAppEvent`. The three in-app purchase handlers go through `LogInAppEvent`,
 * which sends the price as the event's value; the other events send 1. Level, stage and balances
 * are read from `Client` while the event is built, so they show the account as it stands at that
 * moment, not as it was when the purchase began.
 */
#include "app_services/analytics/analytics_categories.h"
#include "app_services/analytics/analytics_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"

namespace zubo {
namespace {

namespace Cat = AnalyticsCategories;
using Name = AnalyticsController::EventParameterName;
using Parameters = AnalyticsController::Parameters;

// Copies both views into strings, so a caller may pass a view of a temporary. Numbers do not go
// through here: they are added as `int64_t`, so they stay numbers in the event.
platform::AnalyticsParameter Text(std::string_view name, std::string_view value) {
  return {std::string(name), std::string(value)};
}

// The state that every purchase event carries, from "Cat Level" on; "Max Stage" only where
// `withMaxStage` asks for it.
void AddPurchaseState(Parameters& parameters, bool withMaxStage) {
  // The stage, currencies and energy come from the account, but the level comes from the player
  // profile.
  const AccountInfo& account = Client::AccountInfo;
  const int level = Client::PlayerProfile.Level;
  const int maxStage = account.MaxAchievedLevel();
  parameters.push_back({std::string(Name::Level), int64_t{level}});
  parameters.push_back(Text(Name::LevelCategory, Cat::OfLevel(level)));
  // Only the exact stage is optional. Its category is sent either way, so a failed purchase can
  // still be grouped by stage.
  if (withMaxStage) parameters.push_back({std::string(Name::MaxAchievedStage), int64_t{maxStage}});
  parameters.push_back(Text(Name::MaxAchievedStageCategory, Cat::OfMaxStage(maxStage)));
  parameters.push_back(Text(Name::BananaCategory, Cat::OfBananas(account.Resource.Currency.Soft)));
  parameters.push_back(
      Text(Name::CrystalCategory, Cat::OfCrystals(account.Resource.Currency.Hard)));
  parameters.push_back(Text(Name::EnergyCategory, Cat::OfEnergy(account.Resource.Energy)));
}

// The first non-zero field wins, in the order tested. A price with Soft 100 and Hard 5 gives
// "Banana", one with only Hard 5 gives "Crystal", and one with all four at zero gives "NaN". The
// views point to literals, so they stay valid.
std::string_view PriceTypeOf(const Currency& price) {
  if (price.Soft != 0) return "Banana";
  if (price.Hard != 0) return "Crystal";
  if (price.InvitePlayer != 0) return "Invite Player";
  if (price.WatchAd != 0) return "Watch Ad";
  return "NaN";
}

// Null when there is no `ZuBo` instance or it has no in-app controller, as well as when the
// controller returns null. Callers treat these cases alike, so an event can be sent even before
// the store is set up.
const platform::StoreProduct* StoreProductOf(InAppProductType type) {
  const ZuBo* root = ZuBo::Instance();
  return root && root->InAppController ? root->InAppController->GetStoreProduct(type) : nullptr;
}

}  // namespace

// A product that the store does not list yet has no price: it is reported worth nothing and
// without a currency, so that no revenue is made up.
void AnalyticsController::LogInAppEvent(const std::string& eventName, InAppProductType type,
                                        bool isFailure) {
  const platform::StoreProduct* product = StoreProductOf(type);
  if (!product) {
    _log.Warning(fmt::format("The store does not know {}; reported without a price.", type));
  }
  Parameters parameters;
  // The reason is a fixed text; what the store or the server gave as the cause does not reach this
  // method.
  if (isFailure) parameters.push_back(Text(Name::FailureReason, "ValidationFailed"));
  parameters.push_back(Text(Name::ContentId, NameOf(type)));
  parameters.push_back(Text(Name::ContentType, Cat::ContentTypeOf(type)));
  if (product) parameters.push_back(Text(Name::Currency, product->IsoCurrencyCode));
  AddPurchaseState(parameters, !isFailure);
  const float price = product ? static_cast<float>(product->LocalizedPrice) : 0;
  LogAppEvent(eventName, price, parameters);
}

// Reported as not failed, so the event carries the exact top stage, just as a completed purchase
// does.
void AnalyticsController::OnPurchaseItemStarted(InAppProductType type) {
  LogInAppEvent("fb_mobile_initiated_checkout", type, false);
}

void AnalyticsController::OnPurchaseItemFailed(const InAppProduct& product,
                                               platform::StorePurchaseFailure /*reason*/,
                                               bool userInitiated) {
  // A failure that the player did not start leaves no event at all.
  if (userInitiated) LogInAppEvent("Iap Purchase Failed", product.InAppProductType, true);
}

void AnalyticsController::OnInAppProductBought(OpResult result, const InAppProduct* product) {
  // Without a product there is no content id to report, so even a success is dropped here.
  if (!product) return;
  if (result == OpResult::Success) {
    return LogInAppEvent("fb_mobile_purchase", product->InAppProductType, false);
  }
  // The same event name and reason as in `OnPurchaseItemFailed`, so reports count both kinds of
  // failure together.
  LogInAppEvent("Iap Purchase Failed", product->InAppProductType, true);
}

// Unlike the in-app path, a failure here names the actual `OpResult`. Both outcomes share one
// parameter list, which differs in two places: the reason is present only on failure, the exact
// top stage only on success.
void AnalyticsController::OnStoreProductBought(OpResult result, const StoreProduct* product) {
  if (!product) return;
  const bool isSuccess = result == OpResult::Success;
  Parameters parameters;
  if (!isSuccess) parameters.push_back(Text(Name::FailureReason, NameOf(result)));
  parameters.push_back(Text(Name::ContentId, NameOf(product->StoreProductType)));
  parameters.push_back(Text(Name::ContentType, Cat::ContentTypeOf(product->StoreProductType)));
  AddPurchaseState(parameters, isSuccess);
  LogAppEvent(isSuccess ? "Store Purchase Completed" : "Store Purchase Failed", 1, parameters);
}

void AnalyticsController::OnEquipmentBought(OpResult result, EquipmentId equipmentId) {
  if (result != OpResult::Success) return;
  // The event needs the slot and the price, which only the catalogue entry holds; the id alone is
  // not enough.
  const Equipment* item = Client::GameConfig.Equipments.Find(equipmentId);
  if (!item) {
    return _log.Warning(fmt::format("The item {} is not in the catalogue; not reported.",
                                    ToUnderlying(equipmentId)));
  }
  LogAppEvent("Equipment Bought", 1,
              Parameters{Text(Name::EquipmentId, NameOf(equipmentId)),
                         Text(Name::EquipmentSlot, NameOf(item->Slot)),
                         Text("Price Type", PriceTypeOf(item->Price)),
                         {"Is Vip", item->Price.IsVip}});
}

void AnalyticsController::OnEquipmentEquipped(OpResult result, EquipmentSetId /*setId*/,
                                              EquipmentSlot slot, EquipmentId equipmentId) {
  // `None` names no item, so a successful call with it is not counted as equipping something. The
  // slot comes from the caller, so no catalogue lookup is needed.
  if (result != OpResult::Success || equipmentId == EquipmentId::None) return;
  LogAppEvent("Equipment Equipped", 1,
              Parameters{Text(Name::EquipmentId, NameOf(equipmentId)),
                         Text(Name::EquipmentSlot, NameOf(slot))});
}

void AnalyticsController::OnCardPackBought(OpResult result, CardPackId packId) {
  if (result != OpResult::Success) return;
  LogAppEvent("Card Pack Bought", 1, Parameters{Text("PackId", NameOf(packId))});
}

// Cards that the catalogue does not know are left out of the counts, with a line in the log.
void AnalyticsController::OnCardPackOpened(OpResult result, CardPackId packId,
                                           const std::vector<SpellId>& spellIds) {
  if (result != OpResult::Success) return;
  int64_t common = 0;
  int64_t rare = 0;
  int64_t epic = 0;
  // Repeated ids count once for each copy. For two copies of a common card, one epic and one
  // unknown id, the event carries 2, 0 and 1.
  for (const SpellId id : spellIds) {
    const Spell* spell = Client::GameConfig.Spells.Find(id);
    if (!spell) {
      _log.Warning(fmt::format("The opened card {} is not in the catalogue.", ToUnderlying(id)));
      continue;
    }
    // A card of some other rarity raises none of the counters and is not logged, so the three
    // counts need not add up to the number of cards opened.
    if (spell->Rarity == Rarity::Common) ++common;
    if (spell->Rarity == Rarity::Rare) ++rare;
    if (spell->Rarity == Rarity::Epic) ++epic;
  }
  LogAppEvent("Card Pack Opened", 1,
              Parameters{Text("PackId", NameOf(packId)),
                         {"CommonCards", common},
                         {"RareCards", rare},
                         {"EpicCards", epic}});
}

void AnalyticsController::OnSpellInsertedToDeck(OpResult result, SpellId spellId) {
  if (result != OpResult::Success) return;
  // The effect type and the rarity come from the catalogue entry, so a spell without one is logged
  // and no event is sent.
  const Spell* spell = Client::GameConfig.Spells.Find(spellId);
  if (!spell) return _log.Warning("A spell that the catalogue lacks went into the deck.");
  Parameters parameters{Text(Name::SpellId, NameOf(spellId)),
                        Text(Name::EffectType, NameOf(spell->EffectType)),
                        Text(Name::Rarity, NameOf(spell->Rarity))};
  parameters.push_back({std::string(Name::Level), int64_t{Client::PlayerProfile.Level}});
  parameters.push_back(Text(Name::LevelCategory, Cat::OfLevel(Client::PlayerProfile.Level)));
  LogAppEvent("Spell Added Deck", 1, parameters);
}

// Sends the same parameters in the same order as `OnSpellInsertedToDeck`; only the event name
// differs. Change both together, or additions and removals can no longer be compared field by
// field.
void AnalyticsController::OnSpellRemovedFromDeck(OpResult result, SpellId spellId) {
  if (result != OpResult::Success) return;
  const Spell* spell = Client::GameConfig.Spells.Find(spellId);
  if (!spell) return _log.Warning("A spell that the catalogue lacks left the deck.");
  Parameters parameters{Text(Name::SpellId, NameOf(spellId)),
                        Text(Name::EffectType, NameOf(spell->EffectType)),
                        Text(Name::Rarity, NameOf(spell->Rarity))};
  parameters.push_back({std::string(Name::Level), int64_t{Client::PlayerProfile.Level}});
  parameters.push_back(Text(Name::LevelCategory, Cat::OfLevel(Client::PlayerProfile.Level)));
  LogAppEvent("Spell Removed Deck", 1, parameters);
}

}  // namespace zubo
