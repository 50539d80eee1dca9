// The host's handling of the bytes a browser sends: unframing, the session and the files it
// stores, with the input cut into reads of sizes the fuzzer chooses. The first byte sets the
// read size; the rest is standard input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "nmh/host.hpp"
#include "nmh/testing/memory_output.hpp"
#include "nmh/tests/host_fixture.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/notify/testing/fake_notifier.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One folder for the whole run, emptied before each input so that stored files do not pile up.
  static const nmh::testing::ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.path();
  if (size == 0) return 0;
  for (const char* name : {"beats", "requests", "usage"}) {
    std::error_code ignored;
    std::filesystem::remove_all(folder / name, ignored);
  }
  std::filesystem::create_directories(folder / "beats");
  const std::size_t readSize = 1 + data[0] % 64;
  const nmh::HostFiles files{.policy = folder / "policy.json",
                             .doors = folder / "doors.json",
                             .sitesToday = folder / "sites-today.json",
                             .beats = folder / "beats",
                             .requests = folder / "requests",
                             .usage = folder / "usage"};
  nmh::testing::MemoryOutput output;
  platform::notify::FakeNotifier notifier;
  platform::ManualClock clock;
  nmh::Host host({}, {},
                 {.files = files,
                  .output = output,
                  .notifier = notifier,
                  .clock = clock,
                  .calendar = platform::Calendar::utc()});
  for (std::size_t at = 1; at < size && !host.ended(); at += readSize) {
    const std::size_t length = std::min(readSize, size - at);
    host.received(platform::ByteView(data + at, length));
    host.pushPolicy();
  }
  host.inputEnded();
  return 0;
}
