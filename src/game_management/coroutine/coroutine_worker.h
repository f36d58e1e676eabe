// The hidden object on which all of the kit's routines run. It outlives scenes.
#pragma once

#include "game_management/kit_prelude.h"

namespace TollikCoroutine {

class CoroutineWorker : public Component {
 public:
  static CoroutineWorker& Instance();

  // The keys that are running, for inspection only.
  std::vector<std::string> ActiveCoroutines;

 private:
  void OnCreate() override;
};

}  // namespace TollikCoroutine
