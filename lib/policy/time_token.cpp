#include "lib/policy/time_token.hpp"

#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;

void to_json(json::Json& out, const TimeToken& token) {
  out = json::Json::object();
  json::write(out, "schema", token.schema);
  json::write(out, "serverTime", token.serverTime);
  json::write(out, "nonce", token.nonce);
}

void from_json(const json::Json& in, TimeToken& token) {
  json::requireObject(in, "time token");
  token.schema = json::read<std::string>(in, "schema");
  token.serverTime = json::read<platform::Date>(in, "serverTime");
  token.nonce = json::read<std::string>(in, "nonce");
}

}  // namespace MacPolicy
