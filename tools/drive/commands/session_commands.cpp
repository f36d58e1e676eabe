// What happens around the game: restarts, the clock, the focus, the network and the backend.
#include "drive/command_table.h"
#include "engine/device/device.h"
#include "engine/net/network.h"
#include "engine/scene/frame_loop.h"
#include "stand_ins/ads/ad_script.h"
#include "stand_ins/store/store_script.h"

namespace zubo::drive {
namespace {

// Reads the first argument as seconds. Without one it is zero, so a plain "restart" launches the
// client again with no time between.
TimeSpan Duration(const Step& step) {
  const float seconds = step.NumberOr(0, 0);
  if (seconds < 0) throw JourneyError("time does not run backwards");
  return TimeSpan::FromSeconds(seconds);
}

void Restart(Driver& driver, const Step& step) { driver.Restart(Duration(step)); }

void SwitchDevice(Driver& driver, const Step& step) { driver.SwitchDevice(step.Arguments[0]); }

// The clock jumps first and a single frame then runs, so the game meets the whole jump at once,
// plus the length of that frame. Unlike the downtime of a restart, the jump isn't waited for in
// real time: KeepPace is told only of the frame.
void SkipTime(Driver& driver, const Step& step) {
  driver.GetClock().Advance(Duration(step));
  driver.RunFrame();
}

void SetFocus(Driver& driver, const Step& step) {
  FrameLoop::SetFocus(step.IsOn(0));
  driver.RunFrame();
}

// Leaves the device's reported reachability alone; SetNetwork adds that part.
void SetLink(Driver& /*driver*/, const Step& step) { Network::Conditions().IsCut = !step.IsOn(0); }

// Sets both conditions each time. Leaving out the loss makes it 0, so "lag 2" also ends an earlier
// loss, and "lag 0" ends both.
void DegradeLink(Driver& /*driver*/, const Step& step) {
  Network::Conditions().Delay = Duration(step);
  Network::Conditions().Loss = step.NumberOr(1, 0);
}

void SetNetwork(Driver& driver, const Step& step) {
  SetLink(driver, step);
  // "on" removes the override instead of claiming a kind of connection. After "network off", "link
  // on" alone restores the link but leaves the device reporting no network.
  Device::Overrides().Reachability =
      step.IsOn(0) ? std::nullopt : std::optional(NetworkReachability::NotReachable);
}

void SetBackend(Driver& driver, const Step& step) {
  if (step.IsOn(0)) {
    driver.GetGame().StartBackend();
  } else {
    driver.GetGame().StopBackend();
  }
}

// Lines already logged count, as long as no earlier search has gone past them. Each search uses up
// the lines it reads, so waiting twice for the same text takes two such lines.
void WaitForLog(Driver& driver, const Step& step) {
  const std::string text = step.Rest(0);
  if (!driver.RunUntil([&] { return driver.FindInLog(text); }, PatienceSeconds)) {
    throw JourneyError("no such line has been logged");
  }
}

// The outcomes of the stand-in of the ad mediation service, from now on.
void ScriptAds(Driver& /*driver*/, const Step& step) {
  AdScript script = AdScript::Current();
  // The first word alone. Without a space, find gives npos and substr keeps the whole text;
  // "late-fill 5" gives "late-fill".
  const std::string outcome = step.Rest(0).substr(0, step.Rest(0).find(' '));
  if (outcome == "fill") {
    script.Loads = AdScript::Fill::Now;
  } else if (outcome == "late-fill") {
    script.Loads = AdScript::Fill::Late;
    // Without a number the late fill has a delay of 0 seconds; likewise a no-fill without a code
    // uses 606.
    script.LateFillSeconds = static_cast<float>(step.NumberOr(1, 0));
  } else if (outcome == "no-fill") {
    const int code = static_cast<int>(step.NumberOr(1, 606));
    if (code != 509 && code != 606) throw JourneyError("a no-fill code is 509 or 606");
    script.Loads = AdScript::Fill::None;
    script.NoFillCode = code;
  } else if (outcome == "fail-show") {
    // This and close-early leave the loads as they were scripted, so they combine with an earlier
    // fill or late-fill.
    script.FailNextShow = true;
  } else if (outcome == "close-early") {
    script.CloseNextEarly = true;
  } else {
    throw JourneyError("ads fill, late-fill SECONDS, no-fill 509|606, fail-show or close-early");
  }
  // Reached only if the outcome was valid; a wrong word or code leaves the script in force
  // unchanged.
  AdScript::Change(script);
}

// How long the stand-in of the platform's store renews a subscription bought from now on.
void ScriptRenewals(Driver& /*driver*/, const Step& step) {
  StoreScript script = StoreScript::Current();
  // The fallback of -1 fails the check below, which makes the argument compulsory. 0 is accepted;
  // 2.5 is refused, since its floor is 2.
  const double weeks = step.NumberOr(0, -1);
  if (weeks < 0 || weeks != std::floor(weeks)) throw JourneyError("renewals last whole weeks");
  script.SubscriptionWeeks = static_cast<int>(weeks);
  StoreScript::Change(script);
}

void ExpectTimeScale(Driver& /*driver*/, const Step& step) {
  const float expected = static_cast<float>(step.NumberOr(0, 1));
  // Compared without tolerance; with no argument the expected scale is the normal 1.
  if (Time::Scale() != expected)
    throw JourneyError(fmt::format("the time scale is {}", Time::Scale()));
}

void ExpectQuit(Driver& /*driver*/, const Step& /*step*/) {
  // Looks at the request as it stands and runs no frame, so a step before it must have given the
  // game time to ask.
  if (!Device::IsQuitRequested()) throw JourneyError("the game has not asked to quit");
}

}  // namespace

void AddSessionCommands(CommandTable& table) {
  table.Add("restart [SECONDS]", "quits the client and launches it that much later", Restart);
  table.Add("device NAME|first",
            "quits the client and launches it as another device, with data of its own, on the "
            "same backend",
            SwitchDevice);
  table.Add("skip SECONDS", "moves the clock on within one frame", SkipTime);
  table.Add("focus on|off", "the window gains or loses the focus", SetFocus);
  table.Add("link on|off", "cuts the link silently, so that only time-outs notice", SetLink);
  table.Add("lag SECONDS [LOSS]", "delays messages, and loses a share of them", DegradeLink);
  table.Add("network on|off", "cuts the link, and the device knows it", SetNetwork);
  table.Add("backend on|off", "stops the backend, or starts it on the same data", SetBackend);
  table.Add("wait-for-log TEXT...", "until a line after the last one found has it", WaitForLog);
  table.Add("ads OUTCOME [VALUE]",
            "fill, late-fill SECONDS, no-fill 509|606, fail-show (the next show) or close-early "
            "(the next ad, as soon as it may be closed)",
            ScriptAds);
  table.Add("store-renews WEEKS", "the store renews a subscription bought from now on so long",
            ScriptRenewals);
  table.Add("expect-time-scale SCALE", "the game's time runs at that pace: 0 stands still",
            ExpectTimeScale);
  table.Add("expect-quit", "the game has asked to quit", ExpectQuit);
}

}  // namespace zubo::drive
