#include "netext/rules/allow_entry.hpp"

#include <algorithm>

#include "platform/text/unicode.hpp"

namespace netext::rules {
namespace {

// Length in user-perceived characters. Plain ASCII needs no Unicode library, except that
// "\r\n" is a single character.
std::size_t characterLength(std::string_view label) {
  const bool simple =
      std::all_of(label.begin(), label.end(), [](char c) { return (c & 0x80) == 0 && c != '\r'; });
  return simple ? label.size() : platform::text::characterCount(label);
}

}  // namespace

bool AllowEntry::isAcceptable(std::string_view entry) {
  std::array<std::string_view, 3> labels{};  // the first three non-empty labels are enough
  std::size_t count = 0;
  std::size_t start = 0;
  while (start <= entry.size() && count < labels.size()) {
    const auto dot = std::min(entry.find('.', start), entry.size());
    if (dot > start) labels[count++] = entry.substr(start, dot - start);
    start = dot + 1;
  }
  if (count < 2) return false;
  if (count == 2 && characterLength(labels[1]) == 2 &&
      std::find(registryLabels.begin(), registryLabels.end(), labels[0]) != registryLabels.end()) {
    return false;
  }
  return true;
}

}  // namespace netext::rules
