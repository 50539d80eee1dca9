// Feeds arbitrary bytes from a browser extension through the native host's
// reading path: the bytes are unframed as a stream, each message goes to a
// host session (with a policy, doors and budgets, so every push is built)
// and is decoded on its own. What decodes as an extension message or a beat
// must encode to bytes that decode back to the same value. The whole input
// is also read as one message, so unframed text reaches the decoders too.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "lib/browsers/host_session.hpp"
#include "lib/browsers/incoming_message.hpp"
#include "lib/browsers/native_beat.hpp"
#include "lib/browsers/native_framing.hpp"
#include "lib/browsers/native_message.hpp"

namespace {

using namespace MacBrowsers;
using MacPolicy::PolicyDocument;

template <class Value>
std::optional<Value> roundTrip(const Value& value) {
  const auto bytes = platform::json::encode(value);
  if (bytes.empty()) return value;  // text that is not UTF-8 has no JSON form
  return Value::decode(bytes);
}

// Dates with a fraction of a millisecond may move by a unit in the last
// place on their way through milliseconds; nothing else may change.
bool near(const platform::Date& a, const platform::Date& b) {
  const double scale =
      std::max({1.0, std::fabs(a.secondsSince1970()), std::fabs(b.secondsSince1970())});
  return std::fabs(a.since(b)) <= scale * 1e-12;
}

bool near(const std::optional<platform::Date>& a, const std::optional<platform::Date>& b) {
  return a.has_value() == b.has_value() && (!a || near(*a, *b));
}

void checkMessage(platform::ByteView message) {
  if (const auto incoming = NativeMessage::Incoming::decode(message)) {
    if (roundTrip(*incoming) != incoming) std::abort();
  }
  if (const auto beat = NativeMessage::Beat::decode(message)) {
    auto again = roundTrip(*beat);
    if (!again || !near(again->at, beat->at) || !near(again->closedAt, beat->closedAt) ||
        !near(again->lastBlockedAt, beat->lastBlockedAt)) {
      std::abort();
    }
    again->at = beat->at;
    again->closedAt = beat->closedAt;
    again->lastBlockedAt = beat->lastBlockedAt;
    if (*again != *beat) std::abort();
  }
}

struct World {
  World() {
    policy.version = 2;
    policy.locks.uninstallUntil = platform::Date(1800000000);
    policy.sites = {
        PolicyDocument::SiteRule("example.com", PolicyDocument::AppRule::Kind::limit, 30)};
    doors.browsers["chrome"] = {false, std::nullopt, platform::Date(1)};
    today = SitesToday{"2025-03-07", {{"example.com", 10, 1800, std::nullopt, std::nullopt}}};
  }
  PolicyDocument policy;
  DoorFile doors;
  SitesToday today;
  platform::Calendar calendar = platform::Calendar::utc();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const World world;
  const platform::ByteView input(data, size);
  checkMessage(input);

  HostSession session(HostCaller{});
  platform::Bytes buffer(input.begin(), input.end());
  std::vector<platform::Bytes> messages;
  try {
    messages = NativeFraming::unframe(buffer);
  } catch (const NativeFraming::FramingError& error) {
    if (error.length() <= NativeFraming::maxMessage || buffer.size() < 4) std::abort();
  }
  platform::Date now(1741338000);
  for (const auto& message : messages) {
    if (static_cast<std::int64_t>(message.size()) > NativeFraming::maxMessage) std::abort();
    checkMessage(message);
    const auto step = session.handle(
        message, now, {.policy = &world.policy, .doors = &world.doors, .today = &world.today},
        world.calendar);
    if (step.usage && (step.usage->seconds < 1 || step.usage->seconds > SiteUsage::maxSeconds)) {
      std::abort();
    }
    now = now.adding(1);
  }
  (void)session.closed(now);
  return 0;
}
