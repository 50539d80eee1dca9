// The sort and language sheet: which sections it shows, where its dividers go, and what each
// row reports without changing the sheet.

#include "agent/screens/threads/thread_sort_sheet.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using Option = MVThreadSortSheet::Option;
using ui::Query;

// Tallies what the sheet's callbacks deliver, in order of arrival. A language entry pairs the id
// with the state asked for, so a test can tell a request to turn on from one to turn off.
struct Reported {
  std::vector<std::string> sorts;
  std::vector<std::pair<std::string, bool>> languages;
  int more = 0, done = 0, closed = 0;
};

// Builds a sheet with "new" as the chosen sort and "en" as the one language shown; the tests'
// expected values rest on these two. The callbacks capture r by reference, so the Reported must
// outlive the sheet and whatever is rendered from it.
MVThreadSortSheet sheet(Reported& r, std::vector<Option> sorts, std::vector<Option> languages,
                        std::optional<Option> more, std::string note) {
  return {.title = "Sort threads",
          .closeLabel = "Close",
          .sortLabel = "Sort by",
          .sorts = std::move(sorts),
          .sort = "new",
          .onSort = [&r](const std::string& id) { r.sorts.push_back(id); },
          .languagesLabel = "Languages",
          .languages = std::move(languages),
          .shown = {"en"},
          .onLanguage = [&r](const std::string& id, bool on) { r.languages.emplace_back(id, on); },
          .more = std::move(more),
          .onMore = [&r] { ++r.more; },
          .note = std::move(note),
          .done = "Done",
          .onDone = [&r] { ++r.done; },
          .onClose = [&r] { ++r.closed; }};
}

// Counts the dividers by shape: a fill whose path is exactly 1 point high adds one, since the
// comparison yields 0 or 1. Another 1-point fill drawn by the sheet would be counted too.
std::size_t hairlines(ui::Harness& h) {
  std::size_t n = 0;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      n += fill->path.bounds().height == 1;
  return n;
}

TEST(ThreadSortSheet, ShowsTheSectionsItHasAndDividesOnlyBetweenRows) {
  const std::vector<Option> sorts{{"helpful", "Most helpful"}, {"new", "Newest"}};
  const std::vector<Option> languages{{"en", "English"}, {"pl", "Polski"}};
  const Option all{"all", "All languages", "See every language"};
  struct Case {
    std::vector<Option> sorts, languages;
    std::optional<Option> more;
    std::string note;
    bool sortHead, languageHead, hint;
    // Written as one sum per section: n rows need n - 1 dividers. Two sorts give 1, and two
    // languages followed by the "All languages" row give 2, hence 1 + 2. That row alone adds none
    // but still brings the Languages heading. With no sorts, neither heading is expected.
    std::size_t dividers;
  } cases[] = {
      {sorts, languages, all, "Pick any", true, true, true, 1 + 2},
      {sorts, languages, std::nullopt, "", true, true, false, 1 + 1},
      {{}, languages, std::nullopt, "", false, false, false, 1},
      {sorts, {}, all, "", true, true, false, 1},
      {sorts, {}, std::nullopt, "", true, false, false, 1},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    Reported r;
    ui::Harness h = f.show(sheet(r, c.sorts, c.languages, c.more, c.note), {.size = {380, 900}});
    EXPECT_EQ(h.find(Query::text("Sort by")).has_value(), c.sortHead);
    EXPECT_EQ(h.find(Query::text("Languages")).has_value(), c.languageHead);
    EXPECT_EQ(h.find(Query::text("Pick any")).has_value(), c.hint);
    // On failure the message ends with the two row counts side by side, so 02 means no sorts and
    // two languages.
    EXPECT_EQ(hairlines(h), c.dividers) << c.sorts.size() << c.languages.size();
  }
}

TEST(ThreadSortSheet, ReportsEveryChoiceAndChangesNothingItself) {
  ui::testkit::ViewFixture f;
  Reported r;
  ui::Harness h =
      f.show(sheet(r, {{"helpful", "Most helpful"}, {"new", "Newest"}},
                   {{"en", "English"}, {"pl", "Polski"}}, Option{"all", "All languages"}, ""),
             {.size = {380, 900}});
  // Taken before the taps so that the same check at the end shows the selection has stayed put.
  EXPECT_TRUE(
      has(h.get(Query::label("Newest")).element().traits, ui::AccessibilityTrait::selected));
  h.tap(Query::label("Newest"));  // the chosen one again
  h.tap(Query::label("Most helpful"));
  // English is in the shown set, so its tap asks for false; Polski is not, so its tap asks for
  // true.
  h.tap(Query::text("English"));
  h.tap(Query::text("Polski"));
  h.tap(Query::text("All languages"));
  h.tap(Query::label("Done"));
  h.tap(Query::label("Close"));
  EXPECT_EQ(r.sorts, (std::vector<std::string>{"new", "helpful"}));
  EXPECT_EQ(r.languages, (std::vector<std::pair<std::string, bool>>{{"en", false}, {"pl", true}}));
  EXPECT_EQ(r.more, 1);
  EXPECT_EQ(r.done, 1);
  EXPECT_EQ(r.closed, 1);
  // Until the caller renders it again the sheet shows what it was given.
  EXPECT_TRUE(
      has(h.get(Query::label("Newest")).element().traits, ui::AccessibilityTrait::selected));
  // The tap on English asked to turn it off, yet its value still reads as on, because the sheet's
  // input was not updated.
  EXPECT_EQ(h.get(Query::label("English")).element().value, "1");
}

TEST(ThreadSortSheet, ASortThatMatchesNoOptionChoosesNone) {
  ui::testkit::ViewFixture f;
  Reported r;
  MVThreadSortSheet s =
      sheet(r, {{"helpful", "Most helpful"}, {"new", "Newest"}}, {}, std::nullopt, "");
  // No option has this id. Neither row may be marked, so the sheet must not fall back to the first
  // one.
  s.sort = "gone";
  ui::Harness h = f.show(s, {.size = {380, 900}});
  for (const char* label : {"Most helpful", "Newest"})
    EXPECT_FALSE(
        has(h.get(Query::label(label)).element().traits, ui::AccessibilityTrait::selected));
}

}  // namespace
}  // namespace MarvaneThreads
