// Stands in for the platform's in-app review: it hands out review information, or the error that
// the script names, and shows its rating card in the game's look until the player leaves it.
#pragma once

#include "foundation/prelude.h"
#include "platform/review.h"
#include "stand_ins/stand_in_recorder.h"

namespace zubo {

class ReviewStandIn final : public Component, public platform::Review {
 public:
  void RequestReviewFlow(
      std::function<void(platform::ReviewErrorCode, std::optional<platform::ReviewInfo>)> answer)
      override;
  void LaunchReviewFlow(const platform::ReviewInfo& info,
                        std::function<void(platform::ReviewErrorCode)> answer) override;

  bool IsShowing() const { return _dialog && _dialog->IsActive(); }
  const StandInRecorder& Recorder() const { return _recorder; }

  // The card's buttons.
  void Rate();
  void NotNow();

 private:
  void OnCreate() override;
  void BuildDialog();
  void Leave(std::string_view how);

  StandInRecorder _recorder{"review"};
  int _requestCount = 0;
  std::function<void(platform::ReviewErrorCode)> _launchAnswer;
  Handle<Object> _dialog;
};

}  // namespace zubo
