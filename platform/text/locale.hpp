#pragma once

// Languages and locales by their BCP 47 tags ("de", "pt-BR", "zh-Hans"):
// matching a person's preferred languages against the ones a program
// offers, and the facts of a language the interface needs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// The offered language that best serves the preferred ones, earlier
// preferences weighing more: "de-AT" is served by "de", "zh-CN" by
// "zh-Hans", "pt-BR" by "pt". Nothing when the preferred list is empty or no
// offered language is close enough to any preference ("zh-Hant" is not
// served by "zh-Hans"). Tags may use "_" or "-"; an unreadable tag is
// passed over.
std::optional<std::string> bestLanguageMatch(const std::vector<std::string>& preferred,
                                             const std::vector<std::string>& offered);

// Whether the language of the tag is written right to left ("ar", "fa",
// "ur", "he"; a script subtag decides where one is given).
bool isRightToLeft(std::string_view tag);

// The language subtag, lower-cased ("pt" of "pt-BR"); empty when none.
std::string languageCode(std::string_view tag);
// The region subtag ("BR" of "pt_BR.UTF-8"); empty when none.
std::string regionCode(std::string_view tag);

// A POSIX locale name ("de_DE.UTF-8@euro", "C") as a language tag ("de-DE");
// empty for "C" and "POSIX".
std::string tagFromPosixLocale(std::string_view name);

}  // namespace platform::text
