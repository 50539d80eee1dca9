// Feeds arbitrary bytes to the TLS ClientHello reader, as any app may send them at the start
// of a connection: reading must never crash or read past the bytes, a server name it reports
// is a canonical host name, and a hello that was read stays read whatever bytes follow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "netext/wire/client_hello.hpp"
#include "netext/wire/host_name.hpp"

namespace {

using netext::wire::ClientHello;

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::ByteView bytes(data, size);
  const auto result = ClientHello::parse(bytes);
  if (const auto* hello = std::get_if<ClientHello>(&result)) {
    if (hello->serverName) check(netext::wire::HostName::isNormalised(*hello->serverName));
  }
  // Whatever a prefix decides (anything but needsMore), the whole decides the same.
  if (size > 1) {
    const auto prefix = ClientHello::parse(bytes.first(data[0] % size));
    const auto* issue = std::get_if<ClientHello::ParseIssue>(&prefix);
    if (!issue || *issue != ClientHello::ParseIssue::needsMore) check(prefix == result);
  }
  return 0;
}
