// The person face's disc, letter and size, and the callout's layout, tint and reading order.

#include "agent/kit/design/controls/person_face.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <variant>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Tests two controls, the person face and the callout, by drawing them in a harness and reading
// back frames, colours, fonts and the accessibility tree. The face tests go from the static rules,
// which map a hue number to a disc and a size to a letter size, to the drawn result. The callout
// tests build their view through callout(), which fixes all but the line of text, and find the
// symbol's colour with symbolHex().
TEST(PersonFaceTest, AnyNumberPicksOneOfSixDiscs) {
  struct Case {
    int hue;
    int index;
  };
  // The index is a remainder that never goes negative. In C++ -7 % 6 is -1, which has to become 5.
  // The two extremes guard against overflow, for instance from negating INT_MIN: it leaves -2,
  // hence 4, and INT_MAX leaves 1.
  const Case cases[] = {{-1, 5}, {5, 5},  {6, 0},  {-6, 0},      {-7, 5},      {13, 1},
                        {4, 4},  {10, 4}, {-2, 4}, {INT_MIN, 4}, {INT_MAX, 1}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(MVPersonFace::discIndex(c.hue), c.index) << c.hue;
}

TEST(PersonFaceTest, DiscAndLetterColoursAreFixedInBothAppearances) {
  struct Case {
    int hue;
    const char *disc, *letter;
  };
  // The hues cover all six discs, with -2 and -1 reaching discs 4 and 5 by wrapping. Disc 4 is the
  // light one and takes a dark letter where the others take white.
  const Case cases[] = {{0, "#8250E6", "#FFFFFF"},  {1, "#1A88D0", "#FFFFFF"},
                        {2, "#3F6B0E", "#FFFFFF"},  {3, "#D93A42", "#FFFFFF"},
                        {-2, "#FFC53D", "#19171F"}, {-1, "#33297A", "#FFFFFF"}};
  // The expected values don't vary with the scheme, so a colour that adapts to dark mode would
  // fail here.
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    for (const Case& c : cases) {
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(ui::View(MVPersonFace{.letter = "M", .hue = c.hue, .size = 44})
                                 .accessibilityIdentifier("face"),
                             {.appearance = scheme});
      EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(), c.disc) << c.hue;
      EXPECT_EQ(h.get(Query::text("M")).textColor()->hex(), c.letter) << c.hue;
    }
  }
}

TEST(PersonFaceTest, LetterIsSizedFromTheDiscInTheLanguagesDisplayFace) {
  struct Case {
    double size, letter;
  };
  // The letter is a whole number of points, a little over two fifths of the disc: 18 of 44, 17 of
  // 40, 24 of 56.
  for (const Case& c : {Case{44, 18}, Case{40, 17}, Case{56, 24}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        ui::View(MVPersonFace{.letter = "A", .size = c.size}).accessibilityIdentifier("face"));
    EXPECT_EQ(h.get(Query::testId("face")).frame(), ui::Rect(0, 0, c.size, c.size));
    const ui::Font font = *h.get(Query::text("A")).font();
    EXPECT_EQ(font.size, c.letter);
    EXPECT_EQ(font.face, "Fredoka-SemiBold");
    EXPECT_EQ(font.relativeTo, ui::TextStyle::title3);
  }
  // The language reaches the face through the environment, not through a field of the view, and
  // Russian selects another display face than the default does.
  ui::EnvironmentValues russian;
  russian.set<appLanguage>("ru");
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVPersonFace{.letter = "Д"}, {.environment = russian});
  EXPECT_EQ(h.get(Query::text("Д")).font()->face, "Nunito-ExtraBold");
}

TEST(PersonFaceTest, SizesThatAreNoLengthDrawAnEmptyFace) {
  // NaN, infinity and negative sizes all become 0, for the letter and for the frame, so a bad size
  // can't spread into the layout around the face.
  for (const double size :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -44.0}) {
    EXPECT_EQ(MVPersonFace::letterSize(size), 0);
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVPersonFace{.letter = "A", .size = size}).accessibilityIdentifier("face"));
    EXPECT_EQ(h.get(Query::testId("face")).frame(), ui::Rect(0, 0, 0, 0));
  }
}

TEST(PersonFaceTest, FaceIsSilent) {
  ui::testkit::ViewFixture f;
  // The face stands next to the name it belongs to. Only the text adds an accessibility element,
  // so the letter isn't read out before the name.
  ui::Harness h = f.show(ui::HStack({MVPersonFace{.letter = "M"}, ui::Text("Maya")}));
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  EXPECT_EQ(h.accessibilityTree().children[0].label, "Maya");
}

// Returns the colour of the first symbol drawn. The fallback text makes a comparison fail with a
// readable message when nothing was drawn.
std::string symbolHex(const ui::Found& found) {
  for (const ui::DisplayItem* item : found.drawn())
    if (const auto* symbol = std::get_if<ui::SymbolItem>(&item->content))
      return symbol->color.hex();
  return "no symbol";
}

MVCallout callout(std::string line) {
  return MVCallout{.title = "Pick a partner",
                   .line = std::move(line),
                   .glyph = "person.2.fill",
                   .hue = MVIconTile::Hue::sky,
                   .action = ui::Button("Choose", [] {})};
}

TEST(CalloutTest, FillsTheWidthOnItsHuesTint) {
  // Tint and ink both depend on the appearance, so each scheme carries its own pair of expected
  // colours.
  for (const auto& [scheme, tint, ink] :
       {std::tuple{ui::ColorScheme::light, "#DBF0FF", "#0B6AA8"},
        std::tuple{ui::ColorScheme::dark, "#14304A", "#8FD3FF"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(callout("They hear when you slip.")).accessibilityIdentifier("c"),
               {.size = {300, 400}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::testId("c")).frame().width, 300);
    EXPECT_EQ(h.get(Query::testId("c")).fillColor()->hex(), tint);
    EXPECT_EQ(symbolHex(h.get(Query::kind("symbol"))), ink);
  }
}

TEST(CalloutTest, SymbolStaysAtTheTopOfAGrowingColumn) {
  for (const double scale : {1.0, 1.5}) {
    ui::testkit::ViewFixture f;
    ui::Harness shortOne = f.show(ui::View(callout("Short.")).accessibilityIdentifier("c"),
                                  {.size = {300, 800}, .textScale = scale});
    // The two 40-letter words are far too wide to share a line in 300 points, so this callout must
    // be taller than the short one at either text scale.
    ui::Harness longOne =
        f.show(ui::View(callout(std::string(40, 'w') + " " + std::string(40, 'w') + " end"))
                   .accessibilityIdentifier("c"),
               {.size = {300, 800}, .textScale = scale});
    EXPECT_GT(longOne.get(Query::testId("c")).frame().height,
              shortOne.get(Query::testId("c")).frame().height);
    const ui::Rect symbol = longOne.get(Query::kind("symbol")).frame();
    const ui::Rect title = longOne.get(Query::text("Pick a partner")).frame();
    // The symbol is tied to the title's top, one point below it. Were it centred on the column, it
    // would move down as the text grows.
    EXPECT_EQ(symbol.y, title.y + 1);
    EXPECT_EQ(title.y, 16);
    // The title starts after 16 of padding, a 22-point symbol slot and a gap of 12, so at x = 50.
    // The symbol is centred in its slot at 16 + 11 = 27, whatever its own width.
    EXPECT_EQ(title.x, 16 + 22 + 12);
    EXPECT_EQ(symbol.x + symbol.width / 2, 16 + 11);
  }
}

TEST(CalloutTest, ReadsTitleAndLineAsOneAndTheActionApart) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(callout("They hear when you slip."));
  const auto& children = h.accessibilityTree().children;
  // Title and line are merged into one element while the button stays a separate one, so it can
  // still be focused and pressed by itself.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_NE(children[0].label.find("Pick a partner"), std::string::npos);
  EXPECT_NE(children[0].label.find("They hear when you slip."), std::string::npos);
  EXPECT_EQ(children[1].label, "Choose");
}

}  // namespace
}  // namespace MarvaneDesign
