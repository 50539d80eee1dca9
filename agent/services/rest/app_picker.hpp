#pragma once

// The model behind a screen on which the user picks apps for schedules, for Sleep mode or to be
// let in while new apps stay closed: the candidates filtered for the use and a search text, and
// split into those the policy already lists and the others.

#include <string_view>
#include <vector>

#include "agent/services/rest/app_catalog.hpp"
#include "lib/policy/policy_document.hpp"

namespace MarvaneRest {

struct AppPicker {
  enum class Use { schedules, sleep, newApps };

  struct Row {
    PickableApp app;
    bool chosen = false;
    std::optional<MacPolicy::PolicyDocument::AppRule> rule = std::nullopt;
    bool operator==(const Row&) const = default;
  };

  struct Sections {
    std::vector<Row> chosen;
    std::vector<Row> rest;
    bool operator==(const Sections&) const = default;
  };

  Use use = Use::schedules;
  std::vector<PickableApp> apps;
  MacPolicy::PolicyDocument policy;

  Sections sections(std::string_view search) const;
  bool isChosen(const PickableApp& app) const;
  // The first rule whose identifier equals the app's, letter case ignored.
  std::optional<MacPolicy::PolicyDocument::AppRule> rule(const PickableApp& app) const;
};

// The text in lower case with its accents and other combining marks taken off, for searches
// that ignore both.
std::string foldedForSearch(std::string_view text);

}  // namespace MarvaneRest
