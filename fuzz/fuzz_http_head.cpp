// Feeds arbitrary bytes to the HTTP request head reader, as any app may send them: reading
// must never crash or look past the head's limit, a host it reports is a canonical host name
// and no IP address, and what a prefix decides the whole decides the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "netext/wire/host_name.hpp"
#include "netext/wire/http_head.hpp"

namespace {

using netext::wire::HTTPRequestHost;

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::ByteView bytes(data, size);
  const auto result = HTTPRequestHost::parse(bytes);
  if (const auto* host = std::get_if<std::optional<std::string>>(&result); host && *host) {
    check(netext::wire::HostName::isNormalised(**host));
    check((*host)->find_first_not_of("0123456789.") != std::string::npos);
  }
  if (size > HTTPRequestHost::maxHead) {
    check(HTTPRequestHost::parse(bytes.first(HTTPRequestHost::maxHead)) == result);
  }
  if (size > 1) {
    const auto prefix = HTTPRequestHost::parse(bytes.first(data[0] % size));
    const auto* issue = std::get_if<HTTPRequestHost::Issue>(&prefix);
    if (!issue || *issue != HTTPRequestHost::Issue::needsMore) check(prefix == result);
  }
  return 0;
}
