// The narrow thread row: what the byline shows, where the row and its pieces take presses,
// the more menu, the reading order, its frames at two widths and large text, its colours, and
// right to left.

#include "agent/screens/threads/thread_row.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using MarvaneDesign::MVThreadIcon;
using ui::Query;

// Shows one narrow thread row per case and checks it from outside: the texts in drawing order, the
// presses that reach its callbacks, the accessibility tree, and frames and colours at given sizes.
// Optional parts are varied through tables whose expected texts also fix their order. Presses are
// sent through an InputRouter at points taken from the frames of shown texts and labels, so those
// tests follow the layout, while the last test and the menu's face are held to exact numbers.
const std::string kDot = "\xC2\xB7";

// Takes the first line of each drawn text. A text that has a line with nothing in it still adds an
// empty string, which is how an excerpt of spaces can be told from one that is left out.
std::vector<std::string> texts(ui::Harness& h) {
  std::vector<std::string> out;
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      if (!t->lines.empty()) out.push_back(t->lines.front().text);
  return out;
}

std::size_t globes(ui::Harness& h) {
  // The globe is the only 14-point glyph of a bare byline: its ring's stroke.
  std::size_t n = 0;
  // A path's bounds are in the glyph's own 24-unit grid, before the transform, so the width of 18
  // and the scale of 14 / 24 are checked apart. A ring of the same width drawn at another glyph
  // size is not counted.
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::StrokeItem>(&item.content))
      if (std::abs(s->path.bounds().width - 18) < 1e-6 &&
          std::abs(item.transform.a - 14.0 / 24) < 1e-9)
        ++n;
  return n;
}

TEST(ThreadRow, TheBylineSeparatesOnlyWhatIsShown) {
  // A blank alias drops out together with its dot. For the public label, no value means no globe,
  // but an empty one still shows the globe without words, and that globe earns a dot when
  // something stands before it: "2 h", dot, then the title. With neither alias nor time it stands
  // alone and there is no dot.
  struct Case {
    std::string alias;
    std::optional<std::string> time, publicLabel;
    std::vector<std::string> texts;
    std::size_t globes;
  } cases[] = {
      {"Quiet Cedar", "2 h", "Public", {"Quiet Cedar", kDot, "2 h", kDot, "Title"}, 1},
      {"  ", "2 h", std::nullopt, {"2 h", "Title"}, 0},
      {"  ", std::nullopt, "", {"Title"}, 1},
      {"  ", "2 h", "", {"2 h", kDot, "Title"}, 1},
      {"Fern", std::nullopt, std::nullopt, {"Fern", "Title"}, 0},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVThreadRow{.alias = c.alias,
                                       .time = c.time,
                                       .publicLabel = c.publicLabel,
                                       .title = "Title",
                                       .label = "row"},
                           {.size = {360, 400}});
    EXPECT_EQ(texts(h), c.texts) << c.alias;
    EXPECT_EQ(globes(h), c.globes) << c.alias;
  }
}

TEST(ThreadRow, ShowsPlacePillsAndExcerptOnlyWhenItHasThem) {
  // An empty excerpt draws no text, and one of spaces draws a single empty line. The place shows
  // its short name "Sleep"; "Sleep community" is not among the drawn texts. Place, pills and
  // excerpt follow the title in that order.
  struct Case {
    std::optional<MVThreadRowPlace> place;
    std::vector<MarvaneDesign::MVThreadPill::Item> pills;
    std::optional<std::string> excerpt;
    std::vector<std::string> texts;
  } cases[] = {
      {std::nullopt, {}, "", {"Fern", "Title"}},
      {std::nullopt, {}, "   ", {"Fern", "Title", ""}},  // spaces keep their line
      {MVThreadRowPlace{"Sleep", "Sleep community"},
       {{"Nights", MVThreadIcon::moon}},
       "Words",
       {"Fern", "Title", "Sleep", "Nights", "Words"}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVThreadRow{.alias = "Fern",
                                       .title = "Title",
                                       .place = c.place,
                                       .pills = c.pills,
                                       .excerpt = c.excerpt,
                                       .label = "row"},
                           {.size = {360, 400}});
    EXPECT_EQ(texts(h), c.texts);
  }
}

TEST(ThreadRow, APressAnywhereButOnItsTargetsOpensTheThread) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> ran;
  // Each callback made here adds its name to `ran`, so one list holds both which targets ran and
  // in what order.
  const auto note = [&](std::string what) { return [&ran, what] { ran.push_back(what); }; };
  ui::Harness h =
      f.show(MVThreadRow{.alias = "Fern",
                         .title = "A title",
                         .place = MVThreadRowPlace{"Sleep", "Sleep community", note("place")},
                         .excerpt = "Some words",
                         .replies = MVThreadRowReplies{"Reply", "Replies", "4", note("replies")},
                         .share = MVThreadRowShare{"Share", note("share")},
                         .label = "Fern: A title",
                         .action = note("row")},
             {.size = {360, 400}});
  ui::InputRouter input(h.host());
  const auto press = [&](ui::Point p) {
    input.pointerDown(p, 0);
    input.pointerUp(p, 0.05);
  };
  // The title and the excerpt are not targets of their own, so a press on either has to come
  // through as the row's.
  press(testing::centre(h.get(Query::text("A title")).frame()));
  press(testing::centre(h.get(Query::text("Some words")).frame()));
  const ui::Rect place = h.get(Query::text("Sleep")).frame();
  press(testing::centre(place));
  press(ui::Point{place.midX(), place.y - 12});  // above the pill, still in its reach
  press(testing::centre(h.get(Query::label("Replies")).frame()));
  press(testing::centre(h.get(Query::label("Share")).frame()));
  // Six presses leave six entries: a press on the place, the replies or share must not run the
  // row's action as well.
  EXPECT_EQ(ran, (std::vector<std::string>{"row", "row", "place", "place", "replies", "share"}));
  // The wash shows while held, with one tick as the press begins.
  const std::size_t ticks = f.haptics.played.size();
  // This press is not released, as the wash is there only while it is held. The clock moves on a
  // second and the view is updated before the colour is read, and `ticks` was taken beforehand so
  // that only this press is counted.
  input.pointerDown(testing::centre(h.get(Query::text("A title")).frame()), 1);
  f.clock.advance(1);
  h.update();
  EXPECT_EQ(f.haptics.played.size(), ticks + 1);
  EXPECT_EQ(h.get(Query::label("Fern: A title")).fillColor()->hex(), "#E8E6F0");
}

TEST(ThreadRow, WithoutAnActionAPressDoesNothingButTheLabelIsStillReadFirst) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadRow{.alias = "Fern",
                                     .title = "A title",
                                     .share = MVThreadRowShare{"Share", [] {}},
                                     .more = MVThreadRowMore{"More", {{.title = "Report"}}},
                                     .label = "Fern: A title"},
                         {.size = {360, 400}});
  ui::InputRouter input(h.host());
  // The same held press as in the test above, where it plays a tick; without an action it must
  // play none.
  input.pointerDown(testing::centre(h.get(Query::text("A title")).frame()), 0);
  f.clock.advance(1);
  h.update();
  EXPECT_TRUE(f.haptics.played.empty());
  // Read: the row, the share button, then the more menu last.
  std::vector<std::string> order;
  // Goes through the tree depth first, a parent before its children, and passes over elements
  // without a label while still visiting what is inside them.
  std::function<void(const ui::AccessibilityElement&)> walk = [&](const auto& e) {
    if (!e.label.empty()) order.push_back(e.label);
    for (const auto& c : e.children) walk(c);
  };
  walk(h.accessibilityTree());
  // The list is complete, so it also shows that the alias and the title are not read again on
  // their own after the row's label.
  EXPECT_EQ(order, (std::vector<std::string>{"Fern: A title", "Share", "More"}));
  EXPECT_FALSE(
      has(h.get(Query::label("Fern: A title")).element().traits, ui::AccessibilityTrait::button));
}

TEST(ThreadRow, TheMoreMenuOpensItsItemsUnlessMenusAreStill) {
  // A menu needs both items and an environment that does not hold menus still; lacking either, the
  // same click opens nothing.
  struct Case {
    bool still;
    std::vector<MarvaneDesign::MVThreadAction::MenuItem> items;
    std::size_t menus;
  } cases[] = {{false,
                {{.title = "Copy link", .systemImage = "link"},
                 {.title = "Report", .destructive = true, .startsGroup = true}},
                1},
               {true, {{.title = "Report"}}, 0},
               {false, {}, 0}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvThreadMenusStill>(c.still);
    ui::Harness h = f.show(MVThreadRow{.alias = "Fern",
                                       .title = "T",
                                       .more = MVThreadRowMore{"More", c.items},
                                       .label = "row"},
                           {.size = {360, 400}, .environment = env});
    // The element is looked up in all three cases, so the more face has to be there even when it
    // has nothing to open.
    h.click(Query::label("More"));
    const auto menus = h.input().takeMenus();
    // An ASSERT, since the lines below index into `menus` and must not run when the count is
    // wrong.
    ASSERT_EQ(menus.size(), c.menus);
    if (c.menus) {
      ASSERT_EQ(menus[0].items.size(), 2u);
      EXPECT_EQ(menus[0].items[0].systemImage, "link");
      EXPECT_TRUE(menus[0].items[1].destructive);
      EXPECT_FALSE(menus[0].items[1].startsGroup);  // this menu has no groups
    }
    // The 44-point face ends 12 into the row's trailing padding (its dots centred 22 in
    // from there), and a press there opens the menu.
    double dots = 0;
    // Every fill overwrites `dots`, so the last one drawn counts. This holds only while the dots
    // are the last fill of the row.
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        dots = testing::drawnCentreX(item, fill->path);
    // 360 - 16 is the content's edge at 344; 12 further is the face's end at 356, and 22 back from
    // there is 334.
    EXPECT_NEAR(dots, 360 - 16 + 12 - 22, 1e-9);
    if (c.menus) {
      ui::InputRouter input(h.host());
      // At 353 the press is past the content's edge at 344 but inside the face, which ends at 356.
      // The height is taken from the alias, on whose line the face stands.
      const double y = h.get(Query::text("Fern")).frame().midY();
      input.pointerDown({353, y}, 2);
      input.pointerUp({353, y}, 2.05);
      EXPECT_EQ(input.takeMenus().size(), 1u);
    }
  }
}

TEST(ThreadRow, FramesAtTwoWidthsAndLargeTextColoursAndRightToLeft) {
  const MVThreadRow row{.alias = "Quiet Cedar",
                        .time = "2 h",
                        .title = "A title that is long enough to wrap onto a second line at least",
                        .label = "row",
                        .action = [] {}};
  struct Case {
    double width, scale;
    ui::ColorScheme scheme;
    ui::LayoutDirection direction;
    const char* titleInk;
  } cases[] = {{360, 1, ui::ColorScheme::light, ui::LayoutDirection::leftToRight, "#19171F"},
               {240, 1, ui::ColorScheme::dark, ui::LayoutDirection::leftToRight, "#EDEBF2"},
               {360, 1.5, ui::ColorScheme::light, ui::LayoutDirection::rightToLeft, "#19171F"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(row, {.size = {c.width, 800},
                                 .appearance = c.scheme,
                                 .textScale = c.scale,
                                 .direction = c.direction});
    const auto title = h.get(Query::text(row.title));
    EXPECT_EQ(title.textColor()->hex(), c.titleInk);
    // The 32 is the row's padding of 16 on either side.
    EXPECT_LE(title.frame().width, c.width - 32);
    EXPECT_GT(title.linesShown().size(), 1u);
    EXPECT_LE(title.linesShown().size(), 3u);
    // 24 at normal text and 36 at 1.5, which is also where its growth stops. The title's top moves
    // with it, from 12 + 24 + 8 = 44 to 56.
    const double mark = 24 * std::min(c.scale, 1.5);  // the alias mark grows with the text
    EXPECT_EQ(title.frame().y, 12 + mark + 8);        // under the byline
    const ui::Rect alias = h.get(Query::text("Quiet Cedar")).frame();
    // From left to right the alias starts at 16 + 24 + 4 + 4 = 48. From right to left the same
    // steps are taken from the other side with the larger mark, so it ends at 360 - 16 - 36 - 4 -
    // 4 = 300.
    if (c.direction == ui::LayoutDirection::rightToLeft)
      EXPECT_EQ(alias.maxX(), c.width - 16 - mark - 4 - 4);  // the byline starts at the right
    else
      EXPECT_EQ(alias.x, 16 + mark + 4 + 4);
    // The font has no such cap in this check: at 1.5 the title is 25.5 points.
    EXPECT_EQ(title.font()->size, 17 * c.scale);
  }
}

}  // namespace
}  // namespace MarvaneThreads
