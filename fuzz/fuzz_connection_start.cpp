// Feeds arbitrary connection starts to the reader that dispatches them: the first byte picks
// the port (53, 80 or 443), the rest are the bytes. Reading must never crash or read past the
// bytes, and once a prefix of the bytes decides (anything but "needs more"), the whole decides
// the same: the provider calls it again with more bytes each time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "netext/wire/connection_start.hpp"

namespace {

using netext::wire::ConnectionStart;

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static constexpr long ports[] = {53, 80, 443};
  const long port = ports[data[0] % 3];
  const platform::ByteView bytes(data + 2, size - 2);
  const auto result = ConnectionStart::read(bytes, port);
  check(result == ConnectionStart::read(bytes, port));
  const auto prefix = ConnectionStart::read(bytes.first(data[1] % (bytes.size() + 1)), port);
  if (std::holds_alternative<ConnectionStart::Reading>(prefix)) check(prefix == result);
  return 0;
}
