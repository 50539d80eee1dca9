// Feeds arbitrary bytes to the challenge art's path reader: none may crash or hang (a number
// after a close, flags of any character, tabs and exponents all end or move the parse), every
// point of every element is finite, and a second read gives the same path.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "agent/kit/design/art/svg_path_parser.hpp"

namespace {

void requireOfPathParser(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ui::Path path = MarvaneDesign::svgPathParser(text);
  for (const auto& e : path.elements())
    for (const ui::Point& p : e.p) requireOfPathParser(std::isfinite(p.x) && std::isfinite(p.y));
  requireOfPathParser(path == MarvaneDesign::svgPathParser(text));
  return 0;
}
