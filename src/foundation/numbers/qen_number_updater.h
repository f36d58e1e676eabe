// Steps the animated numbers. It outlives scenes, and is enabled only while one of them counts.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class QenNumberUpdater final : public Component {
 public:
  static Subscription RegisterPanUpdate(Action action);
  static void UnRegisterPanUpdate(Subscription subscription);

 private:
  void OnFrame() override { _updateEvent.Raise(); }

  static inline Handle<QenNumberUpdater> _instance;
  Event<> _updateEvent;
};

}  // namespace zubo
