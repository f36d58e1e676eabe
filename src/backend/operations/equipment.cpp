/*
 * Sells equipment to the calling player and changes what the character wears. Both handlers find
 * the item in the configuration and answer with a refusal before they alter anything. Owned items
 * are listed in the account's Info, while the Profile holds the worn set of each slot.
 */
#include <algorithm>

#include "backend/operations/operations.h"
#include "backend/operations/tasks.h"
#include "models/messages/store_messages.h"

namespace zubo::backend {
namespace {

bool Owns(const Account& account, EquipmentId id) {
  return std::ranges::count(account.Info.Equipments, id) != 0;
}

Outcome<BuyEquipmentResponse> BuyEquipment(Call call, const BuyEquipmentRequest& request) {
  Account& account = call.Player();
  const Equipment* item = call.Config().Equipments.Find(request.Id);
  // The ownership test comes before payment, so a repeated request for the same item fails without
  // charging twice.
  if (!item || !item->IsAvailable || Owns(account, item->Id)) return {OpResult::Fail};
  // A VIP price needs VIP standing and skips the level test below; other items need the level
  // instead.
  if (item->Price.IsVip && !account.Profile.IsVip) return {OpResult::Fail};
  if (!item->Price.IsVip && account.Profile.Level < item->LevelRequirement) {
    return {OpResult::HigherLevelRequired};
  }
  // Spending is the last step that can refuse, so a player who cannot pay gets no item and no task
  // progress.
  if (!account.Info.Resource.Spend(item->Price)) return {OpResult::NotEnoughResource};
  call.Ledger().AddEquipment(item->Id);
  CountSpending(call.Turn, account, Resource{item->Price});
  CountTask(call.Turn, account, TaskType::BuyEquipment, BasicTaskEvent(1));
  return {OpResult::Success, BuyEquipmentResponse{item->Id, item->Price}};
}

Outcome<EquipEquipmentResponse> Equip(Call call, const EquipEquipmentRequest& request) {
  Account& account = call.Player();
  auto& worn = account.Profile.CharacterCustomization.ActiveEquipments;
  // Taking something off names the slot itself, because there is no item to tell it.
  if (request.Id == EquipmentId::None) {
    if (!worn.Contains(request.Slot)) return {OpResult::Fail};
    worn[request.Slot] = EquipmentSetId::None;
    return {OpResult::Success, EquipEquipmentResponse{request.Slot, request.Id}};
  }
  const Equipment* item = call.Config().Equipments.Find(request.Id);
  if (!item || !Owns(account, item->Id)) return {OpResult::Fail};
  // The slot comes from the configuration, not from the request, so an item cannot be worn in a
  // slot that is not its own.
  worn[item->Slot] = item->SetId;
  return {OpResult::Success, EquipEquipmentResponse{item->Slot, item->Id}};
}

}  // namespace

void ServeEquipment(GameServer& server) {
  server.Serve(ClientGameOps::BuyEquipment, BuyEquipment);
  server.Serve(ClientGameOps::EquipEquipment, Equip);
}

}  // namespace zubo::backend
