/*
 * Records the calls to the push service and answers them later through `CoroutineController`. The
 * ids come from `ServicesScript`, as does the outcome of a post. The subscription switch is kept
 * in memory and noted with each post, but it does not stop one.
 */
#include "stand_ins/analytics/push_stand_in.h"

#include "foundation/coroutine_controller.h"
#include "stand_ins/analytics/services_script.h"

namespace zubo {

void PushStandIn::Init(const std::string& appId, const platform::PushSettings& settings) {
  _recorder.Record("Init", {{"appId", StandInRecorder::Redacted(appId)},
                            {"promptsAutomatically", settings.PromptsAutomatically},
                            {"showsInFocus", settings.ShowsInFocus}});
}

void PushStandIn::RegisterForPushNotifications() { _recorder.Record("Register"); }

void PushStandIn::RequestIds() {
  _recorder.Record("RequestIds");
  CoroutineController::DoAfterGivenTime(0, Bind(this, [this] {
                                          // The ids are read when the delayed call runs, so a
                                          // change made after the request still shows.
                                          // `PostNotification` instead fixes its outcome at the
                                          // call.
                                          const ServicesScript& script = ServicesScript::Current();
                                          IdsAvailable.Raise(script.PushUserId, script.PushToken);
                                        }));
}

void PushStandIn::SetSubscription(bool isSubscribed) {
  _isSubscribed = isSubscribed;
  _recorder.Record("SetSubscription", {{"isSubscribed", isSubscribed}});
}

void PushStandIn::PostNotification(const platform::PushPost& post, std::function<void()> onSuccess,
                                   std::function<void()> onFailure) {
  const bool fails = ServicesScript::Current().PushPostFails;
  // Of the receivers only their number is recorded, not their ids.
  _recorder.Record("Post", {{"template_id", post.TemplateId},
                            {"include_player_ids", static_cast<int>(post.IncludePlayerIds.size())},
                            {"send_after", post.SendAfter},
                            {"isSubscribed", _isSubscribed}});
  CoroutineController::DoAfterGivenTime(
      0, Bind(this, [fails, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        // Exactly one of the two callbacks runs for each post.
        if (fails) return onFailure();
        onSuccess();
      }));
}

}  // namespace zubo
