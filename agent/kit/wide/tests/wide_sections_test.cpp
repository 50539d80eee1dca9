// The toast, the section box and guide, the side-by-side page and the side dialog: their
// frames, the guide's marking and clicks (duplicate ids apart), and the dialog's footer.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/kit/wide/wide_section.hpp"
#include "agent/kit/wide/wide_sheet_page.hpp"
#include "agent/kit/wide/wide_side_dialog.hpp"
#include "agent/kit/wide/wide_toast.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// A solid block of known size, so that a test can work out the expected frames of the layout
// around it without depending on text widths.
ui::View tile(double w, double h, const char* id) {
  return ui::View(ui::Color::hex(0x00AA00)).frame(w, h).accessibilityIdentifier(id);
}

// The recorders live in the fixture object, so they outlast the harnesses that a test body holds
// as locals. A test may show several views side by side from the same recorders.
struct WideSectionsTest : ::testing::Test {
  ui::testkit::Fixture f;
  std::unique_ptr<ui::Harness> show(ui::View v, ui::Size window = {800, 600},
                                    ui::EnvironmentValues env = {}) {
    return probe::showTopLeading(f, std::move(v), window, env);
  }
};

TEST_F(WideSectionsTest, AToastWithoutActionIsItsMessageInACapsule) {
  auto h = show(ui::View(MVWideToast{.text = "Saved"}).accessibilityIdentifier("toast"));
  const ui::Rect toast = h->get(Query::testId("toast")).frame();
  const ui::Rect text = h->get(Query::text("Saved")).frame();
  // The height is the capsule's own, and the two 18-point checks below pin the text between equal
  // side insets, so the capsule's width follows the message.
  EXPECT_EQ(toast.height, 44);
  EXPECT_DOUBLE_EQ(text.x - toast.x, 18);
  EXPECT_DOUBLE_EQ(toast.maxX() - text.maxX(), 18);
  EXPECT_EQ(h->count(Query::testId("toastDivider")), 0u);
  int undone = 0;
  std::vector<bool> hovers;
  // Three hundred characters cannot fit on one line of a 400-point window. The message has to stop
  // at two lines and still leave the action where it can be tapped.
  auto with = show(ui::View(MVWideToast{.text = std::string(300, 'a'),
                                        .action = "Undo",
                                        .onAction = [&] { ++undone; },
                                        .onHover = [&](bool b) { hovers.push_back(b); }}),
                   {400, 600});
  EXPECT_EQ(with->get(Query::text(std::string(300, 'a'))).linesShown().size(), 2u);
  with->tap(Query::text("Undo"));
  EXPECT_EQ(undone, 1);
}

TEST_F(WideSectionsTest, ASectionBoxFillsTheWidthAndStartsAtItsInset) {
  auto h = show(MVWideSection{.padding = 20, .content = {tile(50, 30, "a"), tile(50, 30, "b")}});
  EXPECT_EQ(h->get(Query::testId("a")).frame(), (ui::Rect{20, 20, 50, 30}));
  // The second tile starts at 20 + 30 + 10 = 60, which is the inset, the first tile's height and
  // the default gap between contents.
  EXPECT_EQ(h->get(Query::testId("b")).frame().y, 60);
  auto titled =
      show(MVWideSection{.title = "Rules", .padding = 20, .content = {tile(50, 30, "a")}});
  EXPECT_TRUE(titled->get(Query::text("Rules")).element().hasTrait(ui::AccessibilityTrait::header));
  // Without a title this tile starts at 20. The loose bound proves that the title takes up room
  // above it without tying the test to the height of a line of text.
  EXPECT_GT(titled->get(Query::testId("a")).frame().y, 30);
}

TEST(WideSectionGuideRules, TheFirstMatchIsMarkedAndDuplicatesKeepTheirOwnIdentity) {
  using I = MVWideSectionGuide::Item;
  // The first and third items share an id on purpose. Looking up "a" must settle on index 0, while
  // the row ids must still differ, or the two rows could not be told apart.
  const std::vector<I> items{{"a", "A"}, {"b", "B"}, {"a", "A again"}};
  EXPECT_EQ(MVWideSectionGuide::currentIndex(items, "a"), 0u);
  // An id that no item has and no id at all both give no index, so neither falls back to marking
  // the first row.
  EXPECT_EQ(MVWideSectionGuide::currentIndex(items, "z"), std::nullopt);
  EXPECT_EQ(MVWideSectionGuide::currentIndex(items, std::nullopt), std::nullopt);
  const auto ids = MVWideSectionGuide::rowIds(items);
  EXPECT_NE(ids[0], ids[2]);
  EXPECT_NE(ids[1], ids[2]);
}

TEST_F(WideSectionsTest, TheRailMarksTheCurrentRowAndReportsClicks) {
  std::vector<std::string> picked;
  // The duplicate "rules" shows that marking goes by position and not by id alone: "Rules" is
  // selected, and "Again" is not although its id equals the current one.
  MVWideSectionGuide guide{.title = "On this page",
                           .items = {{"rules", "Rules"}, {"times", "Times"}, {"rules", "Again"}},
                           .current = "rules",
                           .style = MVWideSectionGuide::Style::rail,
                           .note = "Changes apply tonight.",
                           .pick = [&](const std::string& id) { picked.push_back(id); }};
  auto h = show(guide);
  EXPECT_TRUE(h->get(Query::text("Rules")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h->get(Query::text("Again")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_EQ(h->get(Query::text("Rules")).textColor()->hex(), "#5640C2");
  EXPECT_EQ(h->get(Query::text("Times")).textColor()->hex(), "#565266");
  h->tap(Query::text("Times"));
  // A click on the row that is already current is reported too, unlike a press on the chosen
  // segment of the segmented control.
  h->tap(Query::text("Rules"));
  EXPECT_EQ(picked, (std::vector<std::string>{"times", "rules"}));
  EXPECT_EQ(h->get(Query::testId("marker")).frame().size(), (ui::Size{3, 14}));
  EXPECT_EQ(h->count(Query::testId("note")), 1u);
  // The same guide is shown again with only the style changed, so the missing note and the single
  // scroll view come from the chips style.
  guide.style = MVWideSectionGuide::Style::chips;
  auto chips = show(guide);
  EXPECT_EQ(chips->count(Query::testId("note")), 0u);
  EXPECT_EQ(chips->count(Query::kind("scrollView")), 1u);
}

TEST_F(WideSectionsTest, SideBySideUnlessCompact) {
  MVWideSideBySide page{
      .top = 10, .side = {tile(100, 40, "side")}, .main = {tile(100, 40, "main")}};
  auto h = show(page, {1000, 400});
  // The side column starts at the 28-point margin and is 320 wide, so a 100-point tile centred in
  // it is shifted by (320 − 100) / 2 = 110.
  EXPECT_EQ(h->get(Query::testId("side")).frame(), (ui::Rect{28 + 110, 10, 100, 40}));
  // The main column starts after the margin, the side column and a 20-point gap, at 368.
  EXPECT_EQ(h->get(Query::testId("main")).frame().x, 28 + 320 + 20);
  ui::EnvironmentValues compact;
  // The window stays 1000 points wide, so it is the page width in the environment that decides the
  // arrangement and not the measured width.
  compact.set<mvPageWidth>(MVPageWidth::compact);
  auto s = show(page, {1000, 400}, compact);
  // Stacked, the main content follows the side content: 10 from the top, 40 for the side tile and
  // a gap of 16 put it at 66.
  EXPECT_EQ(s->get(Query::testId("main")).frame().y, 10 + 40 + 16);
}

TEST_F(WideSectionsTest, TheSideDialogKeepsItsFooterUnderAScrollingBody) {
  // The 1500-point content is far taller than the 600-point window. The footer can only keep its
  // place at the bottom if the body scrolls instead of stretching the dialog.
  MVWideSideDialog d{.title = "Stricter evenings",
                     .width = 720,
                     .stageWidth = 220,
                     .stage = {tile(220, 160, "stage")},
                     .content = {tile(300, 1500, "long")},
                     .buttons = {tile(80, 30, "save")}};
  // The constant binding keeps the sheet presented whatever is written to it. The dialog's views
  // are then read from the sheet, since the page's harness holds only the page itself.
  auto h = std::make_unique<ui::Harness>(
      ui::Text("page").modifier(ui::sheet(ui::Binding<bool>::constant(true), {}, ui::View(d))),
      f.options({1000, 600}));
  h->update();
  auto& sheet = h->sheets().at(0);
  EXPECT_EQ(sheet.size().width, 720);
  auto& v = sheet.views();
  EXPECT_EQ(v.get(Query::testId("stage")).frame().x, 42);
  // The footer is measured from the sheet's bottom and trailing edges, 20 and 28 points in, so the
  // check does not depend on how tall the sheet turns out.
  EXPECT_DOUBLE_EQ(v.get(Query::testId("save")).frame().maxY() + 20, sheet.size().height);
  EXPECT_DOUBLE_EQ(v.get(Query::testId("save")).frame().maxX() + 28, 720);
  EXPECT_EQ(v.count(Query::testId("edgeLine")), 1u);
}

TEST_F(WideSectionsTest, AChangeLineWithoutAnOldValueIsTheNewOneAlone) {
  auto h = show(MVWideChangeLine{.to = "22:00"});
  EXPECT_EQ(h->count(Query::kind("symbol")), 0u);
  // Starting at 0 shows that neither the old value nor the symbol between the two leaves an empty
  // space behind when it is dropped.
  EXPECT_EQ(h->get(Query::text("22:00")).frame().x, 0);
  auto both = show(MVWideChangeLine{.from = "23:00", .to = "22:00"});
  EXPECT_EQ(both->count(Query::kind("symbol")), 1u);
}

TEST_F(WideSectionsTest, ASheetPageHeadAndFoot) {
  // Each page is shown in a real sheet, because the sizes checked below belong to the sheet and
  // not to the page view alone. The update has to come before the return, so that the sheet exists
  // when a caller asks for it.
  const auto present = [&](ui::View page) {
    auto h = std::make_unique<ui::Harness>(
        ui::Text("page").modifier(ui::sheet(ui::Binding<bool>::constant(true), {}, page)),
        f.options({1000, 800}));
    h->update();
    return h;
  };
  int closes = 0;
  auto closing = present(MVWideSheetPage{
      .onClose = [&] { ++closes; }, .closeLabel = "Close", .content = tile(100, 40, "body")});
  auto& sheet = closing->sheets().at(0);
  EXPECT_EQ(sheet.size().width, 520);
  const ui::Rect close = sheet.views().get(Query::label("Close")).frame();
  EXPECT_DOUBLE_EQ(close.maxX(), 520 - 24);  // the spacer pushes it to the trailing edge
  sheet.views().tap(Query::label("Close"));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(sheet.views().get(Query::testId("body")).frame().x, 24);

  auto bare = present(MVWideSheetPage{.content = tile(100, 40, "body")});
  // With no close action there is no head row, so the body moves up to the page's top inset of 22.
  EXPECT_EQ(bare->sheets().at(0).views().get(Query::testId("body")).frame().y, 22);
  auto fixed = present(MVWideSheetPage{
      .height = 560, .content = tile(100, 40, "body"), .trailing = tile(80, 30, "foot")});
  // A given height is used as it stands, although the 40-point body needs far less, and the width
  // keeps its default of 520.
  EXPECT_EQ(fixed->sheets().at(0).size(), (ui::Size{520, 560}));
  // A trailing view on its own does not bring up a foot, so it is not drawn at all.
  EXPECT_EQ(fixed->sheets().at(0).views().count(Query::testId("foot")), 0u);
}

TEST_F(WideSectionsTest, AnActionCardDividesItsRowsFromTheSecondOn) {
  auto one =
      show(MVWideActionCard{.rows = {MVWideActionRow{.glyph = "star", .title = "A", .line = "a"}}});
  // Dividers go between rows, so one row has none and three rows have two.
  EXPECT_EQ(one->count(Query::testId("cardDivider")), 0u);
  auto three =
      show(MVWideActionCard{.rows = {MVWideActionRow{.glyph = "star", .title = "A", .line = "a"},
                                     MVWideActionRow{.glyph = "star", .title = "B", .line = "b"},
                                     MVWideActionRow{.glyph = "star", .title = "C", .line = "c"}}});
  EXPECT_EQ(three->count(Query::testId("cardDivider")), 2u);
  // The divider is inset from the card's edge by 18 + 54 = 72 points instead of crossing the full
  // width.
  EXPECT_EQ(three->get(Query::testId("cardDivider")).frame().x, 18 + 54);
}

}  // namespace
}  // namespace MarvaneDesign
