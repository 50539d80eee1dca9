// The report sheet's reason row (its picked look, tick and pick) and the rule that only a
// listed reason is ever sent.

#include "agent/screens/profile/reason_row.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

using ui::Query;

// The id must match exactly: an unlisted one, an empty string and "Hurtful" with a capital all
// give nothing, just as no pick does.
TEST(ReasonToSend, OnlyAListedIdIsSent) {
  const std::vector<MVReportReason> reasons{{"not-person", "It isn't a person"},
                                            {"hurtful", "It is hurtful"}};
  struct Case {
    std::optional<std::string> picked;
    std::optional<std::string> sent;
  } cases[] = {{"hurtful", "hurtful"},
               {std::nullopt, std::nullopt},
               {"spam", std::nullopt},
               {"", std::nullopt},
               {"Hurtful", std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(reasonToSend(c.picked, reasons), c.sent) << c.picked.value_or("-");
  // With no reasons listed, even an id that was valid above is not sent.
  EXPECT_EQ(reasonToSend("hurtful", {}), std::nullopt);
}

TEST(ReasonRowTest, APickedRowIsBorderedCheckedAndTicksOnce) {
  ui::testkit::ViewFixture f;
  // Holds pointers, so each build reads the test's current values instead of a copy made when the
  // row was created.
  struct Row {
    bool* selected;
    int* picks;
    ui::View body(ui::Context&) const {
      return MVReasonRow{
          .label = "It is hurtful", .selected = *selected, .onPick = [p = picks] { ++*p; }};
    }
  };
  bool selected = false;
  int picks = 0;
  ui::Harness h = f.show(Row{&selected, &picks}, {.size = {390, 200}});
  EXPECT_EQ(h.get(Query::testId("reason-face")).fillColor()->hex(),
            MarvaneDesign::MVColor::surface.resolve(ui::ColorScheme::light).hex());
  EXPECT_EQ(h.count(Query::kind("symbol")), 0u);
  EXPECT_TRUE(h.tap(Query::text("It is hurtful")));
  // The tap only calls onPick. The row doesn't select itself, so the test sets selected by hand
  // afterwards.
  EXPECT_EQ(picks, 1);
  selected = true;
  // selected is a plain bool that the view tree doesn't watch; placing a new root makes the row
  // build again with the new value.
  h.host().setRoot(ui::testkit::ViewFixture::placed(Row{&selected, &picks}));
  h.update();
  EXPECT_EQ(h.get(Query::testId("reason-face")).fillColor()->hex(), "#F3F0FF");
  EXPECT_EQ(h.count(Query::kind("symbol")), 1u);
  EXPECT_GE(h.get(Query::testId("reason-face")).frame().height, 52);
  selected = false;
  h.host().setRoot(ui::testkit::ViewFixture::placed(Row{&selected, &picks}));
  h.update();
  // Covers the whole run: one tap, one change to selected and one back give a single selection
  // haptic in total.
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
}

}  // namespace
}  // namespace MarvaneProfile
