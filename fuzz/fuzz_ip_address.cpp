// Feeds arbitrary bytes to the address readers of the content filter: IP address text, raw
// address bytes and the address-map keys. None may crash, and what reads must write back to
// text that reads as the same address.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "netext/rules/host_map.hpp"
#include "netext/rules/safe_resolver.hpp"
#include "netext/wire/ip_address.hpp"

namespace {

using netext::rules::HostMap;
using netext::rules::SafeResolvers;
using netext::wire::IPAddress;

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto address = IPAddress::parse(text)) {
    require(IPAddress::parse(address->description()) == address);
    require(IPAddress::parse(address->hexGroups()) == address);
    require(IPAddress::parse("[" + address->hexGroups() + "]") == address);
    (void)address->isPublic();
    const auto bytes = SafeResolvers::addressBytes(text);
    require(bytes.has_value() == !text.starts_with('['));
    if (bytes) require(IPAddress::raw(*bytes) == address);
  } else {
    require(!SafeResolvers::addressBytes(text));
  }

  const std::span<const std::uint8_t> bytes(data, size);
  const auto raw = IPAddress::raw(bytes);
  require(raw.has_value() == (size == 4 || size == 16));
  const auto key = HostMap::key(bytes);
  require(key.has_value() == raw.has_value());
  if (raw) {
    require(IPAddress::parse(*key) == raw);
    require(raw->isIPv4() == (size == 4 || IPAddress::raw(bytes.last(4)) == raw));
  }
  return 0;
}
