// Feeds arbitrary bytes to the property-list reader (XML and binary). What
// reads must write in both formats or be refused with PlistError, and the
// binary form must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/plist/property_list.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform;
  const auto value = plist::parse(ByteView(data, size));
  if (!value) return 0;
  try {
    (void)plist::write(*value, plist::Format::xml);
    const Bytes binary = plist::write(*value, plist::Format::binary);
    if (!plist::parse(binary)) std::abort();
  } catch (const plist::PlistError&) {
  }
  return 0;
}
