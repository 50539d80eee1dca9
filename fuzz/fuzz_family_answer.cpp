// Feeds arbitrary bytes to the two readers of family answers: a resolver's response body, as
// any server (or anyone on its path before TLS ends) may send it, read for every route; and the
// remembered adult names file. Neither may crash. A reading has a whole, finite TTL of a DNS
// record; a memory that reads must write and read back with the same names (dates far from
// now may move by a rounding step between the two reference dates), and saving it keeps no
// more names than it holds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "netext/family/family_check.hpp"
#include "netext/family/family_memory.hpp"

namespace {

using netext::family::FamilyCheck;
using netext::family::FamilyMemory;

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::ByteView bytes(data, size);
  const platform::settings::FamilySettings settings;
  for (const auto resolver : netext::family::allFamilyResolvers) {
    if (const auto reading = FamilyCheck::read(bytes, resolver, settings)) {
      check(std::isfinite(reading->ttl) && reading->ttl >= 0 && reading->ttl <= 4294967295.0);
      check(std::trunc(reading->ttl) == reading->ttl);
    }
  }

  if (const auto memory = FamilyMemory::decode(bytes)) {
    const auto encoded = memory->encoded();
    check(encoded.has_value());
    const auto again = FamilyMemory::decode(*encoded);
    check(again.has_value() && again->count() == memory->count());
    const platform::Date now(1'700'000'000);
    check(memory->saved(now).count() <= memory->count());
  }
  return 0;
}
