// The room header: the row with and without its back button, the pressable name with its
// chevron and hint, the glyph in place of the picture, at most three faces, the shimmering
// line and its band, and the icon button's size.

#include "agent/screens/chat/chat_header.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/screens/chat/chat_icon_button.hpp"
#include "agent/screens/chat/chat_syncing_label.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using ui::Query;

// Makes n people whose id and initials are one capital letter counted up from A, so a test can
// count the drawn faces by their letters. It suits small counts, up to the 26 letters.
std::vector<MVChatReactor> headerFaces(int n) {
  std::vector<MVChatReactor> out;
  for (int i = 0; i < n; ++i) {
    const std::string letter(1, static_cast<char>('A' + i));
    out.push_back({.id = letter, .name = "Member " + letter, .initials = letter, .hue = i});
  }
  return out;
}

// Searches the element and then its children, depth first, since the hint may sit on any element
// below the root and not on the header itself.
bool headerHinted(const ui::AccessibilityElement& e, const std::string& hint) {
  if (e.hint == hint) return true;
  for (const auto& child : e.children)
    if (headerHinted(child, hint)) return true;
  return false;
}

// A plain struct and not a test fixture, so each pass of a loop makes its own and the counters
// start from zero. The header's closures capture this, so the struct must stay alive and in place
// while the header is shown.
struct HeaderShown {
  ui::testkit::ViewFixture f;
  std::vector<MVHaptic> felt;
  int backs = 0;
  int titles = 0;

  // Gives a complete header with both callbacks set. Tests remove or replace single fields to see
  // what depends on them.
  MVChatHeader header() {
    return {.title = "Sober October",
            .line = "1,204 members",
            .faces = headerFaces(2),
            .rowHeight = 56,
            .words = {.back = "Back", .opensPage = "Opens the room’s page"},
            .onBack = [this] { ++backs; },
            .onTitle = [this] { ++titles; }};
  }
  ui::Harness show(const MVChatHeader& h, ui::testkit::ShowOptions shown = {}) {
    auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
    haptics->recorder = [this](MVHaptic k) { felt.push_back(k); };
    shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
    // A size of 320 by 480 is taken to mean that the caller chose none, and becomes 360 by 200. A
    // test that asked for exactly that size would therefore not get it.
    if (shown.size == ui::Size{320, 480}) shown.size = {360, 200};
    return f.show(ui::View(h).accessibilityIdentifier("header"), std::move(shown));
  }
};

TEST(ChatHeaderTest, ThePictureStartsAfterTheBackButtonOrEightPointsIn) {
  for (const bool back : {true, false}) {
    SCOPED_TRACE(back);
    HeaderShown s;
    MVChatHeader header = s.header();
    // Without onBack there is no back button and its 40 points go too, so the title starts at 8 +
    // 36 + 10 = 54 instead of 94.
    if (!back) header.onBack = nullptr;
    ui::Harness h = s.show(header);
    EXPECT_EQ(h.find(Query::label("Back")).has_value(), back);
    // The title follows the 36-point picture and its 10 points.
    EXPECT_EQ(h.get(Query::text("Sober October")).frame().x, 8 + (back ? 40 : 0) + 36 + 10);
    EXPECT_EQ(h.get(Query::testId("header")).frame().height, 56);
  }
}

TEST(ChatHeaderTest, TheNameIsOnePressWithItsChevronAndHintOnlyWithOnTitle) {
  for (const bool pressable : {true, false}) {
    SCOPED_TRACE(pressable);
    HeaderShown s;
    MVChatHeader header = s.header();
    if (!pressable) header.onTitle = nullptr;
    ui::Harness h = s.show(header);
    bool chevron = false;
    // The chevron is drawn as a symbol without words, so it is looked up by name in the display
    // list.
    for (const auto& item : h.displayList())
      if (const auto* symbol = std::get_if<ui::SymbolItem>(&item.content))
        chevron = chevron || symbol->name == "chevron.right";
    EXPECT_EQ(chevron, pressable);
    EXPECT_EQ(headerHinted(h.accessibilityTree(), "Opens the room’s page"), pressable);
    // The press below lands at x 66, the middle of the picture, which runs from 48 to 84 after the
    // back button. The picture thus belongs to the same press as the name.
    const ui::Rect title = h.get(Query::text("Sober October")).frame();
    // A press on the picture's place.
    h.input().pointerDown({8 + 40 + 18, title.y + 4}, 10);
    h.input().tick(10.05);
    h.input().pointerUp({8 + 40 + 18, title.y + 4}, 10.1);
    h.update();
    EXPECT_EQ(s.titles, pressable ? 1 : 0);
    // This has to be read before the back button is tapped, because that tap adds a haptic of its
    // own.
    EXPECT_EQ(s.felt.size(), pressable ? 1u : 0u);
    h.tap(Query::label("Back"));
    EXPECT_EQ(s.backs, 1);
    EXPECT_EQ(s.felt.back(), MVHaptic::controlTap);
  }
}

TEST(ChatHeaderTest, AtMostThreeFacesAndTheLineAfterThem) {
  struct Case {
    int faces;
    std::size_t shown;
  };
  // Covers no faces, fewer than the limit and more than it: five people still draw three faces.
  for (const auto& c : {Case{0, 0}, Case{2, 2}, Case{5, 3}}) {
    SCOPED_TRACE(c.faces);
    HeaderShown s;
    MVChatHeader header = s.header();
    header.faces = headerFaces(c.faces);
    ui::Harness h = s.show(header);
    std::size_t drawn = 0;
    for (const char* letter : {"A", "B", "C", "D", "E"}) drawn += h.count(Query::text(letter));
    EXPECT_EQ(drawn, c.shown);
    // The name marks the column's left edge, and the line's distance from it is the width of the
    // faces. Two faces give 19 + 14 + 5 = 38, three give 52, and none gives 0, so no gap is left
    // for missing faces.
    const double column = h.get(Query::text("Sober October")).frame().x;
    const double line = h.get(Query::text("1,204 members")).frame().x;
    // Faces of 19 points overlapping by 5, then 5 points.
    EXPECT_EQ(line - column, c.shown == 0 ? 0 : 19 + 14.0 * (c.shown - 1) + 5);
  }
}

TEST(ChatHeaderTest, WhileWorkingTheLineShimmersUnlessMotionIsReduced) {
  for (const bool still : {false, true}) {
    SCOPED_TRACE(still);
    HeaderShown s;
    MVChatHeader header = s.header();
    header.working = true;
    header.line = "Connecting…";
    ui::Harness h = s.show(header, {.reduceMotion = still});
    h.update();
    EXPECT_FALSE(h.find(Query::text("M")).has_value());  // no faces
    // The shimmer is recognised by a fill painted with a linear gradient, which must be missing
    // when motion is reduced.
    bool swept = false;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        swept = swept || std::holds_alternative<ui::ResolvedLinear>(fill->paint);
    EXPECT_EQ(swept, !still);
  }
}

TEST(ChatSyncingLabelTest, TheBandSweepsAcrossOnceEvery1Point4Seconds) {
  struct Case {
    double width;
    double seconds;
    double from;
    double to;
  };
  // The band is always 0.55 long and starts beyond the left edge at -1.1. Half a period later, at
  // 0.7, it has moved on by 1.05, and 1.4 brings it back to the start, so 2.1 equals 0.7. A width
  // of zero must still give the ordinary starting band and no division by zero.
  const Case cases[] = {{100, 0, -1.1, -0.55},
                        {100, 0.7, -0.05, 0.5},
                        {100, 1.4, -1.1, -0.55},
                        {100, 2.1, -0.05, 0.5},
                        {0, 0, -1.1, -0.55}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " at " << c.seconds);
    const auto band = MVChatSyncingLabel::band(c.width, c.seconds);
    EXPECT_NEAR(band.from, c.from, 1e-9);
    EXPECT_NEAR(band.to, c.to, 1e-9);
  }
}

TEST(ChatIconButtonTest, AFortyPointCircleAtLeast44High) {
  ui::testkit::ViewFixture f;
  int pressed = 0;
  ui::Harness h = f.show(
      ui::View(MVChatIconButton{
                   .systemImage = "arrow.left", .label = "Back", .action = [&] { ++pressed; }})
          .accessibilityIdentifier("button"),
      {.size = {200, 100}});
  // The circle is 40 wide while the frame is 44 high, so the extra height enlarges the area that
  // takes presses.
  EXPECT_EQ(h.get(Query::testId("button")).frame().size(), (ui::Size{40, 44}));
  h.tap(Query::label("Back"));
  EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace MarvaneChat
