#include "agent/services/shell/parts/window_environment.hpp"

#include <gtest/gtest.h>

#include "agent/ui/locale_environment.hpp"

namespace MarvaneShell {
namespace {

// Every window's views read the user's locale and time zone and the locale of the language
// they are shown in from what the root hands down.
TEST(WindowEnvironment, HandsDownTheLocalesAndTheTimeZone) {
  const MarvaneCore::AppLanguage language(
      {.preferredLocalizations = {"de"}, .keepsPin = false, .userLocale = "fr-CH"});
  const platform::text::Formatters formatters;
  const MarvaneEmber::EmberBundleSearch ember = MarvaneEmber::EmberBundleMissing{};
  const auto environment = windowEnvironment({.language = language,
                                              .userLocale = "fr-CH",
                                              .timeZone = "Europe/Zurich",
                                              .formatters = formatters,
                                              .ember = ember,
                                              .photos = nullptr,
                                              .voiceNotes = nullptr});
  EXPECT_EQ(environment.get<ui::UserLocaleKey>(), "fr-CH");
  EXPECT_EQ(environment.get<ui::TimeZoneKey>(), "Europe/Zurich");
  EXPECT_EQ(environment.get<ui::AppLocaleKey>(), language.locale());
  EXPECT_FALSE(environment.get<ui::AppLocaleKey>().empty());
}

// The lesson pictures load through the root's one link, so every window shares its memory of
// addresses that never give a picture.
TEST(WindowEnvironment, HandsDownTheLessonPicturesLink) {
  const MarvaneCore::AppLanguage language({.preferredLocalizations = {"en"}, .keepsPin = false});
  const platform::text::Formatters formatters;
  const MarvaneEmber::EmberBundleSearch ember = MarvaneEmber::EmberBundleMissing{};
  const auto link = std::make_shared<MarvaneLearn::MVLearnArtLink>();
  WindowEnvironmentParts parts{.language = language,
                               .userLocale = "en-GB",
                               .timeZone = "Europe/London",
                               .formatters = formatters,
                               .ember = ember,
                               .photos = nullptr,
                               .voiceNotes = nullptr,
                               .learnArt = link};
  EXPECT_EQ(windowEnvironment(parts).get<MarvaneLearn::mvLearnArt>(), link);
  parts.learnArt = nullptr;
  EXPECT_EQ(windowEnvironment(parts).get<MarvaneLearn::mvLearnArt>(), nullptr);
}

}  // namespace
}  // namespace MarvaneShell
