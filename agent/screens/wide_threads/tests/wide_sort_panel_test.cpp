// The desktop sort panel: its groups and what each row reports, the scroller's height as a
// table and as measured, and the still form.

#include "agent/screens/wide_threads/wide_sort_panel.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/wide_threads/tests/wide_threads_test_support.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideThreads {
namespace {

using ui::Query;

// Shows a panel of sort orders, languages, an extra row and a note, and checks its height, its
// reading order and what its rows report. panel() builds a full example whose callbacks write into
// a PanelRun, and some tests clear or extend that example before showing it. The callbacks hold a
// reference to the PanelRun, so it has to outlive the harness.
struct PanelRun {
  std::vector<std::string> sorts;
  std::vector<std::pair<std::string, bool>> languages;
  int more = 0;
};

// "new" is the current sort and only "en" is shown, which decides what the taps below must report.
MVWideSortPanel panel(PanelRun& run) {
  return {
      .sortLabel = "Sort by",
      .sorts = {{"helpful", "Most helpful", "Useful first"}, {"new", "Newest"}, {"old", "Oldest"}},
      .sort = "new",
      .onSort = [&run](const std::string& id) { run.sorts.push_back(id); },
      .languagesLabel = "Languages",
      .languages = {{"en", "English"}, {"pl", "Polski", "Wątki po polsku"}},
      .shown = {"en"},
      .onLanguage = [&run](const std::string& id, bool on) { run.languages.emplace_back(id, on); },
      .more = MVWideSortPanel::Option{"all", "All languages"},
      .onMore = [&run] { ++run.more; },
      .note = "Threads in other languages stay hidden."};
}

TEST(WideSortPanel, TakesItsContentsHeightUpTo520) {
  // A height of zero, a negative one or one that is not a number counts as not measured and gives
  // the full 520, not an empty panel; otherwise the content's height is used up to that limit.
  struct Case {
    double measured, height;
  } cases[] = {{0, 520},   {300, 300}, {520, 520},
               {900, 520}, {-4, 520},  {std::numeric_limits<double>::quiet_NaN(), 520}};
  for (const Case& c : cases) EXPECT_EQ(MVWideSortPanel::scrollerHeight(c.measured), c.height);
}

TEST(WideSortPanel, ReportsEachRowsChoiceAndChangesNothingItself) {
  ui::testkit::ViewFixture f;
  PanelRun run;
  ui::Harness h = f.show(panel(run), {.size = {400, 800}});
  h.tap(Query::label("Newest"));  // the current one reports too
  h.tap(Query::label("Oldest"));
  h.tap(Query::label("English"));
  // A row with a second line is labelled with both, joined by a comma.
  h.tap(Query::label("Polski, Wątki po polsku"));
  h.tap(Query::label("All languages"));
  EXPECT_EQ(run.sorts, (std::vector<std::string>{"new", "old"}));
  // Each language reports the state it would change to: English is shown, so it asks for false,
  // and Polski is not, so it asks for true.
  EXPECT_EQ(run.languages,
            (std::vector<std::pair<std::string, bool>>{{"en", false}, {"pl", true}}));
  EXPECT_EQ(run.more, 1);
  // "Oldest" was tapped and reported, yet "Newest" stays marked, because the mark follows the sort
  // passed in.
  EXPECT_TRUE(h.get(Query::label("Newest")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h.get(Query::label("Oldest")).element().hasTrait(ui::AccessibilityTrait::selected));
}

TEST(WideSortPanel, Is340WideAndAsTallAsItsContentOnceMeasured) {
  ui::testkit::ViewFixture f;
  PanelRun run;
  ui::Harness h = f.show(ui::View(panel(run)).accessibilityLabel("panel"), {.size = {600, 900}});
  // Until the content is measured the scroller stands at 520, so the smaller height can be read
  // only after another pass.
  h.update();
  const ui::Rect shown = h.get(Query::label("panel")).frame();
  EXPECT_EQ(shown.width, 340);
  EXPECT_LT(shown.height, 520);
  // The note, last, ends 12 + 8 above the panel's foot: nothing is cut and nothing is left.
  EXPECT_DOUBLE_EQ(h.get(Query::label("Threads in other languages stay hidden.")).frame().maxY(),
                   shown.maxY() - 12 - 8);
}

TEST(WideSortPanel, ScrollsContentTallerThan520AndDrawnStillShowsItAll) {
  for (const bool still : {false, true}) {
    ui::testkit::ViewFixture f;
    PanelRun run;
    MVWideSortPanel tall = panel(run);
    for (int i = 0; i < 20; ++i)
      tall.languages.push_back({"l" + std::to_string(i), "Language " + std::to_string(i)});
    ui::EnvironmentValues env;
    env.set<MarvaneDesign::mvDrawsStill>(still);
    // The surface is 2000 high, so only the panel's own limit can hold it to 520.
    ui::Harness h = f.show(ui::View(tall).accessibilityLabel("panel"),
                           {.size = {600, 2000}, .environment = env});
    h.update();
    EXPECT_EQ(h.count(Query::kind("scrollView")), still ? 0u : 1u);
    if (still) {
      EXPECT_GT(h.get(Query::label("panel")).frame().height, 520);
    } else {
      EXPECT_EQ(h.get(Query::kind("scrollView")).frame().height, 520);
    }
  }
}

TEST(WideSortPanel, LeavesOutTheGroupsItHasNothingFor) {
  // The extra row goes with the languages. When the languages stand alone their heading is left
  // out, but "Sort by" is kept even when the sorts are the only group.
  struct Case {
    bool sorts, languages, note;
    std::vector<std::string> read;
  } cases[] = {
      {false, true, false, {"English", "Polski, Wątki po polsku", "All languages"}},
      {true, false, false, {"Sort by", "Most helpful, Useful first", "Newest", "Oldest"}},
      {true,
       true,
       true,
       {"Sort by", "Most helpful, Useful first", "Newest", "Oldest", "Languages", "English",
        "Polski, Wątki po polsku", "All languages", "Threads in other languages stay hidden."}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    PanelRun run;
    MVWideSortPanel p = panel(run);
    if (!c.sorts) p.sorts.clear();
    if (!c.languages) {
      p.languages.clear();
      // The extra row is held apart from the language list, so emptying the list does not remove
      // it; both go for this case.
      p.more.reset();
    }
    if (!c.note) p.note.clear();
    ui::Harness h = f.show(p, {.size = {400, 800}});
    EXPECT_EQ(testing::readingOrder(h), c.read);
  }
}

}  // namespace
}  // namespace MarvaneWideThreads
