// The own-thread row: what each kind shows, the delete button's reach into the corner, and
// the row's two elements with and without opening.

#include "agent/screens/threads/my_thread_row.hpp"

#include <gtest/gtest.h>

#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using MarvaneDesign::MVThreadIcon;
using ui::Query;

// Gathers the first line of each drawn text in drawing order, so a test can check both what is
// shown and in which order. Texts with no lines are passed over, since front() on an empty vector
// is undefined.
std::vector<std::string> rowTexts(ui::Harness& h) {
  std::vector<std::string> out;
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      if (!t->lines.empty()) out.push_back(t->lines.front().text);
  return out;
}

// Each row is drawn in a fresh fixture and its texts are compared as a whole list, so a text too
// many, one missing or two swapped all fail the case.
TEST(MyThreadRow, ShowsWhatEachKindHolds) {
  // UTF-8 for a middle dot and an en space. The row draws them in the same text as the community
  // or the thread title, so the expected string is the joined one, such as the dot, the space and
  // then "Sleep".
  const std::string dot = "\xC2\xB7\xE2\x80\x82";
  struct Case {
    MVMyThreadRow row;
    // For the removed reply the list holds "Removed" and not "Fern", although an alias is given:
    // the pill takes the alias's place.
    std::vector<std::string> texts;
  } cases[] = {
      {MVMyThreadRow::thread({.title = "Nights", .alias = "Fern", .deleteLabel = "Delete"}),
       {"Fern", "Nights"}},
      {MVMyThreadRow::thread(
           {.title = "Nights", .alias = "Fern", .counts = "4 replies", .deleteLabel = "Delete"}),
       {"Fern", "Nights", "4 replies"}},
      {MVMyThreadRow::thread({.title = "Nights",
                              .alias = "Fern",
                              .community = "Sleep",
                              .pills = {{"Day 3", MVThreadIcon::flame}},
                              .deleteLabel = "Delete"}),
       {"Fern", dot + "Sleep", "Nights", "Day 3"}},
      {MVMyThreadRow::reply({.text = "Walk it off",
                             .alias = "Fern",
                             .threadTitle = "Nights",
                             .deleteLabel = "Delete"}),
       {"Walk it off", "Fern", dot + "Nights"}},
      {MVMyThreadRow::reply(
           {.text = "Walk it off",
            .alias = "Fern",
            .removed = MarvaneDesign::MVThreadPill::Item{"Removed", MVThreadIcon::removed},
            .deleteLabel = "Delete"}),
       {"Walk it off", "Removed"}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(c.row, {.size = {360, 400}});
    EXPECT_EQ(rowTexts(h), c.texts);
  }
  // A removed reply's words are muted.
  ui::testkit::ViewFixture f;
  // Index 4 is the removed reply, the last case above. A case put in before it moves the index,
  // and the colour would then be checked on another row.
  ui::Harness removed = f.show(cases[4].row, {.size = {360, 400}});
  EXPECT_EQ(removed.get(Query::text("Walk it off")).textColor()->hex(), "#565266");
}

TEST(MyThreadRow, TheBinReachesIntoTheCornerAndTheRowOpensOnlyWithAnAction) {
  for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    for (bool opens : {false, true}) {
      SCOPED_TRACE(std::string(direction == ui::LayoutDirection::rightToLeft ? "rtl" : "ltr") +
                   (opens ? " opens" : " still"));
      ui::testkit::ViewFixture f;
      // The actions hold these counters by reference, so they are declared before the harness and
      // outlive it.
      int deletes = 0, opened = 0;
      ui::Harness h =
          f.show(MVMyThreadRow::thread(
                     {.title = "Nights",
                      .alias = "Fern",
                      .deleteLabel = "Delete thread",
                      .onDelete = [&] { ++deletes; },
                      .onOpen = opens ? std::function<void()>([&] { ++opened; }) : nullptr}),
                 {.size = {360, 400}, .direction = direction});
      // The corner 8 points in from the row's edge: inside the face's reach.
      const double x = direction == ui::LayoutDirection::rightToLeft ? 8 : 352;
      // The router presses at a bare point, where h.tap finds its target by query. Only a point
      // can show how far the button reaches: 360 - 8 = 352 left to right, and 8 when mirrored.
      ui::InputRouter input(h.host());
      input.pointerDown({x, 8}, 0);
      input.pointerUp({x, 8}, 0.05);
      EXPECT_EQ(deletes, 1);
      h.tap(Query::text("Nights"));
      EXPECT_EQ(opened, opens ? 1 : 0);
      // The row is two elements: its content, labelled with alias and title, and the delete
      // button. The content is a button only when there is an open action; the delete button is
      // there either way.
      const auto& content = h.get(Query::label("Fern, Nights")).element();
      EXPECT_EQ(has(content.traits, ui::AccessibilityTrait::button), opens);
      EXPECT_TRUE(h.find(Query::label("Delete thread")).has_value());
    }
  }
}

}  // namespace
}  // namespace MarvaneThreads
