// The note card, status marks, choice tiles and section labels.

#include "agent/kit/design/controls/status_pieces.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/kit/design/controls/tests/on_page.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

using MarvaneDesign::testing::onPage;

class StatusPiecesTest : public ::testing::Test {
 protected:
  ui::testkit::Fixture f;
  // Takes any view, so one helper serves all the pieces. The page is 300 points wide, the width
  // the note is later expected to fill.
  ui::Harness make(ui::View v, ui::ColorScheme scheme = ui::ColorScheme::light) {
    ui::EnvironmentValues env;
    env.colorScheme = scheme;
    return ui::Harness(onPage(std::move(v)), f.options({300, 400}, env));
  }
};

TEST_F(StatusPiecesTest, ANightNoteInksItsTitleButNotItsLine) {
  ui::Harness h = make(MVNote{"Strict", "Changes wait.", "lock.fill", MVIconTile::Hue::night});
  // A night note has a dark fill even in the light appearance, which this test uses by default.
  // The title takes the hue's ink, while the line below keeps a colour of its own.
  EXPECT_EQ(h.get(Query::testId("note")).fillColor()->hex(), "#251D57");
  EXPECT_EQ(h.get(Query::text("Strict")).textColor()->hex(), "#A99BEA");
  EXPECT_EQ(h.get(Query::text("Changes wait.")).textColor()->hex(), "#3E3B4A");
  EXPECT_EQ(h.get(Query::testId("note")).frame().width, 300);
  // The note must read as one element. The assertion stops the test before children[0] is read
  // from an empty list.
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  // Searches within the label, so the test does not fix how the title and the line are joined.
  EXPECT_NE(h.accessibilityTree().children[0].label.find("Changes wait."), std::string::npos);
}

TEST_F(StatusPiecesTest, NoteHuesPerAppearance) {
  struct Case {
    MVIconTile::Hue hue;
    ui::ColorScheme scheme;
    const char *tint, *ink;
  };
  // Brand is checked in both appearances and the other hues in one each. A new hue needs its own
  // row here, as nothing loops over the enum.
  const Case cases[] = {
      {MVIconTile::Hue::brand, ui::ColorScheme::light, "#F3F0FF", "#5640C2"},
      {MVIconTile::Hue::brand, ui::ColorScheme::dark, "#2A273A", "#C8BBFF"},
      {MVIconTile::Hue::leaf, ui::ColorScheme::light, "#E4F4C8", "#3F6B0E"},
      {MVIconTile::Hue::sun, ui::ColorScheme::dark, "#3A3020", "#FFDC7A"},
      {MVIconTile::Hue::coral, ui::ColorScheme::light, "#FFE0E0", "#B42A31"},
      {MVIconTile::Hue::sky, ui::ColorScheme::dark, "#14304A", "#8FD3FF"},
  };
  for (const auto& c : cases) {
    // The colours are resolved straight from the table for the given scheme, so no view has to be
    // built.
    const MVHueColors colors = noteColors(c.hue);
    EXPECT_EQ(colors.tint.resolve(c.scheme).hex(), c.tint);
    EXPECT_EQ(colors.ink.resolve(c.scheme).hex(), c.ink);
  }
}

TEST_F(StatusPiecesTest, StatusMarksAreTwentySixPointsAndSilent) {
  struct Case {
    MVStatusMark::State state;
    bool filled;
  };
  for (const auto& c : {Case{MVStatusMark::State::on, true}, Case{MVStatusMark::State::off, false},
                        Case{MVStatusMark::State::unavailable, false}}) {
    // The text beside the mark gives the accessibility tree its one expected element. A mark that
    // spoke would make the count two.
    ui::Harness h = make(ui::HStack(
        {ui::View(MVStatusMark{c.state}).accessibilityIdentifier("mark"), ui::Text("Filter")}));
    EXPECT_EQ(h.get(Query::testId("mark")).frame().width, 26);
    EXPECT_EQ(h.get(Query::testId("mark")).frame().height, 26);
    EXPECT_EQ(h.accessibilityTree().children.size(), 1u);
    // A mark that is on is told by its fill. The other two states are told by their stroke and
    // must share one grey, so colour alone does not separate off from unavailable.
    if (c.filled)
      EXPECT_EQ(h.get(Query::testId("mark")).fillColor()->hex(), "#7DB82F");
    else
      EXPECT_EQ(ui::solidColor(h.get(Query::testId("mark")).stroke()->paint)->hex(), "#DBD8E6");
  }
}

// The tile takes its chosen value as a plain bool and keeps nothing here, so this small view holds
// the state for it. A tap flips the state and the body hands the new value back to the tile, which
// lets the test follow a full round.
struct ChoiceBench {
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kChosen{"chosen"};
    auto chosen = ctx.state(kChosen, false);
    return MVChoiceTile{"Every night", "moon.fill", chosen.get(),
                        [chosen] { chosen.set(!chosen.get()); }};
  }
};

TEST_F(StatusPiecesTest, AChoiceTileTicksEachWayAndCarriesTheSelectedTrait) {
  ui::Harness h = make(ChoiceBench{});
  EXPECT_EQ(h.get(Query::testId("choice-face")).frame().height, 56);
  EXPECT_EQ(h.get(Query::testId("choice-face")).fillColor()->hex(), "#FCFCFE");
  EXPECT_FALSE(
      h.get(Query::label("Every night")).element().hasTrait(ui::AccessibilityTrait::selected));
  // The elements are looked up again after the tap, because the fill, edge, ink and trait all have
  // to follow the new state.
  h.tap(Query::label("Every night"));
  EXPECT_EQ(h.get(Query::testId("choice-face")).fillColor()->hex(), "#F3F0FF");
  EXPECT_EQ(ui::solidColor(h.get(Query::testId("choice-edge")).stroke()->paint)->hex(), "#A08CF3");
  EXPECT_EQ(h.get(Query::text("Every night")).textColor()->hex(), "#5640C2");
  EXPECT_TRUE(
      h.get(Query::label("Every night")).element().hasTrait(ui::AccessibilityTrait::selected));
  h.tap(Query::label("Every night"));
  // The second tap turns the choice off and must tick as well, so two selections are expected in
  // all, one for each direction.
  EXPECT_EQ(f.haptics.played, (std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection,
                                                               ui::HapticFeedback::selection}));
}

TEST_F(StatusPiecesTest, ALongChoiceWrapsAndGrows) {
  ui::Harness h =
      make(MVChoiceTile{"Every night of the week, weekends and holidays included, all year "
                        "long, whatever the calendar says and wherever I happen to be",
                        "moon.fill",
                        false,
                        {}});
  // A short label gives a face of exactly 56, as the test above checks, so anything taller means
  // the text took more room instead of being cut. The empty action is never run here.
  EXPECT_GT(h.get(Query::testId("choice-face")).frame().height, 56);
}

TEST_F(StatusPiecesTest, ASectionLabelIsAHeadingInCapitals) {
  ui::Harness h = make(MVSectionLabel("Schedule"));
  // Found by kind and not by its words, since the text shown differs in case from the string
  // passed in.
  EXPECT_EQ(h.get(Query::kind("text")).linesShown(), std::vector<std::string>{"SCHEDULE"});
  EXPECT_EQ(h.get(Query::kind("text")).textColor()->hex(), "#565266");
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  EXPECT_TRUE(h.accessibilityTree().children[0].hasTrait(ui::AccessibilityTrait::header));
}

}  // namespace
}  // namespace MarvaneDesign
