// A person in a list: the second line's colour for friends and for someone here, the dots on
// the avatar, and the row's button that ticks, with the trailing view kept outside it.

#include "agent/screens/profile/person_row.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using ui::Query;

// The four cases cross both flags to show that the green is an OR of friendsLine and here, while
// the symbol follows friendsLine alone: with only here set, the line is leafInk and no symbol is
// drawn.
TEST(PersonRowTest, TheSecondLineIsGreenForFriendsOrSomeoneHere) {
  struct Case {
    bool friendsLine, here;
    // A pointer to the token, not a resolved colour, so the scheme is chosen where the colours are
    // compared.
    const ui::Color* colour;
    bool friendsSymbol;
  } cases[] = {{false, false, &MVColor::text3, false},
               {true, false, &MVColor::leafInk, true},
               {false, true, &MVColor::leafInk, false},
               {true, true, &MVColor::leafInk, true}};
  for (const auto& c : cases) {
    // The flags print as digits, so a failure under "10" is the case with friendsLine set and here
    // unset.
    SCOPED_TRACE(std::to_string(c.friendsLine) + std::to_string(c.here));
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVPersonRow{.name = "Ada",
                                       .line = "2 in common",
                                       .friendsLine = c.friendsLine,
                                       .here = c.here,
                                       .initials = "A"},
                           {.size = {390, 100}});
    EXPECT_EQ(h.get(Query::text("2 in common")).textColor()->hex(),
              c.colour->resolve(ui::ColorScheme::light).hex());
    EXPECT_EQ(h.get(Query::text("Ada")).textColor()->hex(),
              MVColor::text.resolve(ui::ColorScheme::light).hex());
    EXPECT_EQ(h.count(Query::kind("symbol")), c.friendsSymbol ? 1u : 0u);
    // The least name height that passes is 16, since 16 + 20 = 36.
    EXPECT_GE(h.get(Query::text("Ada")).frame().height + 20, 36) << "the padded texts";
  }
  // Without a line, one line of text.
  ui::testkit::ViewFixture f;
  // The avatar's initials are a text too, so a row without a line counts 2; a second line left in
  // place as a text of its own would make it 3.
  ui::Harness one = f.show(MVPersonRow{.name = "Ada", .initials = "A"}, {.size = {390, 100}});
  EXPECT_EQ(one.count(Query::kind("text")), 2u) << "the name and the avatar's initials";
}

// At two widths, both appearances and a large text size: one line each, the trailing view whole
// at the row's end, the line in the appearance's green.
TEST(PersonRowTest, NarrowDarkAndLargeTheRowKeepsItsLinesAndItsTrailingView) {
  // Two widths, two appearances and two text scales make eight shows, each on a fixture of its own
  // so that nothing carries over from the one before.
  for (const double width : {390.0, 240.0})
    for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark})
      for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(std::to_string(width) + " " + std::to_string(scale));
        ui::testkit::ViewFixture f;
        // The name and the line are both long, so at 240 wide and scale 1.5 they compete with the
        // button for room.
        ui::Harness h = f.show(MVPersonRow{.name = "Katherine Johnson of the long name",
                                           .line = "3 friends in common with you",
                                           .friendsLine = true,
                                           .initials = "KJ",
                                           .trailing = ui::Button(ui::Text("Follow"), [] {})},
                               {.size = {width, 200}, .appearance = scheme, .textScale = scale});
        const ui::Rect follow = h.get(Query::text("Follow")).frame();
        // The button's right edge may touch the row's edge but not pass it; the 1e-9 only absorbs
        // floating-point rounding.
        EXPECT_LE(follow.x + follow.width, width + 1e-9);
        // The name must end where the button starts or before it. With the check above, this fixes
        // the order from left to right: name, button, edge of the row.
        EXPECT_LE(h.get(Query::text("Katherine Johnson of the long name")).frame().x +
                      h.get(Query::text("Katherine Johnson of the long name")).frame().width,
                  follow.x + 1e-9);
        EXPECT_EQ(h.get(Query::text("3 friends in common with you")).textColor()->hex(),
                  MVColor::leafInk.resolve(scheme).hex());
        // The avatar and the texts are read as one element holding the name and the line.
        std::function<bool(const ui::AccessibilityElement&)> oneElement =
            [&](const ui::AccessibilityElement& e) {
              // Both strings have to be in the same label. Finding them in two neighbouring
              // elements would mean that the row is read in two stops.
              if (e.label.find("Katherine Johnson of the long name") != std::string::npos &&
                  e.label.find("3 friends in common with you") != std::string::npos)
                return true;
              // The lambda calls itself through the std::function it is stored in, which it holds
              // by reference, so it may only run while oneElement is alive. An element without
              // children gives false here, which ends the search on that branch.
              return std::any_of(e.children.begin(), e.children.end(), oneElement);
            };
        EXPECT_TRUE(oneElement(h.host().accessibilityTree()));
      }
}

// Both rounds make the same press and the same tap, and only onOpen differs. That shows the
// callback's presence is what turns the main part into a button.
TEST(PersonRowTest, WithOnOpenTheMainPartIsAButtonThatTicksAndTheTrailingViewIsItsOwn) {
  for (const bool opens : {false, true}) {
    SCOPED_TRACE(opens);
    ui::testkit::ViewFixture f;
    // The callbacks hold these counters by reference, so they are declared before the row and the
    // harness that use them.
    int opened = 0, followed = 0;
    MVPersonRow row{.name = "Ada", .initials = "A", .trailing = ui::Button(ui::Text("Follow"), [&] {
                                                      ++followed;
                                                    })};
    if (opens) row.onOpen = [&] { ++opened; };
    ui::Harness h = f.show(row, {.size = {390, 100}});
    // A press as a pointer makes it: the row's button ticks as it goes down.
    const ui::Rect name = h.get(Query::text("Ada")).frame();
    // The middle of the name lies in the main part, away from the trailing button.
    const ui::Point at{name.x + name.width / 2, name.y + name.height / 2};
    // The press goes in as raw pointer events because in the first round there is no row button to
    // tap, and the press must then simply do nothing.
    h.input().pointerDown(at, 0);
    h.input().pointerUp(at, 0.1);
    h.update();
    EXPECT_EQ(opened, opens ? 1 : 0);
    // Read before Follow is tapped, so that only the press on the name can have played anything.
    EXPECT_EQ(f.haptics.played.size(), opens ? 1u : 0u);
    EXPECT_TRUE(h.tap(Query::text("Follow")));
    // Expected in both rounds: the trailing button works whether or not the row around it opens.
    EXPECT_EQ(followed, 1);
    // After the press on the name the count stays at 1; a tap on Follow that also reached the row
    // would make it 2.
    EXPECT_EQ(opened, opens ? 1 : 0) << "the trailing view's tap opens nothing";
  }
}

TEST(PersonRowTest, TheHereAndNewDotsSitOnTheAvatar) {
  // Counts the fills painted in one flat colour, as resolved for the light scheme. Items that
  // aren't fills, and fills whose paint isn't a plain RGBA, give a null get_if and are skipped;
  // each match adds 1 through the bool.
  const auto fills = [](ui::Harness& h, const ui::Color& colour) {
    std::size_t n = 0;
    const auto wanted = colour.resolve(ui::ColorScheme::light);
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (const auto* c = std::get_if<ui::RGBA>(&fill->paint)) n += *c == wanted;
    return n;
  };
  ui::testkit::ViewFixture f;
  ui::Harness plain = f.show(MVPersonRow{.name = "Ada", .initials = "A"}, {.size = {390, 100}});
  ui::Harness marked =
      f.show(MVPersonRow{.name = "Ada", .here = true, .initials = "A", .isNew = true},
             {.size = {390, 100}});
  // The plain row has no leaf fill at all, so the single one in the marked row must come from the
  // flags.
  EXPECT_EQ(fills(plain, MVColor::leaf), 0u);
  EXPECT_EQ(fills(marked, MVColor::leaf), 1u);
  // Compared as a difference, so brand fills that the plain row may have itself don't matter. If
  // the marked row had fewer, the unsigned subtraction would wrap to a huge number and the check
  // would still fail.
  EXPECT_EQ(fills(marked, MVColor::brand) - fills(plain, MVColor::brand), 1u);
}

}  // namespace
}  // namespace MarvaneProfile
