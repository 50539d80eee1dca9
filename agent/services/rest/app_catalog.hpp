#pragma once

// The apps a person may pick for schedules, limits, Sleep mode and new apps, made from the
// application bundles found on the machine: one entry per app, the best copy of each, without
// background programs, the parts of the system that never rest or the product's own apps,
// sorted by name as the file manager sorts. Pure: the caller gathers the bundles.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/formatters.hpp"

namespace MarvaneRest {

struct AppBundleInfo {
  std::string bundleID;
  std::string name;
  std::string path;
  std::optional<std::string> teamID;
  std::optional<std::string> category;
  bool backgroundOnly = false;
  bool opensWebLinks = false;
  bool operator==(const AppBundleInfo&) const = default;
};

struct PickableApp {
  std::string bundleID;
  std::string name;
  std::string path;
  std::optional<std::string> teamID = std::nullopt;
  std::optional<std::string> category = std::nullopt;
  bool isBrowser = false;
  bool isApple = false;

  // isApple worked out from the "com.apple." prefix when not given.
  static PickableApp make(std::string bundleID, std::string name, std::string path,
                          std::optional<std::string> teamID, std::optional<std::string> category,
                          bool isBrowser, std::optional<bool> isApple = std::nullopt);
  const std::string& id() const { return bundleID; }
  bool operator==(const PickableApp&) const = default;
};

namespace AppCatalog {

inline constexpr std::array<std::string_view, 3> folders = {"/Applications", "/System/Applications",
                                                            "~/Applications"};

// One entry per identifier (letter case ignored), sorted by name in the locale's standard
// order (case ignored, numbers by value).
std::vector<PickableApp> pickable(const std::vector<AppBundleInfo>& bundles,
                                  const platform::text::Formatters& formats,
                                  std::string_view locale);

// Where a copy lies, the lower the better: 0 the system-wide Applications folder, 1 the
// system's own, 2 a user's own, 3 anywhere else.
int locationRank(std::string_view path);

}  // namespace AppCatalog

}  // namespace MarvaneRest

template <>
struct std::hash<MarvaneRest::PickableApp> {
  std::size_t operator()(const MarvaneRest::PickableApp& app) const noexcept;
};
