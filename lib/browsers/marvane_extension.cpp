#include "lib/browsers/marvane_extension.hpp"

namespace MacBrowsers {

std::vector<std::string> MarvaneExtension::chromiumIDs(Development development) const {
  std::vector<std::string> ids{chromeID};
  if (edgeID) ids.push_back(*edgeID);
  if (development == Development::included) ids.push_back(developmentID);
  return ids;
}

std::set<std::string> MarvaneExtension::knownIDs() const {
  const auto chromium = chromiumIDs(Development::included);
  std::set<std::string> ids(chromium.begin(), chromium.end());
  ids.insert(firefoxID);
  return ids;
}

}  // namespace MacBrowsers
