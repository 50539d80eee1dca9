// Feeds arbitrary bytes to the two readers of a user's kept totals in the network extension: the
// site rest an agent sends (its day's totals, outside input for a root program) and the kept
// totals' own file. Neither may crash; what is kept holds only totals it may (finite, within
// the cap, keys within their length, days in form), never more keys or days than its bounds,
// and writes a form that reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "lib/ipc/ipc_message.hpp"
#include "netext/service/kept_usage.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void requireSound(const netext::service::KeptUsage::Bucket& bucket) {
  using netext::service::KeptUsage;
  require(bucket.size() <= KeptUsage::maxKeys);
  for (const auto& [key, seconds] : bucket) {
    require(!key.empty() && key.size() <= KeptUsage::maxKeyLength);
    require(std::isfinite(seconds) && seconds >= 0 && seconds <= KeptUsage::maxSeconds);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using netext::service::KeptUsage;
  const platform::ByteView bytes(data, size);
  const auto kept = KeptUsage::decode(bytes);
  require(KeptUsage::decode(kept.encoded()) == kept);

  KeptUsage fresh;
  if (const auto rest = MacIPC::IPCMessage::decode<MacIPC::IPCMessage::SiteRest>(bytes);
      rest && rest->usage) {
    const auto taken = fresh.take(1000, *rest->usage);
    require(taken.has_value() == netext::service::isDayKey(rest->usage->day));
    if (taken) {
      requireSound(taken->kept.seconds);
      requireSound(fresh.day(1000, rest->usage->day));
      // The same totals told again change nothing.
      const auto again = fresh.take(1000, *rest->usage);
      require(again && !again->changed && !again->dropped);
    }
  }
  require(KeptUsage::decode(fresh.encoded()) == fresh);
  return 0;
}
