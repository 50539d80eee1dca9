// Feeds arbitrary bytes to the readers of the files the network extension
// recovers its policy from: the lock copy, the salvage of a damaged document
// and the choice among the three files must never crash, never fail, and
// keep their promises about the source they report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "lib/policy/lock_copy.hpp"
#include "lib/policy/policy_recovery.hpp"
#include "platform/json/json.hpp"

namespace {

using MacPolicy::LockCopy;
using MacPolicy::PolicyRecovery::Source;

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform;
  namespace Recovery = MacPolicy::PolicyRecovery;
  const ByteView bytes(data, size);
  const std::optional<Bytes> owned = Bytes(bytes.begin(), bytes.end());
  const std::optional<Bytes> none;

  const auto copy = json::decode<LockCopy>(bytes);
  if (copy) {
    // What reads writes again, and what it writes reads.
    const Bytes again = json::encode(*copy);
    if (!again.empty()) require(json::decode<LockCopy>(again).has_value());
  }
  (void)Recovery::salvageLockCopy(bytes);

  // As the document: never the last-good copy, never fresh.
  const auto asPolicy = Recovery::load(owned, none, none);
  require(asPolicy.source == Source::policy || asPolicy.source == Source::lock ||
          asPolicy.source == Source::unknown);
  require(asPolicy.unreadable == (asPolicy.source != Source::policy));
  require(asPolicy.lockUnknown() == (asPolicy.source == Source::unknown));

  // As the lock copy alone: a lock when it reads, else the plain default.
  const auto asLock = Recovery::load(none, none, owned);
  require(asLock.source == (copy ? Source::lock : Source::fresh));
  if (copy) require(asLock.policy.version == copy->version && asLock.policy.blocker.adult);

  // As the last-good copy beside a damaged document and a lock copy.
  const auto asLastGood = Recovery::load(Bytes{'{'}, owned, owned);
  require(asLastGood.unreadable);
  require(asLastGood.source != Source::policy && asLastGood.source != Source::fresh);
  return 0;
}
