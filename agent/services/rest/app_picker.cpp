/*
 * Sorts candidate apps into chosen and other rows for a picker screen. Each app is filtered by the
 * screen's use and the search text, and then its row gets its state from the policy. Nothing here
 * changes the policy: the model works from the copy it holds, so a changed one must be set before
 * the sections are asked for again.
 */
#include "agent/services/rest/app_picker.hpp"

#include <algorithm>

#include "platform/text/unicode.hpp"

namespace MarvaneRest {

namespace {

bool listed(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

std::string foldedForSearch(std::string_view text) {
  const auto decomposed = platform::text::toNFD(platform::text::lowercased(text));
  std::string folded;
  folded.reserve(decomposed.size());
  // The combining diacritical marks, U+0300 to U+036F, are the two-byte sequences CC 80 to
  // CD AF in UTF-8.
  for (std::size_t i = 0; i < decomposed.size(); ++i) {
    // É, for example, has become e and CC 81 by now, and only the e is kept. A CD followed by a
    // byte above AF begins an ordinary letter and stays.
    const auto byte = static_cast<unsigned char>(decomposed[i]);
    const auto next = i + 1 < decomposed.size() ? static_cast<unsigned char>(decomposed[i + 1]) : 0;
    if (byte == 0xCC || (byte == 0xCD && next <= 0xAF)) {
      ++i;
      continue;
    }
    folded += decomposed[i];
  }
  return folded;
}

std::optional<MacPolicy::PolicyDocument::AppRule> AppPicker::rule(const PickableApp& app) const {
  const auto id = platform::text::lowercased(app.bundleID);
  for (const auto& candidate : policy.apps)
    if (platform::text::lowercased(candidate.bundleID) == id) return candidate;
  return std::nullopt;
}

bool AppPicker::isChosen(const PickableApp& app) const {
  switch (use) {
    case Use::schedules:
      return rule(app).has_value();
    case Use::sleep:
      return listed(policy.sleep.allowApps, app.bundleID);
    case Use::newApps:
      return listed(policy.knownApps, app.bundleID);
  }
  return false;
}

AppPicker::Sections AppPicker::sections(std::string_view search) const {
  const auto text = platform::text::trimmed(search);
  const auto foldedText = foldedForSearch(text);
  const auto lowerText = platform::text::lowercased(text);
  Sections out;
  for (const auto& app : apps) {
    // Apps already let in stay listed even when new apps are not held back. Others are offered
    // only while they are, and then not Apple's.
    if (use == Use::newApps && !listed(policy.knownApps, app.bundleID) &&
        !(policy.workarounds.newApps && !app.isApple))
      continue;
    // Names match without regard to accents, identifiers only without regard to case; either match
    // is enough.
    if (!text.empty() && foldedForSearch(app.name).find(foldedText) == std::string::npos &&
        platform::text::lowercased(app.bundleID).find(lowerText) == std::string::npos)
      continue;
    // The rule is looked up whatever the use, and both lists keep the order of apps.
    Row row{app, isChosen(app), rule(app)};
    (row.chosen ? out.chosen : out.rest).push_back(std::move(row));
  }
  return out;
}

}  // namespace MarvaneRest
