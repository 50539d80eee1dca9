/*
 * Checks the podium of three places: the spoken label made from a translatable format, the layout
 * and colours of the blocks, and how places without a person look. A small fixture shows the
 * podium and records each request for a face. Places count from 0 in code and from 1 in the texts.
 */
#include "agent/screens/wide_garden/wide_podium.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/screens/wide_garden/wide_garden_words.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using ui::Query;
using Spots = std::vector<std::optional<MVPodiumSpot>>;

// Bo alone is marked as you, which the colour test relies on.
const MVPodiumSpot kAnn{.name = "Ann", .days = "12 days"};
const MVPodiumSpot kBo{.name = "Bo", .days = "9 days", .you = true};
const MVPodiumSpot kCy{.name = "Cy", .days = "7 days"};

TEST(WidePodiumLabel, FillsThePlaceNameAndDaysByPosition) {
  // The arguments are the place number, the name and the days. Plain placeholders take them in
  // turn, while "%3$@" picks the third, the days. Once the three are used up, further placeholders
  // become empty: "%@ %@ %@ %@ %d" gives "1 Ann 12 days" and two trailing spaces.
  struct Case {
    const char* name;
    std::string format;
    std::optional<MVPodiumSpot> spot;
    std::string label;
  };
  const Case cases[] = {
      {"untranslated", MarvaneCore::Phrase{"%lld. %@, %@", ""}.key.data(), kAnn, "1. Ann, 12 days"},
      {"reordered", "%3$@ — %2$@ (%1$lld)", kAnn, "12 days — Ann (1)"},
      {"more placeholders than words", "%@ %@ %@ %@ %d", kAnn, "1 Ann 12 days  "},
      {"a percent sign", "%lld%% %@", kAnn, "1% Ann"},
      {"empty place", "%lld. %@, %@", std::nullopt, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(widePodiumLabel(c.format, 0, c.spot), c.label) << c.name;
  // An empty table has no translation, so the key itself comes back as the format.
  EXPECT_EQ(WideGardenWords::podiumPlace(MarvaneCore::StringTable{}), "%lld. %@, %@");
}

// Each entry in faces is a place and the side asked for, in the order the podium asks.
struct PodiumShown {
  ui::testkit::ViewFixture f;
  std::vector<std::pair<std::size_t, double>> faces;
  ui::Harness show(Spots spots) {
    return f.show(ui::View(MVWidePodium{.spots = std::move(spots),
                                        .face =
                                            [this](std::size_t place, double side) {
                                              faces.emplace_back(place, side);
                                              return ui::Text("face " + std::to_string(place));
                                            }}),
                  {.size = {500, 320}});
  }
};

TEST(WidePodium, StandsSecondFirstThirdOnBlocksOfThreeHeights) {
  PodiumShown p;
  // The fourth spot is there to be ignored: the podium has three places.
  auto h = p.show({kAnn, kBo, kCy, MVPodiumSpot{.name = "Dee", .days = "1 day"}});
  const ui::Rect first = h.get(Query::label("1. Ann, 12 days")).frame();
  const ui::Rect second = h.get(Query::label("2. Bo, 9 days")).frame();
  const ui::Rect third = h.get(Query::label("3. Cy, 7 days")).frame();
  EXPECT_LT(second.maxX(), first.minX());
  EXPECT_LT(first.maxX(), third.minX());
  EXPECT_DOUBLE_EQ(first.minX() - second.maxX(), 10);
  EXPECT_EQ(first.width, 124);
  EXPECT_EQ(second.width, 116);
  EXPECT_EQ(third.width, 116);
  EXPECT_DOUBLE_EQ(first.maxY(), second.maxY());  // on one floor
  EXPECT_DOUBLE_EQ(first.maxY(), third.maxY());
  // The row is 116 + 10 + 124 + 10 + 116 = 376 wide. Centred in 500 it starts at 62, so the first
  // block runs from 188 to 312.
  EXPECT_NEAR(first.midX(), 250, 1e-9);  // centred in the row
  EXPECT_FALSE(h.find(Query::text("Dee")));
  // Faces are requested from left to right, second place first, and the first place gets the
  // larger side.
  EXPECT_EQ(p.faces, (std::vector<std::pair<std::size_t, double>>{{1, 56}, {0, 72}, {2, 56}}));
  EXPECT_EQ(h.get(Query::text("Bo")).textColor()->hex(), "#5640C2");  // yours
  EXPECT_EQ(h.get(Query::text("Ann")).textColor()->hex(), "#19171F");
  EXPECT_EQ(h.get(Query::text("12 days")).textColor()->hex(), "#7A5000");
  EXPECT_EQ(h.get(Query::text("9 days")).textColor()->hex(), "#565266");
}

TEST(WidePodium, EmptyPlacesStandAsGreyDiscsWithoutWordsOrFaces) {
  PodiumShown p;
  auto h = p.show({std::nullopt, kBo, kCy});
  EXPECT_EQ(p.faces.size(), 2U);
  // The number is still in the tree, only fully transparent, so the query finds it.
  EXPECT_EQ(h.get(Query::text("1")).opacity(), 0);  // the empty first place shows no number
  EXPECT_EQ(h.get(Query::text("2")).opacity(), 1);
  int labelled = 0;
  for (const auto& e : h.accessibilityTree().children) labelled += e.label.empty() ? 0 : 1;
  EXPECT_EQ(labelled, 2);

  PodiumShown none;
  // A list shorter than three leaves the missing places empty, just like nullopt.
  auto empty = none.show({});
  EXPECT_TRUE(none.faces.empty());
  for (const auto& e : empty.accessibilityTree().children) EXPECT_EQ(e.label, "");
}

}  // namespace
}  // namespace MarvaneWideGarden
