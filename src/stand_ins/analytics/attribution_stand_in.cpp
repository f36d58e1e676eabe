/*
 * Writes each call to the attribution service into the recorder and, after `StartSdk`, raises
 * either the scripted conversion data or a failure. Most methods do nothing but record. A marker
 * file in the data folder carries the only state that outlives a run: whether conversion data has
 * been marked before.
 */
#include "stand_ins/analytics/attribution_stand_in.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/storage/crypto.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/coroutine_controller.h"
#include "stand_ins/analytics/services_script.h"

namespace zubo {
namespace {

// Turns the values into one JSON object for a raw recorder field; no values give `{}`.
std::string ValuesJson(const platform::AttributionValues& values) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [name, value] : values) object[name] = value;
  return object.dump();
}

}  // namespace

void AttributionStandIn::SetIsDebug(bool isDebug) {
  _recorder.Record("SetIsDebug", {{"isDebug", isDebug}});
}

void AttributionStandIn::StartAdRevenue() { _recorder.Record("StartAdRevenue"); }

void AttributionStandIn::SetCustomerUserId(const std::string& userId) {
  // The id passes through `Redacted` before it reaches the recorder, as the developer key does in
  // `InitSdk`.
  _recorder.Record("SetCustomerUserId", {{"userId", StandInRecorder::Redacted(userId)}});
}

void AttributionStandIn::InitSdk(const std::string& developerKey, const std::string& appId) {
  _recorder.Record("InitSdk",
                   {{"developerKey", StandInRecorder::Redacted(developerKey)}, {"appId", appId}});
}

void AttributionStandIn::EnableAndroidIdCollection(bool isEnabled) {
  _recorder.Record("EnableAndroidIdCollection", {{"isEnabled", isEnabled}});
}

void AttributionStandIn::StartPurchaseConnector() { _recorder.Record("StartPurchaseConnector"); }

void AttributionStandIn::StartSdk() {
  _recorder.Record("StartSdk");
  CoroutineController::DoAfterGivenTime(
      0, Bind(this, [this] {
        // Read when the delayed call runs, so a script changed after `StartSdk` still counts. It
        // is a copy, so a listener that changes the script cannot alter the text being sent.
        const std::string script = ServicesScript::Current().ConversionData;
        if (script.empty()) return ConversionDataFailed.Raise("The stand-in is scripted to fail");
        // As the service does, it tells the install's first launch from the later ones.
        const auto launched = engine::DataFolder::Path() / "stand_ins" / "attributed";
        // With exceptions turned off, malformed text gives a discarded value instead of throwing.
        // That is not an object, so it goes to the listeners unchanged, as a JSON array would,
        // with no launch mark and no marker file written.
        nlohmann::json data = nlohmann::json::parse(script, nullptr, false);
        if (!data.is_object()) return ConversionDataReceived.Raise(script);
        // The marker must be looked up before the next line writes it, or no launch would count as
        // the first. With a fresh data folder the first start sends "true" and the second "false";
        // both are JSON strings, not booleans.
        data["is_first_launch"] = std::filesystem::exists(launched) ? "false" : "true";
        engine::WriteFileAtomically(launched, "");
        ConversionDataReceived.Raise(data.dump());
      }));
}

// Stable for the data folder, as the service's id is for an install.
std::string AttributionStandIn::AttributionId() const {
  // Only the first 12 characters of the hash are kept, so the id has at most 15 with its prefix.
  return "SI-" + engine::HashOf(engine::Device::UniqueId()).substr(0, 12);
}

void AttributionStandIn::SendEvent(const std::string& name,
                                   const platform::AttributionValues& values) {
  _recorder.Record("Event",
                   {{"name", name}, StandInRecorder::Field::Raw("values", ValuesJson(values))});
}

void AttributionStandIn::LogAdRevenue(const std::string& networkName,
                                      const std::string& mediationNetwork, double revenue,
                                      const std::string& currency,
                                      const platform::AttributionValues& values) {
  _recorder.Record("AdRevenue", {{"network", networkName},
                                 {"mediation", mediationNetwork},
                                 {"revenue", revenue},
                                 {"currency", currency},
                                 StandInRecorder::Field::Raw("values", ValuesJson(values))});
}

void AttributionStandIn::Log(const std::string& tag, const std::string& /*text*/) {
  // Only the tag is recorded; the text is dropped.
  _recorder.Record("Log", {{"tag", tag}});
}

}  // namespace zubo
