// The wide dialog in a sheet: its frames beside and above its art, its answers' keys and
// the busy guard (Escape swallowed too), and the menu-bar panel's table, actions and width.

#include "agent/kit/wide/wide_dialog.hpp"

#include <gtest/gtest.h>

#include "agent/kit/wide/wide_menu_bar_panel.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// The fixed size makes any clipping or scaling by the dialog show up in the frame.
ui::View square(double w, double h, const char* id) {
  return ui::View(ui::Color::hex(0x00AA00)).frame(w, h).accessibilityIdentifier(id);
}

// Counts how often each answer ran and holds the flag that keeps the sheet open, so tests can tell
// an answer from a dismissal.
struct WideDialogTest : ::testing::Test {
  ui::testkit::Fixture f;
  int primary = 0, second = 0;
  std::shared_ptr<bool> shown = std::make_shared<bool>(true);

  // The callbacks keep a pointer to the fixture, so a dialog built here must not outlive it.
  // Without a second answer the title is nullopt while its callback stays set.
  MVWideDialog dialog(bool busy, bool withSecond = true) {
    MVWideAnswers answers{
        .primary = "Stay",
        .onPrimary = [this] { ++primary; },
        .secondary = withSecond ? std::optional<std::string>("Leave") : std::nullopt,
        .onSecondary = [this] { ++second; },
        .danger = true,
        .busy = busy};
    return MVWideDialog::answers("Leave the room?", "You can come back later.", 440, answers,
                                 square(120, 120, "art"), ui::EmptyView());
  }
  // Hangs the sheet on a plain page. The binding's closures hold their own copy of the shared
  // flag, so a dismissal by the sheet is written where the test can read it. The update is what
  // puts the sheet on screen before sheets() is asked for it.
  std::unique_ptr<ui::Harness> present(ui::View sheet, ui::Size window = {1000, 800}) {
    auto s = shown;
    auto h = std::make_unique<ui::Harness>(
        ui::Text("page").modifier(ui::sheet(
            ui::Binding<bool>([s] { return *s; }, [s](bool v) { *s = v; }), {}, std::move(sheet))),
        f.options(window));
    h->update();
    return h;
  }
};

TEST_F(WideDialogTest, ArtBesideTheTitleAndAnswersAtTheTrailingEdge) {
  auto h = present(dialog(false));
  auto& sheet = h->sheets().at(0);
  EXPECT_EQ(sheet.size().width, 440);
  auto& v = sheet.views();
  // 120-point art centred on the 84-point square at (24, 24), unclipped.
  EXPECT_EQ(v.get(Query::testId("art")).frame(), (ui::Rect{6, 6, 120, 120}));
  // The title is placed from the 84-point square and not from the art's real edge: 24 + 84 + 16 =
  // 124, although the art itself spans 6 to 126. Larger art therefore never pushes the text aside.
  // The 6 comes from 24 − (120 − 84) / 2.
  EXPECT_EQ(v.get(Query::text("Leave the room?")).frame().x, 24 + 84 + 16);
  const ui::Rect stay = v.get(Query::text("Stay")).frame();
  const ui::Rect leave = v.get(Query::text("Leave")).frame();
  // The primary answer stands at the trailing edge, with the second one to its left.
  EXPECT_LT(leave.x, stay.x);
  EXPECT_TRUE(
      v.get(Query::text("Leave the room?")).element().hasTrait(ui::AccessibilityTrait::header));
}

TEST_F(WideDialogTest, ReturnAndEscapeAnswerWithThePrimaryChoice) {
  auto h = present(dialog(false));
  auto& sheet = h->sheets().at(0);
  EXPECT_TRUE(sheet.key(ui::defaultActionKey()));
  EXPECT_TRUE(sheet.key(ui::cancelActionKey()));
  // Each key ran the primary answer once. The second answer has no key and is reached just by its
  // button, so a stray Return or Escape cannot choose it.
  EXPECT_EQ(primary, 2);
  EXPECT_EQ(second, 0);
  sheet.views().tap(Query::text("Leave"));
  EXPECT_EQ(second, 1);
}

TEST_F(WideDialogTest, ABusyDialogAnswersNothingAndEscapeDoesNotCloseIt) {
  auto h = present(dialog(true));
  auto& sheet = h->sheets().at(0);
  sheet.key(ui::defaultActionKey());
  sheet.key(ui::cancelActionKey());
  // Lets a close that Escape might have caused take effect, so that the sheet count below would
  // show it.
  h->update();
  sheet.views().tap(Query::text("Stay"));
  sheet.views().tap(Query::text("Leave"));
  // The sum covers both keys and both taps at once: a single answer getting through would make it
  // non-zero.
  EXPECT_EQ(primary + second, 0);
  EXPECT_TRUE(*shown);
  EXPECT_EQ(h->sheets().count(), 1u);
  // The second answer keeps its width behind its spinner.
  EXPECT_EQ(sheet.views().count(Query::testId("spinner")), 1u);
  // The title is hidden by opacity and stays in the layout, which is what holds the button's width
  // while the spinner shows.
  EXPECT_DOUBLE_EQ(sheet.views().get(Query::text("Leave")).opacity(), 0);
  // The spinner belongs to the second answer, so a busy dialog with one answer shows none. This
  // sheet uses the same flag as the first, so it also depends on Escape having left that flag
  // true.
  auto single = present(dialog(true, false));
  EXPECT_EQ(single->sheets().at(0).views().count(Query::testId("spinner")), 0u);
}

TEST_F(WideDialogTest, ArtAboveKeepsItsSizeAtTheLeadingEdge) {
  MVWideDialog d = dialog(false);
  d.placement = MVWideDialog::LeadPlacement::above;
  d.eyebrow = "Rooms";
  auto h = present(d);
  auto& v = h->sheets().at(0).views();
  // Placed above, the art takes its full 120 points from the 24-point margin; the 84-point square
  // of the side placement plays no part.
  EXPECT_EQ(v.get(Query::testId("art")).frame(), (ui::Rect{24, 24, 120, 120}));
  // The eyebrow starts below the art and a 16-point gap, at 160 or lower.
  EXPECT_GE(v.get(Query::text("Rooms")).frame().y, 24 + 120 + 16);
}

TEST_F(WideDialogTest, ATallBodyScrollsAndTheButtonsStay) {
  MVWideDialog d = dialog(false);
  // The content is 2000 high in a 600-point window, so the sheet cannot grow to hold it.
  d.content = square(300, 2000, "long");
  auto h = present(d, {1000, 600});
  auto& v = h->sheets().at(0).views();
  EXPECT_EQ(v.count(Query::kind("scrollView")), 1u);
  const double bottom = h->sheets().at(0).size().height;
  // The button's bottom edge is 24 points above the sheet's, which holds only if the buttons are
  // laid out outside the scroll view.
  EXPECT_DOUBLE_EQ(v.get(Query::kind("button", 1)).frame().maxY() + 24, bottom);
}

struct MenuBarPanelTest : ::testing::Test {
  ui::testkit::Fixture f;
  int opened = 0;
  // The hold view is supplied every time, so whether it appears is the panel's decision, made from
  // the rows.
  MVWideMenuBarPanel panel(std::vector<MVWideMenuBarRow> rows) {
    return MVWideMenuBarPanel{.title = "Protected",
                              .status = "Filtering is on",
                              .tone = MVWideTone::good,
                              .rows = std::move(rows),
                              .open = {.title = "Open", .run = [this] { ++opened; }},
                              .ember = square(10, 10, "mascot"),
                              .hold = square(100, 10, "hold")};
  }
  std::unique_ptr<ui::Harness> show(ui::View v) {
    auto h = std::make_unique<ui::Harness>(std::move(v), f.options({340, 800}));
    h->update();
    return h;
  }
};

TEST_F(MenuBarPanelTest, RowsDividersAndTheHoldSlot) {
  using R = MVWideMenuBarRow;
  auto none = show(panel({}));
  // With no rows the hold slot is left out even though a view was given for it; one row is enough
  // to bring it back.
  EXPECT_EQ(none->count(Query::testId("hold")), 0u);
  // The mascot is 10 points wide in a 64-point box that starts at the 16-point margin, so its
  // middle is at 16 + 32 = 48.
  EXPECT_EQ(none->get(Query::testId("mascot")).frame().midX(), 16 + 32);  // centred in 64
  auto one = show(panel({R("Streak", "12 days", MVWideTone::good)}));
  EXPECT_EQ(one->count(Query::testId("divider")), 0u);
  EXPECT_EQ(one->count(Query::testId("hold")), 1u);
  auto three =
      show(panel({R("Streak", "12 days", MVWideTone::good), R("Filter", "Off", MVWideTone::problem),
                  R("Sites", "4", MVWideTone::quiet)}));
  // Dividers stand between rows only: three rows give two, a single row none.
  EXPECT_EQ(three->count(Query::testId("divider")), 2u);
  EXPECT_EQ(three->get(Query::text("Off")).textColor()->hex(), "#B42A31");
  EXPECT_EQ(three->get(Query::text("Filtering is on")).textColor()->hex(), "#3F6B0E");
}

TEST_F(MenuBarPanelTest, ItIsAlways340WideAndReturnOpens) {
  auto h = show(panel({}));
  const ui::Rect open = h->get(Query::kind("button")).frame();
  // The panel's 340 points less a 16-point margin on each side leave 308 for a lone button.
  EXPECT_EQ(open.width, 340 - 32);
  EXPECT_TRUE(h->key(ui::defaultActionKey()));
  EXPECT_EQ(opened, 1);
  MVWideMenuBarPanel two = panel({});
  two.secondary = MVWideAction{.title = "Pause", .run = [] {}};
  auto both = show(two);
  // A second action makes the two buttons split the row evenly, whatever the length of their
  // titles.
  EXPECT_DOUBLE_EQ(both->get(Query::kind("button", 0)).frame().width,
                   both->get(Query::kind("button", 1)).frame().width);
}

TEST(MenuBarPanelIds, ARepeatedLabelIsKeyedByPosition) {
  using R = MVWideMenuBarRow;
  // The first two rows share a label, so the label alone could not tell them apart; the position
  // keeps their ids distinct.
  const auto ids = MVWideMenuBarPanel::entryIds({R("Streak", "1", MVWideTone::good),
                                                 R("Streak", "2", MVWideTone::good),
                                                 R("Sites", "3", MVWideTone::quiet)});
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
  // The value and the tone are not part of the id: changing "1" to "9" and good to quiet leaves it
  // as it was, so a row stays the same row while its figure changes.
  EXPECT_EQ(ids[0], MVWideMenuBarPanel::entryIds({R("Streak", "9", MVWideTone::quiet)})[0]);
}

}  // namespace
}  // namespace MarvaneDesign
