#include "agent/core/widget_model.hpp"

#include <gtest/gtest.h>

#include "agent/core/surface_link.hpp"
#include "agent/core/widgets_page_logic.hpp"

namespace MarvaneCore {
namespace {

TEST(WidgetVocabulary, RawValuesAreExact) {
  EXPECT_EQ(platform::fromRawValue<WidgetKind>("sos"), WidgetKind::sos);
  EXPECT_FALSE(platform::fromRawValue<WidgetKind>("Sos"));
  EXPECT_FALSE(platform::fromRawValue<WidgetKind>("sos "));
  EXPECT_EQ(platform::fromRawValue<EmberFace>("determined"), EmberFace::determined);
  EXPECT_EQ(platform::fromRawValue<WidgetLook>("discreet"), WidgetLook::discreet);
  EXPECT_EQ(platform::allCases<SkySlot>().front(), SkySlot::morning);
  EXPECT_TRUE(isDark(SkySlot::evening));
  EXPECT_TRUE(isDark(SkySlot::night));
  EXPECT_FALSE(isDark(SkySlot::day));
}

TEST(WidgetVocabulary, AssetNames) {
  struct Case {
    EmberFace face;
    EmberStage stage;
    const char* name;
  };
  const Case cases[] = {
      {EmberFace::happy, EmberStage::starfire, "EmberStage8"},
      {EmberFace::cheer, EmberStage::spark, "EmberCheer0"},
      {EmberFace::wave, EmberStage::sun, "EmberWave"},
      {EmberFace::teary, EmberStage::glow, "EmberTeary"},
      {EmberFace::sleepy, EmberStage::flame, "EmberSleepy3"},
      {EmberFace::determined, EmberStage::spark, "EmberDetermined0"},
  };
  for (const auto& c : cases) EXPECT_EQ((WidgetEmber{c.face, c.stage}.assetName()), c.name);
}

TEST(WidgetVocabulary, ModelFacts) {
  WidgetModel m;
  m.day = 3;
  EXPECT_FALSE(m.dayStartedAt());
  m.streakStart = platform::Date(1000);
  EXPECT_EQ(m.dayStartedAt(), platform::Date(1000 + 3 * 86400));
  EXPECT_TRUE(m.showsStreak());
  m.takeover = WidgetTakeover::lost;
  EXPECT_FALSE(m.showsStreak());
  WidgetModel a;
  a.garden = {EmberStage::sun, EmberStage::glow};
  WidgetModel b = a;
  b.garden = {EmberStage::glow, EmberStage::sun};
  EXPECT_NE(a, b);
}

TEST(WidgetsPage, IdentifiersAndPlaces) {
  using namespace WidgetsPageLogic;
  EXPECT_EQ(identifier(WidgetKind::timer), "in.corvella.marvane.timer");
  EXPECT_EQ(kind("in.corvella.marvane.timer"), WidgetKind::timer);
  EXPECT_FALSE(kind("in.corvella.marvane.Timer"));
  EXPECT_FALSE(kind("in.corvella.marvane.timer "));
  EXPECT_FALSE(kind("timer"));
  EXPECT_EQ(places(WidgetKind::today), std::vector<WidgetPlace>{WidgetPlace::homeScreen});
  EXPECT_EQ(places(WidgetKind::sos),
            (std::vector<WidgetPlace>{WidgetPlace::homeScreen, WidgetPlace::lockScreen}));
}

TEST(WidgetsPage, InstalledPlacesAndCallsToAction) {
  using namespace WidgetsPageLogic;
  const std::string ember = identifier(WidgetKind::ember);
  const std::string sos = identifier(WidgetKind::sos);
  for (const auto& list :
       {std::vector<Installed>{{ember, false}, {ember, true}, {sos, false}, {"x.y", true}},
        std::vector<Installed>{{ember, true}, {sos, false}, {ember, false}}}) {
    const auto map = placed(list);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(WidgetKind::ember), WidgetPlace::homeScreen);
    EXPECT_EQ(map.at(WidgetKind::sos), WidgetPlace::lockScreen);
    EXPECT_EQ(cta(WidgetKind::ember, map), WidgetCTA{WidgetAdded{WidgetPlace::homeScreen}});
    EXPECT_EQ(cta(WidgetKind::world, map), WidgetCTA{WidgetHowTo{}});
  }
  EXPECT_TRUE(placed({}).empty());
}

TEST(WidgetsPage, SteppingStaysInRange) {
  using namespace WidgetsPageLogic;
  EXPECT_EQ(step(WidgetKind::ember, -1), WidgetKind::ember);
  EXPECT_EQ(step(WidgetKind::timer, 5), WidgetKind::sos);
  EXPECT_EQ(step(WidgetKind::today, 2), WidgetKind::timer);
  EXPECT_EQ(step(WidgetKind::world, 0), WidgetKind::world);
  EXPECT_EQ(step(WidgetKind::sos, std::numeric_limits<std::int64_t>::max()), WidgetKind::sos);
  EXPECT_EQ(step(WidgetKind::sos, std::numeric_limits<std::int64_t>::min()), WidgetKind::ember);
}

TEST(SurfaceLinks, LinksReadBack) {
  using namespace SurfaceLinks;
  EXPECT_EQ(url(SurfaceLink::today), "marvane://today");
  for (const SurfaceLink link : platform::allCases<SurfaceLink>()) {
    EXPECT_EQ(fromURL(url(link)), link);
  }
  struct Case {
    const char* text;
    std::optional<SurfaceLink> link;
  };
  const Case cases[] = {
      {"marvane://Today", std::nullopt},
      {"MARVANE://today", std::nullopt},
      {"marvane:today", std::nullopt},
      {"https://today", std::nullopt},
      {"marvane-phone://sos", SurfaceLink::sos},
      {"marvane://sos/path?q=1#f", SurfaceLink::sos},
      {"marvane://u@today:8/x", SurfaceLink::today},
      {"marvane://", std::nullopt},
      {"", std::nullopt},
      {"marvane://%74oday", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(fromURL(c.text), c.link) << c.text;
  EXPECT_EQ(fromURL("other://sos", "other"), SurfaceLink::sos);
  EXPECT_EQ(link(WidgetModel{}), SurfaceLink::today);
}

}  // namespace
}  // namespace MarvaneCore
