// Feeds arbitrary bytes to the reader of "warned.json", the agent's record of the day's limit
// heads-ups in a folder its user can write. It must never crash; a record that reads writes a
// form that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "agent/services/rest/warned_record.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using MarvaneRest::WarnedRecord;
  const auto record = WarnedRecord::read(platform::ByteView(data, size));
  if (!record) return 0;
  const auto written = record->encoded();
  if (written.empty()) return 0;  // text that is not UTF-8 has no JSON form
  const auto again = WarnedRecord::read(written);
  if (!again || *again != *record) std::abort();
  return 0;
}
