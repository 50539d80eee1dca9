/*
 * Turns small sample records into thread rows and stacks them with dividers. The body reads a set
 * of marked keys from the context; flatRow builds a row from a sample, the page and that set, and
 * the row's helpful action toggles its key in the same set. Variants are made by building an
 * ordinary row first and then clearing or replacing parts of it. The everyday rows come first, and
 * the edge rows follow when asked for.
 */
#include "agent/screens/community/threads_board_flat_rows.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/screens/community/internal/board_page.hpp"
#include "agent/screens/community/threads_board_samples.hpp"
#include "agent/screens/threads/thread_row.hpp"
#include "agent/screens/threads/thread_row_skeleton.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;
using MarvaneThreads::MVThreadRow;

namespace {

// Holds sample keys. Rows that share a key share their mark, so a new sample needs a key of its
// own unless it should be marked along with another.
constexpr ui::StateKey<std::set<std::string>> kFlatRowsBoardMarked{"flat-rows-board-marked"};
const char* const kFlatRowsPublic = "Public on marvane.app";

// One sample row: its key, words and counts. A count in words stays as it is when marked.
struct FlatSample {
  // Samples are filled by position, so the order of these fields matters. Several neighbours are
  // optional strings, and swapping two of them would still compile.
  const char* key;
  std::string alias;
  std::optional<std::string> time;
  std::string title;
  std::optional<std::string> community;
  std::optional<int> helpful;  // none: no count until marked
  std::optional<std::string> helpfulWords{};
  std::optional<std::string> replies{};
  // When this is empty, flatRow puts in a common excerpt. A row without any excerpt must therefore
  // be cleared after flatRow has built it.
  std::optional<std::string> excerpt{};
};

using Marked = ui::State<std::set<std::string>>;

// Words win over the number when a sample has both. The lantern row passes "1.2k" and no number,
// so a tap changes its mark but not its count. The action copies the key into a string of its own,
// because the sample is often a temporary that ends before any tap.
MVThreadRow::Helpful helpfulPart(const FlatSample& s, const Marked& marked) {
  const bool on = marked.get().contains(s.key);
  return {.title = "Helpful",
          .count =
              s.helpfulWords ? s.helpfulWords : MVThreadsBoardFlatRows::helpfulCount(s.helpful, on),
          .on = on,
          .action = [marked, key = std::string(s.key)] { internal::toggleIn(marked, key); }};
}

// Makes the ordinary row that the other variants start from. The more part is set for every
// sample, which edgeRows relies on when it changes that part's label without a check.
MVThreadRow flatRow(const FlatSample& s, MVThreadsBoardFlatRows::Page page, const Marked& marked) {
  MVThreadRow row{
      .alias = s.alias,
      .time = s.time,
      .publicLabel = kFlatRowsPublic,
      .title = s.title,
      .excerpt = s.excerpt.value_or("Day 9. Mornings are fine, I'm busy. The nights are harder."),
      .helpful = helpfulPart(s, marked),
      .replies = MVThreadRow::Replies{"Reply", "Replies", s.replies},
      .share = MVThreadRow::Share{"Share"},
      .more = MVThreadRow::More{"More: Report",
                                {{.title = "Report", .systemImage = "flag", .destructive = true}}},
      .label = s.title,
      .action = [] {}};
  // The community is named only on the home page, where rows come from different communities. On a
  // community's own page the place stays empty, even if the sample has one.
  if (page == MVThreadsBoardFlatRows::Page::home && s.community)
    row.place = MVThreadRow::Place{*s.community, "Open " + *s.community, [] {}};
  return row;
}

// A row without the public label and the share part. It has no base count, so it shows no number
// until it is marked, and then "1". The page is fixed because everydayRows uses this row only on
// the community page.
MVThreadRow riverRow(const Marked& marked) {
  MVThreadRow row = flatRow({"river", "Still River", "4h", "Cold shower actually worked tonight",
                             std::nullopt, std::nullopt},
                            MVThreadsBoardFlatRows::Page::community, marked);
  row.publicLabel.reset();
  row.share.reset();
  return row;
}

// The row of a thread still being checked. It is built directly, not through flatRow, so it has no
// helpful, replies or share part and needs no marked set. Its place is always filled in, which
// fits its use on the home page alone.
MVThreadRow pineRow() {
  return {
      .alias = "Steady Pine",
      .time = "12m",
      .title = "Exams next week and the urges are louder",
      .place = MVThreadRow::Place{"Stress and anxiety", "Open Stress and anxiety", [] {}},
      .pills = {{"Being checked \xC2\xB7 only you can see it", MVThreadIcon::clock}},
      .more = MVThreadRow::More{"More: Edit, Delete",
                                {{.title = "Edit", .systemImage = "pencil"},
                                 {.title = "Delete", .systemImage = "trash", .destructive = true}}},
      .label = "Exams next week and the urges are louder",
      .action = [] {}};
}

// Gives five rows on either page. Only the second differs: the river row on a community's page,
// the pine row on the home page.
std::vector<ui::View> everydayRows(MVThreadsBoardFlatRows::Page page, const Marked& marked) {
  const auto row = [&](const FlatSample& s) { return ui::View(flatRow(s, page, marked)); };
  std::vector<ui::View> rows{
      row({"cedar", "Quiet Cedar", "2h", "Nights are the hardest. What do you do at 1 am?", "Urges",
           48, std::nullopt, "23"})};
  if (page == MVThreadsBoardFlatRows::Page::community)
    rows.push_back(ui::View(riverRow(marked)));
  else
    rows.push_back(ui::View(pineRow()));
  rows.push_back(
      row({"meadow", "Warm Meadow", "5h", "Day 30 tomorrow and I'm scared I'll mess it up tonight",
           "First 30 days", 95, std::nullopt, "41"}));
  rows.push_back(row({"willow", "Bright Willow", "1d", "Does the urge get quieter after a month?",
                      "Ask anything", 30, std::nullopt, "41"}));
  rows.push_back(
      row({"lantern", "Kind Lantern", "1d", "How do I tell my girlfriend what I'm working on?",
           "Relationships", std::nullopt, "1.2k", "210"}));
  return rows;
}

// Gives three hard rows and then two skeletons, one with an excerpt and one without.
std::vector<ui::View> edgeRows(MVThreadsBoardFlatRows::Page page, const Marked& marked) {
  MVThreadRow word = flatRow(
      {"word", "Gentle Fern", "Just now", MVThreadsBoard::longWord(), "Motivation", std::nullopt},
      page, marked);
  // These parts are cleared after the build because flatRow sets the public label itself and fills
  // a missing excerpt with the common one.
  word.publicLabel.reset();
  word.excerpt.reset();
  // Shares the key "cedar" with the first everyday row, so marking either one marks both, and both
  // counts go from 48 to 49.
  MVThreadRow arabic =
      flatRow({"cedar", "\xD9\x86\xD8\xB3\xD9\x8A\xD9\x85 \xD9\x87\xD8\xA7\xD8\xAF\xD8\xA6",
               "\xD9\xA2 \xD8\xB3",
               "\xD8\xA7\xD9\x84\xD9\x84\xD9\x8A\xD8\xA7\xD9\x84\xD9\x8A \xD9\x87"
               "\xD9\x8A \xD8\xA7\xD9\x84\xD8\xA3\xD8\xB5\xD8\xB9\xD8\xA8.",
               "\xD8\xA7\xD9\x84\xD8\xB1\xD8\xBA\xD8\xA8\xD8\xA7\xD8\xAA", 48, std::nullopt, "23"},
              page, marked);
  // flatRow writes this label in English, so it is replaced here.
  arabic.more->label =
      "\xD8\xA7\xD9\x84\xD9\x85\xD8\xB2\xD9\x8A\xD8\xAF: \xD8\xA5\xD8\xA8\xD9\x84"
      "\xD8\xA7\xD8\xBA";
  // The place exists only on the home page. The check keeps the community page from writing
  // through an empty optional, and the new label replaces the English "Open " that flatRow puts
  // before the name.
  if (arabic.place)
    arabic.place->label =
        "\xD8\xA7\xD9\x81\xD8\xAA\xD8\xAD \xD8\xA7\xD9\x84\xD8\xB1\xD8\xBA\xD8\xA8"
        "\xD8\xA7\xD8\xAA";
  // The right-to-left direction is set on the Arabic row alone, so the rows around it keep the
  // direction of the host.
  return {
      ui::View(
          flatRow({"long", "Exceedingly Gentle Evening Meadowlark", "3h",
                   MVThreadsBoard::longTitle(), "A community with a very long name for its pill", 1,
                   std::nullopt, "1", MVThreadsBoard::longWord()},
                  page, marked)),
      ui::View(std::move(word)),
      ui::View(std::move(arabic))
          .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::rightToLeft),
      ui::View(MarvaneThreads::MVThreadRowSkeleton{.excerpt = true}),
      ui::View(MarvaneThreads::MVThreadRowSkeleton{})};
}

}  // namespace

// The mark is added on top of the base, so the base must not already include it: 95 gives "95"
// unmarked and "96" marked. No base counts as zero, which gives "1" when marked. A total of zero
// or less gives no count at all, so a row never shows "0".
std::optional<std::string> MVThreadsBoardFlatRows::helpfulCount(std::optional<int> base,
                                                                bool marked) {
  const int count = base.value_or(0) + (marked ? 1 : 0);
  if (count <= 0) return std::nullopt;
  return std::to_string(count);
}

ui::View MVThreadsBoardFlatRows::body(ui::Context& ctx) const {
  // The meadow row starts out marked, so its base of 95 first shows as "96".
  const Marked marked = ctx.state(kFlatRowsBoardMarked, std::set<std::string>{"meadow"});
  std::vector<ui::View> rows = everydayRows(page, marked);
  if (edge)
    for (auto& row : edgeRows(page, marked)) rows.push_back(std::move(row));
  std::vector<ui::View> column;
  // A community's page also gets a divider above its first row. Five rows then make ten views
  // there, against nine on the home page; with the edge rows it is twenty against nineteen.
  if (page == Page::community) column.push_back(ui::View(MVThreadDivider{}));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) column.push_back(ui::View(MVThreadDivider{}));
    column.push_back(std::move(rows[i]));
  }
  // The menu setting is put on the column, above the rows, so that it reaches them through the
  // environment and need not be passed to each one.
  return ui::VStack({.spacing = 0}, std::move(column))
      .environment<mvThreadMenusStill>(stillMenus)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

}  // namespace MarvaneCommunity
