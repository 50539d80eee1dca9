// Feeds arbitrary bytes to the reader of "usage.json", the agent's ledger of the day's use in a
// folder its user can write. It must never crash; a ledger that reads holds only entries it
// may (finite, within the stored cap), writes a form that reads back to the same ledger, and
// answers its questions about a day without overflow.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "agent/services/rest/usage_ledger.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using MarvaneRest::UsageLedger;
  const auto ledger = UsageLedger::read(platform::ByteView(data, size));
  for (const auto& [day, bucket] : ledger.days()) {
    for (const auto& [key, seconds] : bucket) {
      require(std::isfinite(seconds) && seconds >= 0 && seconds <= UsageLedger::maxStoredSeconds);
      require(MarvaneRest::wholeSeconds(seconds).has_value());
      require(ledger.recorded(key, day) == seconds);
    }
  }
  const auto written = ledger.encoded();
  require(UsageLedger::read(written) == ledger);
  return 0;
}
