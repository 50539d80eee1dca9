// Feeds arbitrary bytes to the inline markdown reader that callers' sentences go through
// (emphasis texts, fact tags): none may crash, every run holds text, and the runs never hold
// more characters than the text did, since marks are only ever taken away.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "agent/kit/design/controls/inline_markdown.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t shown = 0;
  for (const auto& run : MarvaneDesign::inlineMarkdown(text)) {
    require(!run.text.empty());
    shown += run.text.size();
  }
  require(shown <= size);
  return 0;
}
