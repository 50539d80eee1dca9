// The report-photo sheet: the pick through the caller's binding, the send button's enabled,
// busy and spoken states, the failure note on the chat's toast, and the header.

#include "agent/screens/profile/report_photo_sheet.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

using ui::Query;

// The sheet's state lives in the fixture. Picks are written to it through the binding, while
// sending and failure are set by the test, which then calls again() to show them.
class ReportPhotoSheetTest : public ::testing::Test {
 protected:
  ui::testkit::ViewFixture f;
  std::optional<std::string> picked;
  bool sending = false;
  std::optional<std::string> failure;
  int sends = 0;

  struct Shown {
    ReportPhotoSheetTest* t;
    // The closures copy the fixture pointer instead of capturing this Shown, so they stay valid
    // after this value is gone. The fixture has to outlive the harness, which it does because each
    // harness is a local of its test.
    ui::View body(ui::Context&) const {
      return MVReportPhotoSheet{
          .title = "Report this photo",
          .line = "We look at every report.",
          .reasons = {{"not-person", "It isn't a person"}, {"hurtful", "It is hurtful"}},
          .picked = ui::Binding<std::optional<std::string>>(
              [t = t] { return t->picked; },
              [t = t](std::optional<std::string> v) { t->picked = std::move(v); }),
          .send = "Send report",
          .sending = t->sending,
          .failure = t->failure,
          .face = ui::View(ui::Color::clear()).accessibilityIdentifier("reported-face"),
          .onSend = [t = t] { ++t->sends; }};
    }
  };

  ui::Harness show() { return f.show(Shown{this}, {.size = {390, 700}}); }
  // Needed after each change to the fixture's members, which are plain values: a new root makes
  // the body read them again.
  void again(ui::Harness& h) {
    h.host().setRoot(ui::testkit::ViewFixture::placed(Shown{this}));
    h.update();
  }
  // Rows count from 0 in the order of the reasons, so 0 is "not-person" and 1 is "hurtful".
  std::string faceOf(ui::Harness& h, std::size_t row) {
    return h.get(Query::testId("reason-face", row)).fillColor()->hex();
  }
};

TEST_F(ReportPhotoSheetTest, SendWaitsForAPickAndAPickMovesTheCheck) {
  ui::Harness h = show();
  h.tap(Query::label("Send report"));
  // Nothing is picked yet, so the tap on the send button must not reach onSend.
  EXPECT_EQ(sends, 0);
  EXPECT_TRUE(h.tap(Query::text("It is hurtful")));
  EXPECT_EQ(picked, "hurtful");
  again(h);
  EXPECT_EQ(faceOf(h, 1), "#F3F0FF");
  h.tap(Query::label("Send report"));
  EXPECT_EQ(sends, 1);
  EXPECT_TRUE(h.tap(Query::text("It isn't a person")));
  again(h);
  EXPECT_EQ(picked, "not-person");
  EXPECT_EQ(faceOf(h, 0), "#F3F0FF");
  // The row picked first has gone back to the plain surface, so the look moved and wasn't added to
  // a second row.
  EXPECT_EQ(faceOf(h, 1), MarvaneDesign::MVColor::surface.resolve(ui::ColorScheme::light).hex());
  EXPECT_EQ(h.count(Query::kind("symbol")), 1u);
  // Picking the picked one again keeps it.
  h.tap(Query::text("It isn't a person"));
  EXPECT_EQ(picked, "not-person");
  // Three picks but two haptics: picking the chosen reason again is silent, and the tap that sends
  // adds none.
  EXPECT_EQ(f.haptics.played.size(), 2u);
}

// The button asks only whether picked holds a value, not whether a reason carries it. Matching the
// id against the list is the job of reasonToSend.
TEST_F(ReportPhotoSheetTest, AnIdNoReasonCarriesSelectsNoRowButEnablesSend) {
  picked = "stale";
  ui::Harness h = show();
  EXPECT_EQ(h.count(Query::kind("symbol")), 0u);
  h.tap(Query::label("Send report"));
  EXPECT_EQ(sends, 1);
}

TEST_F(ReportPhotoSheetTest, WhileSendingTheButtonIsDeafAndKeepsItsSize) {
  picked = "hurtful";
  ui::Harness h = show();
  // Measured with a reason picked and nothing being sent, as the size to keep.
  const ui::Rect idle = h.get(Query::label("Send report")).frame();
  sending = true;
  again(h);
  // Disabled, the kit's button drops its lip; its label keeps its width.
  EXPECT_EQ(h.get(Query::label("Send report")).frame().width, idle.width);
  // The words are made transparent rather than removed, which is how they still hold the button's
  // width.
  EXPECT_EQ(h.get(Query::text("Send report")).opacity(), 0);
  // A reason is picked, so sending alone is what stops this tap.
  h.tap(Query::label("Send report"));
  EXPECT_EQ(sends, 0);
}

TEST_F(ReportPhotoSheetTest, AFailureShowsItsNoteUnderTheButton) {
  ui::Harness h = show();
  EXPECT_FALSE(h.find(Query::text("Couldn't send it.")));
  failure = "Couldn't send it.";
  again(h);
  // A second passes before the note is measured, so it isn't read while still on its way in.
  f.clock.advance(1.0);
  h.update();
  const ui::Found note = h.get(Query::text("Couldn't send it."));
  EXPECT_GT(note.frame().y, h.get(Query::label("Send report")).frame().maxY());
  const std::string tint = MarvaneDesign::MVColor::brandTint.resolve(ui::ColorScheme::light).hex();
  bool onTint = false;
  // Looks through every shape for one filled with the tint. A shape without a fill gives an empty
  // fillColor, which is tested before it is read.
  for (std::size_t i = 0; i < h.count(Query::kind("shape")); ++i) {
    const auto fill = h.get(Query::kind("shape", i)).fillColor();
    onTint = onTint || (fill && fill->hex() == tint);
  }
  EXPECT_TRUE(onTint);
}

TEST_F(ReportPhotoSheetTest, TheHeaderReadsItsTitleAndHidesTheFace) {
  ui::Harness h = show();
  EXPECT_TRUE(ui::has(h.get(Query::label("Report this photo")).element().traits,
                      ui::AccessibilityTrait::header));
  const ui::Rect face = h.get(Query::testId("reported-face")).frame();
  EXPECT_EQ(face, ui::Rect(20, 24, 44, 44));
  // The face can be found by its test identifier but not by a label, so it isn't announced next to
  // the title.
  EXPECT_FALSE(h.find(Query::label("reported-face")));
}

}  // namespace
}  // namespace MarvaneProfile
