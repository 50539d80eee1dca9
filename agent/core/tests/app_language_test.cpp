#include "agent/core/app_language.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "agent/core/app_group.hpp"
#include "agent/core/tests/core_fixture.hpp"

namespace MarvaneCore {
namespace {

using platform::json::Json;

class AppLanguageTest : public ::testing::Test {
 protected:
  AppLanguageTest() {
    const auto en = resources() / "en.lproj";
    std::filesystem::create_directories(en);
    std::filesystem::copy_file(testing::shippedResources() / "en.lproj/Localizable.json",
                               en / "Localizable.json");
    writeTable("de", {{"Glow", "Gl\u00FChen"}, {"more coming", "weitere folgen"}});
    writeTable("uk", {{"Flame", "\u041F\u043E\u043B\u0443\u043C'\u044F"}});
  }

  std::filesystem::path resources() const { return home.root.path() / "app/Resources"; }

  void writeTable(const std::string& tag, const Json& entries,
                  const std::string& table = "Localizable") {
    std::filesystem::create_directories(resources() / (tag + ".lproj"));
    std::ofstream(resources() / (tag + ".lproj") / (table + ".json")) << entries.dump();
  }

  std::unique_ptr<AppLanguage> make(std::vector<std::string> preferred = {"en"},
                                    bool keepsPin = true) {
    return std::make_unique<AppLanguage>(AppLanguage::Environment{
        .resources = resources(),
        .preferredLocalizations = std::move(preferred),
        .groupDefaults = AppGroup::defaults(home.paths),
        .ownDefaults = platform::Defaults::suite(home.paths, "in.corvella.marvane.mac.agent"),
        .keepsPin = keepsPin,
        .systemLanguages = [this] { return system; },
        .userLocale = userLocale,
        .announceChange = [this] { ++announced; },
    });
  }

  platform::Defaults group() const { return *AppGroup::defaults(home.paths); }
  platform::Defaults own() const {
    return *platform::Defaults::suite(home.paths, "in.corvella.marvane.mac.agent");
  }

  testing::TemporaryHome home;
  std::vector<std::string> system{"fr-FR"};
  std::string userLocale = "en-US";
  int announced = 0;
};

TEST(AppLanguageTable, ThirtyTwoLanguagesInOrder) {
  ASSERT_EQ(AppLanguage::all.size(), 32u);
  EXPECT_EQ(AppLanguage::all.front().tag, "en");
  EXPECT_FALSE(AppLanguage::all.front().english);
  EXPECT_EQ(AppLanguage::all[12].tag, "ar");
  EXPECT_EQ(AppLanguage::all.back().tag, "zh-Hans");
  EXPECT_EQ(AppLanguage::language("de")->english, "German");
  EXPECT_FALSE(AppLanguage::language("DE"));
  EXPECT_FALSE(AppLanguage::language("zh-Hant"));
}

TEST(AppLanguageMatch, SupportedTagsOfPreferredLanguages) {
  struct Case {
    std::optional<std::string> tag;
    std::string supported;
  };
  const Case cases[] = {
      {std::nullopt, "en"}, {"de", "de"},           {"de-AT", "de"}, {"pt-BR", "pt"},
      {"zh-CN", "zh-Hans"}, {"zh-Hans", "zh-Hans"}, {"zh-TW", "en"}, {"he", "en"},
      {"ar-SA", "ar"},      {"fa-IR", "fa"},        {"ur-PK", "ur"}, {"es-MX", "es"},
      {"nb", "en"},         {"or", "or"},           {"id-ID", "id"}, {"", "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppLanguage::supportedTag(c.tag), c.supported) << c.tag.value_or("(none)");
  }
  EXPECT_FALSE(AppLanguage::bestMatch({}));
  EXPECT_EQ(AppLanguage::bestMatch({"xx", "ja-JP"}), "ja");
}

TEST_F(AppLanguageTest, LaunchLanguageComesFromTheFirstPreferredLocalization) {
  EXPECT_EQ(make({})->launch(), "en");
  EXPECT_EQ(make({"de-CH", "fr"})->launch(), "de");
  EXPECT_EQ(make({"de"})->current(), "de");
}

TEST_F(AppLanguageTest, RightToLeftFollowsTheLanguageShown) {
  for (const auto& language : AppLanguage::all) {
    auto app = make();
    app->pin(std::string(language.tag));
    const bool rtl = language.tag == "ar" || language.tag == "fa" || language.tag == "ur";
    EXPECT_EQ(app->isRightToLeft(), rtl) << language.tag;
  }
}

TEST_F(AppLanguageTest, StoredPinIsReadOnlyWhenExactAndAllowed) {
  group().set(AppLanguage::kPinKey, Json("DE"));
  EXPECT_EQ(make({"en"})->current(), "en");
  group().set(AppLanguage::kPinKey, Json("de"));
  EXPECT_EQ(make({"en"})->current(), "de");
  EXPECT_EQ(make({"en"})->pinned(), "de");
  EXPECT_FALSE(make({"en"}, false)->pinned());
}

TEST_F(AppLanguageTest, PinningStoresBothKeysAndAnnounces) {
  auto app = make();
  app->pin("zh-Hans");
  EXPECT_EQ(app->current(), "zh-Hans");
  EXPECT_EQ(app->pinned(), "zh-Hans");
  EXPECT_EQ(group().string(AppLanguage::kPinKey), "zh-Hans");
  EXPECT_EQ(own().stringList(AppLanguage::kAppleLanguagesKey),
            (std::vector<std::string>{"zh-Hans"}));
  EXPECT_EQ(announced, 1);

  app->pin("zh-Hant");
  EXPECT_FALSE(app->pinned());
  EXPECT_EQ(app->current(), "fr");  // the system's list
  EXPECT_FALSE(group().value(AppLanguage::kPinKey));
  EXPECT_FALSE(own().value(AppLanguage::kAppleLanguagesKey));
  EXPECT_EQ(announced, 2);

  system = {};
  app->pin(std::nullopt);
  EXPECT_EQ(app->current(), "en");  // no system match: the launch language
}

TEST_F(AppLanguageTest, TheChangeIsAnnouncedAfterTheStateShowsIt) {
  std::optional<std::string> seen;
  AppLanguage* app = nullptr;
  AppLanguage language({.resources = resources(),
                        .preferredLocalizations = {"en"},
                        .announceChange = [&] { seen = app->current(); }});
  app = &language;
  std::thread([&] { language.pin("ko"); }).join();
  EXPECT_EQ(seen, "ko");
}

TEST_F(AppLanguageTest, ManyThreadsReadWhileOnePins) {
  auto app = make();
  std::vector<std::thread> readers;
  std::atomic<bool> stop = false;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      while (!stop) {
        const std::string text = app->localized("Glow");
        ASSERT_TRUE(text == "Glow" || text == "Gl\u00FChen");
        (void)app->locale();
      }
    });
  }
  for (int i = 0; i < 50; ++i) app->pin(i % 2 ? "de" : "en");
  stop = true;
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(app->current(), "de");
}

TEST_F(AppLanguageTest, ProgramsThatKeepNoPinWriteNothing) {
  auto app = make({"en"}, false);
  app->pin("de");
  EXPECT_EQ(app->current(), "de");
  EXPECT_FALSE(group().value(AppLanguage::kPinKey));
  EXPECT_FALSE(own().value(AppLanguage::kAppleLanguagesKey));
}

TEST_F(AppLanguageTest, PhoneIsTheSystemMatchOnlyWhilePinned) {
  auto app = make({"en"});
  EXPECT_EQ(app->phone(), "en");
  app->pin("de");
  EXPECT_EQ(app->phone(), "fr");
}

TEST_F(AppLanguageTest, ReconcileTakesTheProgramsOwnLanguages) {
  own().set(AppLanguage::kAppleLanguagesKey, Json::array({"uk-UA"}));
  auto app = make({"en"});
  app->reconcile();
  EXPECT_EQ(app->pinned(), "uk");
  EXPECT_EQ(app->current(), "en");
  EXPECT_EQ(group().string(AppLanguage::kPinKey), "uk");
  EXPECT_EQ(announced, 0);
  own().remove(AppLanguage::kAppleLanguagesKey);
  app->reconcile();
  EXPECT_FALSE(app->pinned());
  EXPECT_FALSE(group().value(AppLanguage::kPinKey));
}

TEST_F(AppLanguageTest, LocaleKeepsTheUsersRegion) {
  auto app = make();
  app->pin("de");
  EXPECT_EQ(app->locale(), "de-US");
  app->pin("en");
  EXPECT_EQ(app->locale(), "en-US");
  userLocale = "fr";
  auto noRegion = make();
  noRegion->pin("de");
  EXPECT_EQ(noRegion->locale(), "de");
}

TEST_F(AppLanguageTest, TextsFollowTheLanguageAndFallBackToEnglish) {
  auto app = make();
  EXPECT_EQ(app->localized("Glow"), "Glow");
  app->pin("de");
  EXPECT_EQ(app->localized("Glow"), "Gl\u00FChen");
  EXPECT_EQ(app->localized("Flame"), "Flame");
  EXPECT_EQ(app->localized("not a key"), "not a key");
  app->pin("ja");  // no folder: the launch language's table
  EXPECT_EQ(app->localized("Glow"), "Glow");
  writeTable("ja", {{"Glow", "\u5149"}});
  EXPECT_EQ(app->localized("Glow"), "\u5149");  // looked up again, now found
}

TEST_F(AppLanguageTest, TheLaunchLanguagesTableServesWhenShown) {
  auto app = make({"de"});
  EXPECT_EQ(app->localized("Glow"), "Gl\u00FChen");
  EXPECT_EQ(app->bundle(), app->bundle());
}

TEST_F(AppLanguageTest, NamedTablesAreLookedUpApartFromTheDefaultOne) {
  writeTable("en", {{"Covered", "Covered"}, {"Shield on", "The shield is on"}}, "DirectPowers");
  writeTable("de", {{"Covered", "Verdeckt"}}, "DirectPowers");
  auto app = make();
  app->pin("de");
  struct Case {
    const char* key;
    const char* table;
    const char* text;
  };
  const Case cases[] = {
      {"Covered", "DirectPowers", "Verdeckt"},
      {"Shield on", "DirectPowers", "The shield is on"},  // English of the same table
      {"Glow", "DirectPowers", "Glow"},                   // the default table is not asked
      {"Covered", "Localizable", "Covered"},
      {"Glow", "Localizable", "Gl\u00FChen"},
      {"Covered", "../de.lproj/DirectPowers", "Covered"},  // not a table name
      {"Covered", "Missing", "Covered"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app->localized(c.key, c.table), c.text) << c.key << " in " << c.table;
  }
  EXPECT_EQ(app->bundle("DirectPowers")->find("Covered"), "Verdeckt");
  EXPECT_FALSE(app->bundle()->find("Covered"));
}

TEST(LocalizedFormat, PlaceholdersByOrderAndPosition) {
  EXPECT_EQ(formatLocalized("%lld of %lld ready", {"5", "8"}), "5 of 8 ready");
  EXPECT_EQ(formatLocalized("%@: %@", {"Mac", "https://x"}), "Mac: https://x");
  EXPECT_EQ(formatLocalized("%2$@ \u2190 %1$@", {"a", "b"}), "b \u2190 a");
  EXPECT_EQ(formatLocalized("100%% %@", {"x"}), "100% x");
  EXPECT_EQ(formatLocalized("%@ and %@", {"x"}), "x and ");
  EXPECT_EQ(formatLocalized("50% off", {}), "50% off");
}

}  // namespace
}  // namespace MarvaneCore
