#include "agent/core/ember_stage.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "agent/core/app_language.hpp"
#include "agent/core/tests/core_fixture.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

TEST(EmberStage, StageOfEachBoundaryDay) {
  struct Case {
    std::int64_t day;
    EmberStage stage;
  };
  const Case cases[] = {
      {-5, EmberStage::spark},  {0, EmberStage::spark},      {1, EmberStage::flicker},
      {6, EmberStage::flicker}, {7, EmberStage::glow},       {13, EmberStage::glow},
      {14, EmberStage::flame},  {29, EmberStage::flame},     {30, EmberStage::blaze},
      {59, EmberStage::blaze},  {60, EmberStage::bonfire},   {89, EmberStage::bonfire},
      {90, EmberStage::beacon}, {179, EmberStage::beacon},   {180, EmberStage::sun},
      {364, EmberStage::sun},   {365, EmberStage::starfire}, {10000, EmberStage::starfire},
  };
  for (const auto& c : cases) EXPECT_EQ(emberStageForDay(c.day), c.stage) << c.day;
}

TEST(EmberStage, DaysToNextAndProgress) {
  EXPECT_EQ(daysToNext(EmberStage::flicker, 3), 4);
  EXPECT_EQ(daysToNext(EmberStage::glow, 20), 0);
  EXPECT_EQ(daysToNext(EmberStage::starfire, 400), std::nullopt);
  EXPECT_DOUBLE_EQ(progress(EmberStage::flicker, 4), 0.5);
  EXPECT_DOUBLE_EQ(progress(EmberStage::spark, 5), 1.0);
  EXPECT_DOUBLE_EQ(progress(EmberStage::blaze, 10), 0.0);
  EXPECT_DOUBLE_EQ(progress(EmberStage::starfire, 0), 1.0);
  EXPECT_DOUBLE_EQ(progress(EmberStage::flame, 22), 0.5);
  EXPECT_EQ(next(EmberStage::sun), EmberStage::starfire);
  EXPECT_EQ(next(EmberStage::starfire), std::nullopt);
}

TEST(EmberStage, TablesAndCoding) {
  EXPECT_EQ(palette(EmberStage::beacon), (EmberPalette{0xFFE0B0, 0xFF8A3D, 0xD9502A, 0xFFF0DE}));
  EXPECT_DOUBLE_EQ(flameHeight(EmberStage::spark), 0.55);
  EXPECT_EQ(englishTitle(EmberStage::bonfire), "Bonfire");
  EXPECT_EQ(titleComment(EmberStage::glow), "Duvaz's stage name, from Day 7");
  EXPECT_EQ(emberStage(9), std::nullopt);
  EXPECT_EQ(emberStage(-1), std::nullopt);
  EXPECT_EQ(platform::json::dump(platform::json::toJson(EmberStage::beacon)), "6");
  EXPECT_EQ(platform::json::decode<EmberStage>(platform::Bytes{'6'}), EmberStage::beacon);
  for (const char* bad : {"9", "-1", "6.5", "\"6\"", "null"}) {
    const std::string text(bad);
    EXPECT_FALSE(platform::json::decode<EmberStage>(platform::Bytes(text.begin(), text.end())))
        << bad;
  }
}

TEST(EmberStage, TitlesFollowTheAppLanguageWithEnglishFallback) {
  testing::TemporaryHome home;
  const auto resources = home.root.path() / "Resources";
  std::filesystem::create_directories(resources / "de.lproj");
  std::ofstream(resources / "de.lproj/Localizable.json") << R"({"Flame":"Flamme"})";
  AppLanguage language({.resources = resources, .preferredLocalizations = {"de"}});
  EXPECT_EQ(title(EmberStage::flame, language), "Flamme");
  EXPECT_EQ(title(EmberStage::glow, language), "Glow");
}

}  // namespace
}  // namespace MarvaneCore
