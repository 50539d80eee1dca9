// Feeds arbitrary bytes to the readers of the records the agent, the native hosts and the
// extension leave for each other in the shared folder, which its user can write: a site-usage
// record, "sites-today.json", "doors.json", a host's request file and its adopted note, and
// "cover-pass.json". The first byte picks the reader, the rest is the file. None may crash; a
// record that reads must write a form that reads back to a record writing the same bytes (the
// first write may round a date to its stored form, the second moves nothing).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "lib/browsers/cover_pass.hpp"
#include "lib/browsers/door_file.hpp"
#include "lib/browsers/host_request.hpp"
#include "lib/browsers/site_usage.hpp"
#include "lib/browsers/sites_today.hpp"
#include "platform/json/json.hpp"

namespace {

using namespace MacBrowsers;

template <class Record>
void checkRecord(platform::ByteView bytes) {
  const auto record = platform::json::decode<Record>(bytes);
  if (!record) return;
  const auto written = platform::json::encode(*record);
  if (written.empty()) return;  // text that is not UTF-8 has no JSON form
  const auto again = platform::json::decode<Record>(written);
  if (!again || platform::json::encode(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const platform::ByteView file(data + 1, size - 1);
  switch (data[0] % 6) {
    case 0:
      checkRecord<SiteUsage>(file);
      break;
    case 1:
      checkRecord<SitesToday>(file);
      break;
    case 2:
      checkRecord<DoorFile>(file);
      break;
    case 3:
      checkRecord<HostRequest>(file);
      break;
    case 4:
      checkRecord<AdoptedNote>(file);
      break;
    default:
      checkRecord<CoverPass>(file);
      break;
  }
  return 0;
}
