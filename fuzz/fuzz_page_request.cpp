// Feeds arbitrary bytes to the page-request reader: it must never crash, and every request it
// accepts must come out the same after a write and a read of its own form (the round trip the
// agent and the main application make through the shared folder), its date to within a
// rounding step.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "agent/core/page_request.hpp"
#include "agent/services/guides/navigation/menu_model.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto request = MarvaneCore::PageRequest::fromJSON(platform::ByteView(data, size));
  if (!request) return 0;
  require(size <= MarvaneCore::PageRequest::kMaxFileSize);
  const auto bytes = request->jsonData();
  require(bytes.has_value());
  const auto again = MarvaneCore::PageRequest::fromJSON(*bytes);
  require(again.has_value());
  // Dates travel as milliseconds in a double: the round trip may move them by a rounding step.
  require(std::fabs(again->at.since(request->at)) < 1e-6);
  auto same = *again;
  same.at = request->at;
  require(same == *request);
  (void)MarvaneGuides::commandOf(*request);
  (void)request->isFresh(request->at);
  return 0;
}
