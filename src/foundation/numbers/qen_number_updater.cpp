/*
 * Raises one shared event per frame for the registered actions, on a host made at the first
 * registration. Registering enables the component, and removing the last subscriber disables it.
 */
#include "foundation/numbers/qen_number_updater.h"

namespace zubo {

Subscription QenNumberUpdater::RegisterPanUpdate(Action action) {
  if (!_instance) {
    Object& host = Object::Create("QenNumberUpdater");
    host.KeepAcrossScenes();
    _instance = host.Add<QenNumberUpdater>();
  }
  _instance->SetEnabled(true);
  return _instance->_updateEvent.Subscribe(Forever, std::move(action));
}

void QenNumberUpdater::UnRegisterPanUpdate(Subscription subscription) {
  if (!_instance) return;
  _instance->_updateEvent.Unsubscribe(subscription);
  if (_instance->_updateEvent.SubscriberCount() == 0) _instance->SetEnabled(false);
}

}  // namespace zubo
