// The report sheet: send only for a listed reason and never twice while sending, by tap or by
// Return; the rows marked for the choice (two sharing a code both), their dividers, the
// choice by tap also while sending, and Escape in the wide layout only.

#include "agent/screens/threads/thread_report_sheet.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using MarvaneDesign::MVLayout;
using ui::Query;
using Reasons = std::vector<MVReportReason<std::string>>;
using Sheet = MVThreadReportSheet<std::string>;

// Checks the report sheet first through its plain rule `canSend`, then as a shown view. Each view
// test builds a SheetShown, puts a code in `chosen` where it needs one, shows the sheet and works
// it by taps or keys through the harness. What happened is read back from `chosen` and the two
// counters, since the callbacks do nothing but count.
const Reasons kReasons{{"self_harm", "Self-harm", "We also show them help lines."},
                       {"spam", "Spam"},
                       {"unkind", "Unkind"}};

TEST(ThreadReportSheet, SendsOnlyAListedReason) {
  struct Case {
    const char* name;
    std::optional<std::string> selection;
    Reasons reasons;
    bool can;
  } cases[] = {{"nothing chosen", std::nullopt, kReasons, false},
               {"listed", "spam", kReasons, true},
               {"stale, not listed", "gone", kReasons, false},
               {"no reasons at all", "spam", {}, false}};
  for (const Case& c : cases) EXPECT_EQ(Sheet::canSend(c.selection, c.reasons), c.can) << c.name;
}

struct SheetShown {
  // Shared by pointer: both halves of the selection binding copy it, so a choice written by the
  // sheet is the one the test reads.
  std::shared_ptr<std::optional<std::string>> chosen =
      std::make_shared<std::optional<std::string>>();
  int sends = 0, closes = 0;
  // The two callbacks capture `this`, so a SheetShown has to stay in place and outlive the harness
  // that shows its sheet; the tests declare it first for that.
  Sheet sheet(Reasons reasons, bool sending = false) {
    return {.title = "Report this thread",
            .line = "Only the team sees reports.",
            .closeLabel = "Close",
            .reasons = std::move(reasons),
            .selection = {[c = chosen] { return *c; },
                          [c = chosen](std::optional<std::string> v) { *c = std::move(v); }},
            .send = "Send report",
            .sending = sending,
            .onSend = [this] { ++sends; },
            .onClose = [this] { ++closes; }};
  }
};

TEST(ThreadReportSheet, ReturnAndTapSendOnceForAListedReasonAndNeverWhileSending) {
  struct Case {
    const char* name;
    std::optional<std::string> chosen;
    bool sending;
    int sends;  // after a tap and Return
  } cases[] = {{"nothing chosen", std::nullopt, false, 0},
               {"listed", "spam", false, 2},
               {"stale", "gone", false, 0},
               {"sending", "spam", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::testkit::ViewFixture f;
    SheetShown shown;
    *shown.chosen = c.chosen;
    // The wide layout is needed for the Return half: in the phone layout Return sends nothing, as
    // the Escape test shows.
    ui::Harness h = f.show(shown.sheet(kReasons, c.sending),
                           {.size = {600, 700}, .environment = testing::inLayout(MVLayout::wide)});
    h.tap(Query::label("Send report"));
    h.key({.key = "Return"});
    // The listed case gives 2, one send for the tap and one for Return, because `sending` stays
    // false between them here. With it true, both are refused.
    EXPECT_EQ(shown.sends, c.sends);
  }
}

TEST(ThreadReportSheet, MarksTheChosenRowsAndChoosesByTapEvenWhileSending) {
  ui::testkit::ViewFixture f;
  SheetShown shown;
  *shown.chosen = "spam";
  // The selection holds a code and not a row, so a second row with the code "spam" must be marked
  // along with the first.
  Reasons twice = kReasons;
  twice.push_back({"spam", "Advertising"});
  ui::Harness h = f.show(shown.sheet(twice, true), {.size = {380, 800}});
  EXPECT_TRUE(h.get(Query::label("Spam")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(
      h.get(Query::label("Advertising")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h.get(Query::label("Unkind")).element().hasTrait(ui::AccessibilityTrait::selected));
  h.tap(Query::label("Unkind"));
  EXPECT_EQ(*shown.chosen, "unkind");
  h.tap(Query::label("Send report"));
  // "unkind" is a listed reason by now, so only `sending` can be what holds the send back.
  EXPECT_EQ(shown.sends, 0);
}

TEST(ThreadReportSheet, DividersStandOnlyBetweenRows) {
  for (std::size_t count : {0u, 1u, 3u}) {
    ui::testkit::ViewFixture f;
    SheetShown shown;
    Reasons reasons(kReasons.begin(), kReasons.begin() + static_cast<std::ptrdiff_t>(count));
    ui::Harness h = f.show(shown.sheet(reasons), {.size = {380, 800}});
    // Rows 0, 1 and 3 give 0, 0 and 2 lines. Zero is handled apart because `count - 1` is unsigned
    // and would wrap.
    EXPECT_EQ(testing::hairlineCount(h.displayList(), 300), count > 0 ? count - 1 : 0) << count;
  }
}

TEST(ThreadReportSheet, EscapeClosesInTheWideLayoutOnly) {
  for (auto layout : {MVLayout::phone, MVLayout::wide}) {
    ui::testkit::ViewFixture f;
    SheetShown shown;
    *shown.chosen = "spam";
    ui::Harness h = f.show(shown.sheet(kReasons),
                           {.size = {600, 700}, .environment = testing::inLayout(layout)});
    // Closing only counts, so the sheet is still up for the keys and the tap that follow: wide
    // goes from 1 close to 2, phone from 0 to 1.
    h.key({.key = "Escape"});
    h.key({.key = "Return"});
    const bool wide = layout == MVLayout::wide;
    EXPECT_EQ(shown.closes, wide ? 1 : 0);
    EXPECT_EQ(shown.sends, wide ? 1 : 0);
    h.tap(Query::label("Close"));
    EXPECT_EQ(shown.closes, wide ? 2 : 1);
  }
}

}  // namespace
}  // namespace MarvaneThreads
