// Feeds an arbitrary byte stream to the DNS-over-TCP framing: cutting frames must never crash
// or lose bytes, and every frame cut out frames again to exactly the bytes it came from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "netext/wire/dns_framing.hpp"

namespace {

using netext::wire::DNSFraming;

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Bytes buffer(data, data + size);
  platform::Bytes rebuilt;
  while (const auto message = DNSFraming::take(buffer)) {
    const auto framed = DNSFraming::frame(*message);
    check(framed.has_value());
    rebuilt.insert(rebuilt.end(), framed->begin(), framed->end());
  }
  // What is left is an incomplete frame, untouched.
  check(!DNSFraming::firstFrame(buffer));
  rebuilt.insert(rebuilt.end(), buffer.begin(), buffer.end());
  check(rebuilt == platform::Bytes(data, data + size));
  return 0;
}
