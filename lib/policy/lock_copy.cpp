#include "lib/policy/lock_copy.hpp"

#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;

void to_json(json::Json& out, const LockCopy& copy) {
  out = json::Json::object();
  json::write(out, "version", copy.version);
  json::write(out, "locks", copy.locks);
  json::write(out, "key", copy.key);
}

void from_json(const json::Json& in, LockCopy& copy) {
  json::requireObject(in, "lock copy");
  LockCopy read;
  read.version = json::read<std::int64_t>(in, "version");
  read.locks = json::read<PolicyDocument::Locks>(in, "locks");
  read.key = json::read<PolicyDocument::Key>(in, "key");
  copy = std::move(read);
}

}  // namespace MacPolicy
