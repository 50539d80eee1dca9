/*
 * Turns a clock reading into a JSON object and back, field by field, so that a program can rebuild
 * the reading another one handed out.
 */
#include "lib/health/clock_reading.hpp"

#include "platform/json/json.hpp"

namespace MacHealth {

using platform::json::Json;

void to_json(Json& out, const ClockReading& reading) {
  out = Json::object();
  platform::json::write(out, "trusted", reading.trusted);
  platform::json::write(out, "now", reading.now);
  platform::json::write(out, "anchoredAt", reading.anchoredAt);
  platform::json::write(out, "problem", reading.problem);
  platform::json::write(out, "wallOffset", reading.wallOffset);
}

// Fills the caller's reading in place and in this order, so a required key that fails to read
// leaves the earlier fields already replaced.
void from_json(const Json& in, ClockReading& reading) {
  platform::json::requireObject(in, "clock reading");
  reading.trusted = platform::json::read<bool>(in, "trusted");
  reading.now = platform::json::read<platform::Date>(in, "now");
  reading.anchoredAt = platform::json::readOptional<platform::Date>(in, "anchoredAt");
  reading.problem = platform::json::readOptional<std::string>(in, "problem");
  reading.wallOffset = platform::json::readOptional<double>(in, "wallOffset");
}

}  // namespace MacHealth
