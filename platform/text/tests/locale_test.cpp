#include "platform/text/locale.hpp"

#include <gtest/gtest.h>

namespace {

using namespace platform::text;

const std::vector<std::string> kOffered = {"en", "hi", "ar", "fa", "ur",     "es",
                                           "pt", "de", "fr", "ja", "zh-Hans"};

TEST(LocaleMatch, PreferredLanguagesFindTheClosestOffered) {
  struct Case {
    std::vector<std::string> preferred;
    std::optional<std::string> match;
  };
  const Case cases[] = {
      {{"de"}, "de"},         {{"de-AT"}, "de"},           {{"de_CH"}, "de"},
      {{"pt-BR"}, "pt"},      {{"es-419"}, "es"},          {{"en-GB"}, "en"},
      {{"zh-CN"}, "zh-Hans"}, {{"zh-Hans-SG"}, "zh-Hans"}, {{"fr-CA", "en"}, "fr"},
      {{"xx", "ja"}, "ja"},   {{"ar-EG"}, "ar"},           {{}, std::nullopt},
      {{""}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bestLanguageMatch(c.preferred, kOffered), c.match)
        << (c.preferred.empty() ? "(none)" : c.preferred.front());
  }
}

TEST(LocaleMatch, RightToLeftLanguages) {
  for (const char* tag : {"ar", "fa", "ur", "he", "ar-EG", "ur_PK"}) {
    EXPECT_TRUE(isRightToLeft(tag)) << tag;
  }
  for (const char* tag : {"en", "hi", "zh-Hans", "de", "", "az-Latn"}) {
    EXPECT_FALSE(isRightToLeft(tag)) << tag;
  }
}

TEST(LocaleMatch, CodesOfTagsAndPosixNames) {
  EXPECT_EQ(languageCode("pt-BR"), "pt");
  EXPECT_EQ(regionCode("pt_BR"), "BR");
  EXPECT_EQ(regionCode("de"), "");
  EXPECT_EQ(languageCode("zh-Hans"), "zh");
  EXPECT_EQ(tagFromPosixLocale("de_DE.UTF-8@euro"), "de-DE");
  EXPECT_EQ(tagFromPosixLocale("C.UTF-8"), "");
  EXPECT_EQ(tagFromPosixLocale("POSIX"), "");
}

}  // namespace
