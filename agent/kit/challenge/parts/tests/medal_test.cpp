// The rank medal and the tint icon button.

#include "agent/kit/challenge/parts/medal.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "agent/kit/challenge/parts/tint_icon_button.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Collects the hex colours of the solid fills in display-list order. Other kinds of item, and
// fills whose paint is not one solid colour, are passed over, so an empty result means that no
// solid fill was drawn.
std::vector<std::string> fillsOf(ui::Harness& h) {
  std::vector<std::string> out;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (auto c = ui::solidColor(fill->paint)) out.push_back(c->hex());
  return out;
}

// The coin and figure colours are fixed: the same hex values are expected in light and dark.
// Comparing the whole list also fixes the order of face and lip and rules out any further solid
// fill.
TEST(MedalTest, TheFirstThreeAreCoinsOverTheirLipsInBothAppearances) {
  struct Case {
    int rank;
    std::vector<std::string> fills;  // the face, then the lip 2 lower
  };
  for (const Case& c : {Case{1, {"#FFC53D", "#E0A21A"}}, Case{2, {"#D9D6E3", "#BCB9C8"}},
                        Case{3, {"#E8A46A", "#C77B3A"}}})
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      ui::Harness h =
          f.show(ui::View(MVMedal{.rank = c.rank, .size = 40}).accessibilityIdentifier("m"),
                 {.appearance = scheme});
      EXPECT_EQ(fillsOf(h), c.fills) << c.rank;
      const std::string figure = std::to_string(c.rank);
      EXPECT_EQ(h.get(Query::text(figure)).textColor()->hex(), "#19171F");
      EXPECT_DOUBLE_EQ(h.get(Query::text(figure)).font()->size, 22);
      // The lip adds nothing to the layout: the medal still measures exactly its size.
      EXPECT_EQ(h.get(Query::testId("m")).frame(), ui::Rect(0, 0, 40, 40));
      // The medal puts no element in the accessibility tree, so a screen reader gets nothing from
      // it, not even the figure.
      EXPECT_TRUE(h.accessibilityTree().children.empty());
    }
}

// Zero, negative ranks and ranks from 4 up get no coin, and the extremes of int must still print
// in full.
TEST(MedalTest, AnyOtherRankIsAPlainGreyFigureAtLeastTheSizeWide) {
  for (const int rank : {0, -3, 4, 12345, INT_MIN, INT_MAX}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVMedal{.rank = rank, .size = 28}).accessibilityIdentifier("m"));
    const std::string figure = std::to_string(rank);
    EXPECT_TRUE(fillsOf(h).empty()) << rank;
    EXPECT_EQ(*h.get(Query::text(figure)).textColor(),
              MVColor::text3.resolve(ui::ColorScheme::light));
    EXPECT_DOUBLE_EQ(h.get(Query::text(figure)).font()->size, 16);
    // Text takes 8 points a character here, and the size is the least width. "4" needs 8 and so
    // stays at 28, "12345" takes 40, and the lowest int, with its 11 characters, takes 88.
    EXPECT_EQ(h.get(Query::testId("m")).frame().width, std::max(28.0, 8.0 * figure.size()));
  }
}

// The button counts as usable only when its own flag and its container both allow it, so each of
// the two is switched off in turn. The circle's tint is expected to be the same in all three
// cases; only the symbol's colour and the tap count change.
TEST(TintIconButtonTest, DisabledByItselfOrItsContainerItFadesItsSymbolAndIgnoresTaps) {
  struct Case {
    bool enabled;
    bool container;
    bool usable;
  };
  for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}})
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      // Declared before the harness because the button's action holds a reference to it, so it
      // outlives the view that may call it.
      int taps = 0;
      ui::Harness h = f.show(ui::View(MVTintIconButton{.systemName = "xmark",
                                                       .label = "Close",
                                                       .ink = MVColor::ink,
                                                       .tint = MVColor::brandTint,
                                                       .enabled = c.enabled,
                                                       .action = [&] { ++taps; }})
                                 .disabled(!c.container),
                             {.appearance = scheme});
      EXPECT_EQ(h.get(Query::label("Close")).frame(), ui::Rect(0, 0, 44, 44));
      EXPECT_EQ(*h.get(Query::label("Close")).fillColor(), MVColor::brandTint.resolve(scheme));
      // Stays empty if no symbol is drawn, which makes the comparison below fail instead of
      // passing unnoticed.
      std::optional<ui::RGBA> symbol;
      for (const auto& item : h.displayList())
        if (const auto* s = std::get_if<ui::SymbolItem>(&item.content)) symbol = s->color;
      EXPECT_EQ(symbol, (c.usable ? MVColor::ink : MVColor::textFaint).resolve(scheme));
      h.tap(Query::label("Close"));
      EXPECT_EQ(taps, c.usable ? 1 : 0);
    }
}

}  // namespace
}  // namespace MarvaneDesign
