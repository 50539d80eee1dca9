// Feeds arbitrary bytes to the daily log's reader: it must never crash, and
// a log that reads must write again in the stored form and read back. (Its
// dates are kept from 1970 in memory and written from 2001, so the last
// bits of a fraction of a second may move; the test asks for no byte
// equality.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "agent/core/daily_log.hpp"
#include "agent/core/daily_log_store.hpp"
#include "platform/json/json.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace MarvaneCore;
  const platform::ByteView bytes(data, size);
  const auto log = platform::json::decode<DailyLog>(bytes);
  if (!log) return 0;
  (void)log->urgesBeaten();
  for (const auto& [key, entry] : log->days) (void)log->goldenDays(entry.streakStartMs);
  const platform::Bytes again = DailyLogStore::encode(*log);
  // Dates that are not finite have no JSON form; everything else round-trips.
  if (again.empty()) return 0;
  const auto reread = platform::json::decode<DailyLog>(again);
  require(reread.has_value());
  require(reread->days.size() == log->days.size());
  require(!DailyLogStore::encode(*reread).empty());
  return 0;
}
