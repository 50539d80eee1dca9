/*
 * Converts an update status to and from its two JSON forms and decides whether it still marks work
 * in progress. Both forms share writeFields() and readFields() and differ in the date: encoded()
 * and read() use internet date text for the file, to_json() and from_json() the JSON coder's own
 * date. The file pair reports bad input as an empty result, while from_json() lets the decode
 * error through.
 */
#include "guardian/update/update_status.hpp"

#include "platform/json/json.hpp"
#include "platform/text/internet_date.hpp"

namespace MacUpdate {
namespace {

namespace json = platform::json;
using Phase = UpdateStatus::Phase;

Phase phaseFrom(const std::string& word) {
  const auto phase = platform::fromRawValue<Phase>(word);
  if (!phase) throw json::DecodeError("phase: not a phase word: " + word);
  return *phase;
}

// The fields other than "at", in the order the file writes them.
template <class Object>
void writeFields(Object& out, const UpdateStatus& value) {
  // Only the phase is required; the optional fields are written when set, so a reader can tell an
  // absent progress from 0.0.
  out["phase"] = std::string(platform::rawValue(value.phase));
  if (value.version) out["version"] = *value.version;
  if (value.build) out["build"] = *value.build;
  if (value.progress) out["progress"] = json::toJson(*value.progress);
  if (value.reason) out["reason"] = *value.reason;
}

void readFields(const json::Json& in, UpdateStatus& value) {
  json::requireObject(in, "update status");
  value.phase = phaseFrom(json::read<std::string>(in, "phase"));
  // An absent key assigns nullopt, so nothing from an earlier value survives.
  value.version = json::readOptional<std::string>(in, "version");
  value.build = json::readOptional<std::int64_t>(in, "build");
  value.progress = json::readOptional<double>(in, "progress");
  value.reason = json::readOptional<std::string>(in, "reason");
}

}  // namespace

bool UpdateStatus::isBusy(platform::Date now) const {
  if (phase != Phase::downloading && phase != Phase::checking && phase != Phase::installing) {
    return false;
  }
  // A time stamp ahead of now counts only as far ahead as the status lives.
  const double elapsed = now.since(at);
  // Both ends are exclusive: with staleAfter at 600, a busy status set 599 seconds ago holds, one
  // set 600 seconds ago does not, and neither does one stamped 600 seconds ahead.
  return elapsed > -staleAfter && elapsed < staleAfter;
}

platform::Bytes UpdateStatus::encoded() const {
  try {
    // The ordered type keeps keys in insertion order, so "at" comes last.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    writeFields(out, *this);
    out["at"] = platform::text::internetDateText(at);
    const std::string text = out.dump();
    return platform::Bytes(text.begin(), text.end());
  } catch (const std::exception&) {
    // dump() throws on text that is not valid UTF-8, for example in the reason.
    return {};
  }
}

std::optional<UpdateStatus> UpdateStatus::read(platform::ByteView bytes) {
  const auto parsed = json::tryParse(bytes);
  if (!parsed) return std::nullopt;
  try {
    UpdateStatus value;
    readFields(*parsed, value);
    // A date with fractions of a second is refused, as encoded() never writes one.
    const auto at = platform::text::readInternetDate(json::read<std::string>(*parsed, "at"),
                                                     platform::text::SecondFractions::refused);
    if (!at) return std::nullopt;
    value.at = *at;
    return value;
  } catch (const json::DecodeError&) {
    return std::nullopt;
  }
}

void to_json(json::Json& out, const UpdateStatus& value) {
  out = json::Json::object();
  writeFields(out, value);
  json::write(out, "at", value.at);
}

void from_json(const json::Json& in, UpdateStatus& value) {
  readFields(in, value);
  value.at = json::read<platform::Date>(in, "at");
}

}  // namespace MacUpdate
