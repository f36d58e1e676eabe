// Gets the result of a finished stage to the server exactly once, also across a lost connection.
#pragma once

#include "foundation/prelude.h"
#include "models/messages/campaign_messages.h"

namespace zubo {

class StageUpload {
 public:
  // What a finish can change in the account.
  struct Standing {
    CampaignProgress Progress;
    int32_t Experience = 0;
    int32_t ExperienceRequirement = 0;
    uint8_t PlayerLevel = 0;
    uint32_t Bananas = 0;

    bool operator==(const Standing&) const = default;
  };
  // Is given null when the server did not record the finish.
  using Callback = std::function<void(const FinishCampaignLevelResponse*)>;

  void Send(const FinishCampaignLevelRequest& result, Callback onAnswered);
  // From the cached account, as it was before the last upload.
  const Standing& Before() const { return _before; }

 private:
  Standing CurrentStanding() const;
  void Request() const;
  void OnAuthenticated(bool isSuccess);
  void AnswerFromAccount(const Standing& now);
  void End(const FinishCampaignLevelResponse* response);

  const QenLog _log{"CampaignLevelController", DebugLevels::Info};
  // Owns the subscriptions of the present upload.
  Trackable _wait;
  Callback _onAnswered;
  FinishCampaignLevelRequest _result;
  Standing _before;
};

}  // namespace zubo
