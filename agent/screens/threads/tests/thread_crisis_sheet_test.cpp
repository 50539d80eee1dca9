// The crisis sheet: each help line runs its own action and ends in its number or the external
// mark, the dividers between rows only, the call button only with its words, and the wide
// sheet's keys (Escape okay, Return call only when there is a call).

#include "agent/screens/threads/thread_crisis_sheet.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using MarvaneDesign::MVLayout;
using MarvaneDesign::MVThreadIcon;
using ui::Query;

// The rows write their ids into one list in the order they ran, while call and okay are only
// counted. The closures hold this, so the struct must outlive the harness.
struct CrisisShown {
  std::vector<std::string> ran;
  int calls = 0, okays = 0;
  MVThreadCrisisSheet sheet(std::size_t lineCount, bool withCall) {
    // The middle row has no hint and the last has no number, so three rows cover a line that is
    // complete and one lacking each of the two.
    std::vector<MVHelpLine> all{
        {"lifeline", MVThreadIcon::phone, "Crisis line", "Any time, day or night", "988",
         "Calls the line", [this] { ran.push_back("lifeline"); }},
        {"text", MVThreadIcon::warning, "Text line", "Text with someone", "741741", std::nullopt,
         [this] { ran.push_back("text"); }},
        {"find", MVThreadIcon::globe, "Find a line", "In your country", std::nullopt,
         "Opens a page", [this] { ran.push_back("find"); }}};
    // Cuts the list from the end: 2 keeps the crisis line and the text line. A count above 3 would
    // add empty rows with no action.
    all.resize(lineCount);
    return {.title = "You\xE2\x80\x99re not alone",
            .line = "Someone who read your thread was worried about you.",
            .lines = std::move(all),
            .privacy = "Only you can see this.",
            .call = withCall ? std::optional<std::string>("Call 988") : std::nullopt,
            .onCall = [this] { ++calls; },
            .okay = "Okay",
            .onOkay = [this] { ++okays; },
            .ember = ui::fill(ui::Circle(), ui::Color::hex(0xE8A46A))};
  }
};

TEST(ThreadCrisisSheet, EachLineRunsItsOwnActionAndSaysItsHint) {
  ui::testkit::ViewFixture f;
  CrisisShown shown;
  ui::Harness h = f.show(shown.sheet(3, true), {.size = {380, 900}});
  // The rows are tapped out of their order, last then first, so a row that ran its neighbour's
  // action, or the first one's, would show in the list.
  h.tap(Query::text("Find a line"));
  h.tap(Query::text("Crisis line"));
  EXPECT_EQ(shown.ran, (std::vector<std::string>{"find", "lifeline"}));
  EXPECT_EQ(h.count(Query::text("988")), 1u);
  EXPECT_EQ(h.count(Query::text("741741")), 1u);
  std::vector<std::string> hints;
  // A std::function and not a plain lambda, because the walk has to name itself to go down into
  // the children.
  std::function<void(const ui::AccessibilityElement&)> walk = [&](const auto& e) {
    // Keeps the buttons whose label has "line" in it, which takes the three rows and leaves out
    // "Call 988" and "Okay". The hints come in tree order, with an empty one for the row that has
    // none.
    if (e.hasTrait(ui::AccessibilityTrait::button) && e.label.find("line") != std::string::npos)
      hints.push_back(e.hint);
    for (const auto& c : e.children) walk(c);
  };
  walk(h.accessibilityTree());
  EXPECT_EQ(hints, (std::vector<std::string>{"Calls the line", "", "Opens a page"}));
}

TEST(ThreadCrisisSheet, DividersStandOnlyBetweenLines) {
  for (std::size_t count : {0u, 1u, 3u}) {
    ui::testkit::ViewFixture f;
    CrisisShown shown;
    ui::Harness h = f.show(shown.sheet(count, false), {.size = {380, 900}});
    // Counts 0, 1 and 3 expect 0, 0 and 2 dividers. Zero needs its own branch because the count is
    // unsigned and 0 - 1 would wrap round to a huge number.
    EXPECT_EQ(testing::hairlineCount(h.displayList(), 300), count > 0 ? count - 1 : 0) << count;
  }
}

TEST(ThreadCrisisSheet, TheCallButtonAndTheWideKeys) {
  for (auto layout : {MVLayout::phone, MVLayout::wide}) {
    for (bool withCall : {false, true}) {
      const bool wide = layout == MVLayout::wide;
      SCOPED_TRACE(std::string(wide ? "wide" : "phone") + (withCall ? " call" : ""));
      ui::testkit::ViewFixture f;
      CrisisShown shown;
      ui::Harness h = f.show(shown.sheet(2, withCall),
                             {.size = {600, 900}, .environment = testing::inLayout(layout)});
      EXPECT_EQ(h.count(Query::text("Call 988")), withCall ? 1u : 0u);
      // Both keys go out before any count is read. On the wide sheet without a call, okays is 1
      // and not 2, which shows that Return does not fall back to okay when there is nothing to
      // call.
      h.key({.key = "Return"});
      h.key({.key = "Escape"});
      EXPECT_EQ(shown.calls, wide && withCall ? 1 : 0);
      EXPECT_EQ(shown.okays, wide ? 1 : 0);
      h.tap(Query::text("Okay"));
      EXPECT_EQ(shown.okays, wide ? 2 : 1);
    }
  }
}

}  // namespace
}  // namespace MarvaneThreads
