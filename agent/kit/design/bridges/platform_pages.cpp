/*
 * Builds the share list from a copy of the addresses, appending even empty text.
 */
#include "agent/kit/design/bridges/platform_pages.hpp"

namespace MarvaneDesign {

std::vector<std::string> shareItems(const std::string& text, const std::vector<std::string>& urls) {
  std::vector<std::string> items(urls);
  items.push_back(text);
  return items;
}

}  // namespace MarvaneDesign
