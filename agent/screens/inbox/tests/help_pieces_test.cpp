// The help pieces: the disclosure card's springs, chevron, value and section, the opened
// page's layout and the help note's tints.

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/inbox/disclosure_card.hpp"
#include "agent/screens/inbox/help_note.hpp"
#include "agent/screens/inbox/opened_page.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneInbox {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using ui::Query;

// The disclosure card is driven by taps and by the fixture's clock, while the help note and the
// opened page are shown at fixed sizes and read for fills, symbols and frames. The card's state
// lives in `open`: a tap on the header writes it through the binding, and the section, the spoken
// value and the chevron follow from it. Their resting state can be read only after the clock has
// moved on and the harness has updated.
struct HelpPiecesTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  bool open = false;

  // Each call binds to the same `open`, so a test can read the state directly after a tap.
  ui::View card() {
    return MVDisclosureCard{
        .title = "Why words?",
        .subtitle = "",
        .glyph = "questionmark",
        .open = ui::Binding<bool>([this] { return open; }, [this](bool v) { open = v; }),
        .content = ui::Text("Because typing slows the urge."),
        .expanded = "Expanded",
        .collapsed = "Collapsed"};
  }
};

TEST_F(HelpPiecesTest, TheHeaderOpensAndClosesTheSectionAndSaysWhichItIs) {
  ui::Harness h = f.show(card(), {.size = {360, 500}});
  EXPECT_EQ(h.get(Query::label("Why words?")).element().value, "Collapsed");
  // A closed section is absent from the tree, not just drawn with no height.
  EXPECT_EQ(h.count(Query::text("Because typing slows the urge.")), 0u);
  // `a` is the cosine of the turn: 1 when unturned and -1 after half a turn.
  EXPECT_DOUBLE_EQ(h.get(Query::testId("disclosure-chevron")).drawTransform().a, 1);
  h.tap(Query::label("Why words?"));
  // The binding is written by the tap itself, before the clock moves.
  EXPECT_TRUE(open);
  // Gives the springs time to come to rest. Without it the chevron would be read part of the way
  // round and miss the tolerance below.
  f.clock.advance(2);
  h.update();
  EXPECT_EQ(h.get(Query::label("Why words?")).element().value, "Expanded");
  EXPECT_EQ(h.count(Query::text("Because typing slows the urge.")), 1u);
  // Half a turn: the chevron points up.
  EXPECT_NEAR(h.get(Query::testId("disclosure-chevron")).drawTransform().a, -1, 1e-9);
  h.tap(Query::label("Why words?"));
  EXPECT_FALSE(open);
}

TEST_F(HelpPiecesTest, TheHelpNoteTakesTheTintAndInkOfItsTone) {
  // The colours are kept as unresolved tokens, so one case serves both appearances and is resolved
  // inside the loop.
  struct Case {
    bool good;
    const ui::Color& tint;
    const ui::Color& ink;
  } cases[] = {{true, MVColor::leafTint, MVColor::leafInk},
               {false, MVColor::coralTint, MVColor::coralInk}};
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark})
    for (const Case& c : cases) {
      // At 260 wide the text has to wrap, which is what gives the checks on the sign's place and
      // the note's height their meaning.
      ui::Harness h = f.show(ui::View(MVHelpNote{.text = "A note that is long enough to wrap over "
                                                         "two lines at least in this width.",
                                                 .good = c.good})
                                 .accessibilityIdentifier("note"),
                             {.size = {260, 300}, .appearance = scheme});
      EXPECT_EQ(h.get(Query::testId("help-note-tint")).fillColor()->hex(),
                c.tint.resolve(scheme).hex());
      const auto* sign = std::get_if<ui::SymbolItem>(
          &h.get(Query::testId("help-note-sign")).drawn().at(0)->content);
      ASSERT_NE(sign, nullptr);
      EXPECT_EQ(sign->name, c.good ? "checkmark" : "exclamationmark.triangle");
      EXPECT_EQ(sign->color.hex(), c.ink.resolve(scheme).hex());
      // The sign stays at the top, 1 below the padding, however many lines the text takes.
      EXPECT_EQ(h.get(Query::testId("help-note-sign")).frame().y, 12 + 1);
      // The 24 is the padding of 12 above and below, so the content itself must be taller than 20.
      EXPECT_GT(h.get(Query::testId("note")).frame().height, 20 + 24);
      // The note reads as its text alone; the sign and the tone add nothing to the label.
      EXPECT_EQ(h.get(Query::testId("note")).element().label,
                "A note that is long enough to wrap over two lines at least in this width.");
    }
}

TEST_F(HelpPiecesTest, TheOpenedPageCentresItsMessageAndKeepsTheButtonAtTheFoot) {
  // Counts over both widths, so the 2 expected at the end is one press for each.
  int pressed = 0;
  for (const double width : {390.0, 300.0}) {
    // The art is a clear view with an id, which lets the test read the frame the page gives it
    // without drawing anything.
    ui::Harness h = f.show(
        MVOpenedPage{.title = "You are all set",
                     .line = "Marvane keeps watch from here. Come back any time you need it.",
                     .button = "Done",
                     .onButton = [&pressed] { ++pressed; },
                     .ember = ui::View(ui::Color::clear()).accessibilityIdentifier("art")},
        {.size = {width, 700}});
    // The art keeps its full size at 300 wide as well as at 390.
    EXPECT_EQ(h.get(Query::testId("art")).frame().size(), (ui::Size{150, 150}));
    EXPECT_NEAR(h.get(Query::testId("art")).frame().midX(), width / 2, 1e-9);
    const ui::Rect button = h.get(Query::label("Done")).frame();
    // The foot is measured from the page's height, so the button ends at 674 at both widths,
    // however the message wraps.
    EXPECT_EQ(button.maxY(), 700 - 26);
    // 350 on the wide page and 260 on the narrow one.
    EXPECT_EQ(button.width, width - 40);
    EXPECT_TRUE(
        h.get(Query::text("You are all set")).element().hasTrait(ui::AccessibilityTrait::header));
    h.tap(Query::label("Done"));
  }
  EXPECT_EQ(pressed, 2);
}

}  // namespace
}  // namespace MarvaneInbox
