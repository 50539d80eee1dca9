#pragma once

// The words the celebration page shows, in the in-app language: a table from each English
// text the page may show to the text to show instead, and the seven weekday names of its week
// strip, Monday first.
//
//   auto words = EmberSceneLabels::labels(412, language, formatters);
//   words["Day 412"];       // "Tag 412" in German
//   EmberSceneLabels::weekdays("de", formatters);   // {"Mo", "Di", ...}

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/app_language.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneEmber::EmberSceneLabels {

std::map<std::string, std::string> labels(std::optional<long long> day,
                                          const MarvaneCore::AppLanguage& language,
                                          const platform::text::Formatters& formatters);

std::vector<std::string> weekdays(std::string_view languageTag,
                                  const platform::text::Formatters& formatters);

}  // namespace MarvaneEmber::EmberSceneLabels
