// Feeds arbitrary bytes to the JSON coder: parsing, strict reads of every
// value type and re-encoding must never crash, and what decodes must encode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/json/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace platform;
  const ByteView bytes(data, size);
  (void)json::decode<std::int64_t>(bytes);
  (void)json::decode<bool>(bytes);
  (void)json::decode<Date>(bytes);
  (void)json::decode<Bytes>(bytes);
  (void)json::decode<std::vector<std::string>>(bytes);
  (void)json::decode<std::map<std::string, std::int64_t>>(bytes);
  if (auto value = json::decode<json::Json>(bytes)) {
    const Bytes again = json::encode(*value);
    if (again.empty()) std::abort();
    // Encoding is stable: what it wrote reads back to the same text.
    if (json::encode(json::decode<json::Json>(again).value()) != again) std::abort();
  }
  return 0;
}
