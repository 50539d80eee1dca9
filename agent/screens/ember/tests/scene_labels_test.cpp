/*
 * Checks the table of words handed to the scene, in which English phrases are keys and texts in
 * the app's language are values. GermanApp writes a small translation file and opens an
 * AppLanguage on it, and each test passes that language with the formatters to the label
 * functions. Phrases without an entry come back in English. Weekday names need only a language
 * code and the formatters.
 */
#include "agent/screens/ember/scene_labels.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace MarvaneEmber {
namespace {

namespace fs = std::filesystem;

// An app shown in German, with a few of the page's words translated.
struct GermanApp {
  fs::path resources = fs::temp_directory_path() / ("ember-labels-" + std::to_string(::getpid()));
  std::unique_ptr<MarvaneCore::AppLanguage> language;
  platform::text::Formatters formatters;

  GermanApp() {
    fs::create_directories(resources / "de.lproj");
    // Written and closed before the language is made below, which is pointed at this directory.
    // The German chapter entry numbers its arguments, so a translation may change their order.
    std::ofstream(resources / "de.lproj" / "Localizable.json")
        << R"({"Glow":"Glühen","Day %lld":"Tag %lld","Year %lld":"Jahr %lld",)"
           R"("Chapter %lld · Day %lld":"Kapitel %1$lld · Tag %2$lld"})";
    language = std::make_unique<MarvaneCore::AppLanguage>(MarvaneCore::AppLanguage::Environment{
        .resources = resources, .preferredLocalizations = {"de"}});
  }
  ~GermanApp() { fs::remove_all(resources); }
};

TEST(EmberSceneLabels, WithoutADayNineteenEntries) {
  GermanApp app;
  const auto words = EmberSceneLabels::labels(std::nullopt, *app.language, app.formatters);
  EXPECT_EQ(words.size(), 19u);
  EXPECT_EQ(words.at("Glow"), "Glühen");
  EXPECT_EQ(words.at("Spark"), "Spark");  // no translation: the key itself
  EXPECT_EQ(words.at("Chapter 2 · Day 1"), "Kapitel 2 · Tag 1");
  EXPECT_EQ(words.at("Chapter 9 · Day 365"), "Kapitel 9 · Tag 365");
  // Chapters start at day 1, so there is no key for day 0.
  EXPECT_FALSE(words.contains("Chapter 1 · Day 0"));
}

TEST(EmberSceneLabels, TheDayAndTheYearsReached) {
  GermanApp app;
  struct Case {
    long long day;
    std::vector<std::string> years;
  } cases[] = {{364, {}}, {400, {"Year 1"}}, {800, {"Year 1", "Year 2"}}, {0, {}}, {-5, {}}};
  // The rows fit whole years of 365 days: 364 gives none, 400 one, 800 two. Zero and negative days
  // give none.
  for (const auto& c : cases) {
    const auto words = EmberSceneLabels::labels(c.day, *app.language, app.formatters);
    std::vector<std::string> years;
    for (const auto& [key, _] : words)
      if (key.starts_with("Year ")) years.push_back(key);
    EXPECT_EQ(years, c.years) << c.day;
    EXPECT_TRUE(words.contains("Day 1 · a spark again")) << c.day;
  }
  const auto big = EmberSceneLabels::labels(12345, *app.language, app.formatters);
  EXPECT_EQ(big.at("Day 12,345"), "Tag 12345");  // an English key, a German value
  // The key always says "Day 1", while the value carries the day asked for, here without a
  // thousands separator. It stays English because the German file has no entry for it.
  EXPECT_EQ(big.at("Day 1 · a spark again"), "Day 12345 · a spark again");
  // A negative day still gets its own entry, although it reaches no year.
  EXPECT_EQ(EmberSceneLabels::labels(-5, *app.language, app.formatters).at("Day -5"), "Tag -5");
}

TEST(EmberSceneLabels, WeekdaysStartOnMonday) {
  const platform::text::Formatters formatters;
  const std::vector<std::string> english{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
  EXPECT_EQ(EmberSceneLabels::weekdays("en", formatters), english);
  // A region doesn't change the English names.
  EXPECT_EQ(EmberSceneLabels::weekdays("en-GB", formatters), english);
  const auto french = EmberSceneLabels::weekdays("fr", formatters);
  ASSERT_EQ(french.size(), 7u);
  EXPECT_EQ(french[0], "lun");  // "lun." with its full stop taken out
  EXPECT_EQ(french[6], "dim");
  // Only checks that something is left of each name after shortening, without fixing the Russian
  // spelling.
  for (const auto& name : EmberSceneLabels::weekdays("ru", formatters)) EXPECT_FALSE(name.empty());
}

}  // namespace
}  // namespace MarvaneEmber
