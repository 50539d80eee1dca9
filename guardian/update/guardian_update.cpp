/*
 * Carries the install request and reply across the service boundary as JSON objects. Each reader
 * checks for an object before it reads a field, and the outcome travels as its word, so
 * Outcome::busy becomes "busy".
 */
#include "guardian/update/guardian_update.hpp"

#include "platform/json/json.hpp"

namespace MacUpdate::GuardianUpdate {

namespace json = platform::json;

void to_json(json::Json& out, const InstallRequest& value) {
  out = json::Json::object();
  json::write(out, "build", value.build);
}

void from_json(const json::Json& in, InstallRequest& value) {
  json::requireObject(in, "install request");
  value.build = json::read<std::int64_t>(in, "build");
}

void to_json(json::Json& out, const InstallReply& value) {
  out = json::Json::object();
  out["outcome"] = std::string(platform::rawValue(value.outcome));
  json::write(out, "status", value.status);
}

void from_json(const json::Json& in, InstallReply& value) {
  json::requireObject(in, "install reply");
  const auto outcome =
      platform::fromRawValue<InstallReply::Outcome>(json::read<std::string>(in, "outcome"));
  // An unknown word throws before value.outcome is set, so it can't pass for the default,
  // noRelease.
  if (!outcome) throw json::DecodeError("outcome: not an outcome word");
  value.outcome = *outcome;
  value.status = json::read<UpdateStatus>(in, "status");
}

}  // namespace MacUpdate::GuardianUpdate
