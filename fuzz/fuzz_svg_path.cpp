// Feeds arbitrary bytes to the kit's path-data reader, which reads the art of every icon and
// may be handed outside text: none may crash, and every point of every element is finite
// (overflowing numbers are dropped, a segment whose point would overflow is dropped, and arcs
// never compute with infinity).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "agent/kit/design/art/svg_path.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ui::Path path = MarvaneDesign::MVSVGPath::parse(text);
  for (const auto& e : path.elements())
    for (const ui::Point& p : e.p) require(std::isfinite(p.x) && std::isfinite(p.y));
  require(path == MarvaneDesign::MVSVGPath::parse(text));
  return 0;
}
