// Feeds arbitrary bytes to the readers of the JSON the application shares
// with its widgets and live surfaces (surface marks, live surface state and
// attributes, the lock-code state): none may crash, and what reads must
// write and read back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "agent/core/live_surfaces.hpp"
#include "agent/core/widget_facts.hpp"
#include "platform/json/json.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

template <class T>
void roundTrip(platform::ByteView bytes) {
  const auto value = platform::json::decode<T>(bytes);
  if (!value) return;
  const platform::Bytes again = platform::json::encode(*value);
  if (again.empty()) return;
  const auto reread = platform::json::decode<T>(again);
  require(reread.has_value());
  require(platform::json::encode(*reread) == again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace MarvaneCore;
  const platform::ByteView bytes(data, size);
  roundTrip<SurfaceMarks>(bytes);
  roundTrip<LiveSurfaceState>(bytes);
  roundTrip<MarvaneActivityAttributes>(bytes);
  roundTrip<KeyLiveState>(bytes);
  return 0;
}
