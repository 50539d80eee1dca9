/*
 * Translates the celebration page's texts by building a table keyed by the exact English wording,
 * and gives the weekday names for its week strip. A key that differs from the page's text by one
 * character would not be found, so the keys are assembled here with the same spacing and
 * separators. Without a day, the table holds just the entries that do not depend on one.
 */
#include "agent/screens/ember/scene_labels.hpp"

#include <array>

#include "agent/core/ember_stage.hpp"
#include "agent/core/string_table.hpp"
#include "agent/screens/ember/ember_words.hpp"

namespace MarvaneEmber::EmberSceneLabels {
namespace {

// The first day of each stage from the second on.
constexpr std::array<long long, 9> kFirstDays = {0, 1, 7, 14, 30, 60, 90, 180, 365};

// Used for English and also as the fallback when the formatter does not give seven names.
const std::vector<std::string> kEnglishWeek = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};

using namespace EmberWords::Scene;

std::string localizedFormat(const MarvaneCore::AppLanguage& language,
                            const MarvaneCore::Phrase& phrase,
                            const std::vector<std::string>& arguments) {
  return MarvaneCore::formatLocalized(language.localized(phrase.key), arguments);
}

// The language of a tag: "en" for "en-GB" and "en_GB".
std::string languageOf(std::string_view tag) {
  const auto cut = tag.find_first_of("-_");
  // With no separator the cut is npos, and substr then takes the whole tag.
  return std::string(tag.substr(0, cut));
}

// Characters of a UTF-8 text (a character is a lead byte and its continuation bytes).
std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::map<std::string, std::string> labels(std::optional<long long> day,
                                          const MarvaneCore::AppLanguage& language,
                                          const platform::text::Formatters& formatters) {
  std::map<std::string, std::string> out;
  for (std::size_t p = 0; p < kStageNames.size(); ++p) {
    out[std::string(kStageNames[p].key)] = language.localized(kStageNames[p].key);
    // The first stage has a name but no chapter line. For p = 3 the key below is "Chapter 4 · Day
    // 14"; the stage names and first days share this index and must keep the same order.
    if (p == 0) continue;
    const std::string chapter = std::to_string(p + 1), first = std::to_string(kFirstDays[p]);
    out["Chapter " + chapter + " · Day " + first] =
        localizedFormat(language, kChapterDay, {chapter, first});
  }
  out[std::string(kDayStreak.key)] = language.localized(kDayStreak.key);
  out[std::string(kRekindled.key)] = language.localized(kRekindled.key);
  if (!day) return out;
  const std::string shown = std::to_string(*day);
  // The key is written the English way, whatever language is shown.
  out["Day " + formatters.number(static_cast<double>(*day), "en_US")] =
      localizedFormat(language, kDay, {shown});
  out["Day 1 · a spark again"] = localizedFormat(language, kSparkAgain, {shown});
  const long long years = *day / 365;
  // Day 800 gives years = 2 and so "Year 1" and "Year 2"; day 400 gives "Year 1" alone, and a day
  // below 365 gives neither.
  for (long long n : {years - 1, years})
    if (n > 0)
      out["Year " + std::to_string(n)] = localizedFormat(language, kYear, {std::to_string(n)});
  return out;
}

std::vector<std::string> weekdays(std::string_view languageTag,
                                  const platform::text::Formatters& formatters) {
  const std::string language = languageOf(languageTag);
  // A tag that begins with a separator has an empty language part and is compared whole.
  if ((language.empty() ? std::string(languageTag) : language) == "en") return kEnglishWeek;
  std::vector<std::string> names = formatters.weekdayAbbreviations(languageTag);
  // Dots go before the lengths are counted, so that "Mon." passes as three characters.
  for (auto& name : names) std::erase(name, '.');
  // One name that is too long switches the whole week to letters, so the strip does not mix two
  // styles.
  for (const auto& name : names)
    if (characters(name) > 3) {
      names = formatters.weekdayLetters(languageTag);
      break;
    }
  // This also keeps begin() + 1 and front() below valid when the list is empty.
  if (names.size() != 7) return kEnglishWeek;
  // Monday first.
  std::vector<std::string> week(names.begin() + 1, names.end());
  week.push_back(names.front());
  return week;
}

}  // namespace MarvaneEmber::EmberSceneLabels
