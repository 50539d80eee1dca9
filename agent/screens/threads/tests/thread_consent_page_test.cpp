// The consent page: the post action waits for the adult confirmation and never posts twice
// while busy, by tap or by Return; the second action only with its label and action, dimmed
// while busy; Escape closes on the wide sheet only; the points in order.

#include "agent/screens/threads/thread_consent_page.hpp"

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
using MarvaneDesign::MVThreadIcon;
using ui::Query;

// The tick sits behind a shared pointer that the binding copies, while the three actions hold a
// plain this, so the struct must outlive the harness. With second false only the action is
// dropped; its label stays, which shows that the label alone does not bring up the button.
struct ConsentShown {
  std::shared_ptr<bool> adult = std::make_shared<bool>(false);
  int posts = 0, keeps = 0, closes = 0;
  MVThreadConsentPage page(bool busy, bool second = true) {
    return {
        .title = "Post in public?",
        .line = "Anyone can read public threads.",
        .points = {{MVThreadIcon::globe, "Anyone can read it", "Also people without an account."},
                   {MVThreadIcon::shield, "You stay unnamed", "Under a made-up name."}},
        .adultLabel = "I\xE2\x80\x99m 18 or older",
        .adult = {[a = adult] { return *a; }, [a = adult](bool v) { *a = v; }},
        .post = "Post in public",
        .busy = busy,
        .keepPrivate = "Keep it for members",
        .closeLabel = "Close",
        .onPost = [this] { ++posts; },
        .onKeepPrivate = second ? std::function<void()>([this] { ++keeps; }) : nullptr,
        .onClose = [this] { ++closes; },
        .ember = ui::fill(ui::Circle(), ui::Color::hex(0xE8A46A))};
  }
};

TEST(ThreadConsentPage, PostsOnlyOnceConfirmedAndNeverWhileBusy) {
  for (auto layout : {MVLayout::phone, MVLayout::wide}) {
    const bool wide = layout == MVLayout::wide;
    // posts is the number for one way of posting. The wide sheet is tried twice, by tap and by
    // Return, so the confirmed case expects 1 on the phone and 2 on the wide sheet.
    struct Case {
      bool adult, busy;
      int posts;  // after a tap, and Return on the wide sheet
    } cases[] = {{false, false, 0}, {true, false, 1}, {true, true, 0}};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(wide ? "wide" : "phone") + (c.adult ? " adult" : "") +
                   (c.busy ? " busy" : ""));
      ui::testkit::ViewFixture f;
      ConsentShown shown;
      *shown.adult = c.adult;
      ui::Harness h = f.show(shown.page(c.busy),
                             {.size = {600, 900}, .environment = testing::inLayout(layout)});
      h.tap(Query::label("Post in public"));
      // Return goes out in both layouts. On the phone it must add nothing, and on the wide sheet
      // it must obey the same conditions as the button.
      h.key({.key = "Return"});
      EXPECT_EQ(shown.posts, c.posts * (wide ? 2 : 1));
    }
  }
}

TEST(ThreadConsentPage, TickingTheConfirmationEnablesThePost) {
  ui::testkit::ViewFixture f;
  ConsentShown shown;
  ui::Harness h = f.show(shown.page(false), {.size = {380, 900}});
  EXPECT_TRUE(
      h.get(Query::label("Post in public")).element().hasTrait(ui::AccessibilityTrait::notEnabled));
  // The label holds a curly apostrophe, U+2019, written as bytes; the query must use the same
  // bytes as the page above.
  h.tap(Query::label("I\xE2\x80\x99m 18 or older"));
  EXPECT_TRUE(*shown.adult);
  // The tick lives in a plain bool outside the view, so a one-point change of size gives update()
  // a reason to build the page again and read it.
  h.host().setSize({380, 901});
  h.update();
  EXPECT_FALSE(
      h.get(Query::label("Post in public")).element().hasTrait(ui::AccessibilityTrait::notEnabled));
  h.tap(Query::label("Post in public"));
  EXPECT_EQ(shown.posts, 1);
}

// Nobody has ticked the adult box here, and the second action still runs when the page is not
// busy: it does not wait for the confirmation.
TEST(ThreadConsentPage, TheSecondActionNeedsItsActionAndWaitsWhileBusy) {
  for (bool second : {false, true}) {
    for (bool busy : {false, true}) {
      ui::testkit::ViewFixture f;
      ConsentShown shown;
      ui::Harness h = f.show(shown.page(busy, second), {.size = {380, 900}});
      EXPECT_EQ(h.count(Query::label("Keep it for members")), second ? 1u : 0u);
      // Without its action the button is absent, so there is nothing to tap or to measure.
      if (!second) continue;
      h.tap(Query::label("Keep it for members"));
      EXPECT_EQ(shown.keeps, busy ? 0 : 1);
      // While busy the button stays in place at 0.4 opacity, so the page does not jump when work
      // starts.
      EXPECT_DOUBLE_EQ(h.get(Query::label("Keep it for members")).opacity(), busy ? 0.4 : 1);
    }
  }
}

TEST(ThreadConsentPage, EscapeClosesTheWideSheetAndThePointsReadInOrder) {
  for (auto layout : {MVLayout::phone, MVLayout::wide}) {
    ui::testkit::ViewFixture f;
    ConsentShown shown;
    ui::Harness h =
        f.show(shown.page(false), {.size = {600, 900}, .environment = testing::inLayout(layout)});
    // Escape is sent before the tap on Close, so its effect can be counted alone: 1 on the wide
    // sheet and 0 on the phone. The tap then adds one in either layout.
    h.key({.key = "Escape"});
    EXPECT_EQ(shown.closes, layout == MVLayout::wide ? 1 : 0);
    h.tap(Query::label("Close"));
    EXPECT_EQ(shown.closes, layout == MVLayout::wide ? 2 : 1);
    // The order is judged by place: the first point must be drawn above the second.
    EXPECT_LT(h.get(Query::text("Anyone can read it")).frame().y,
              h.get(Query::text("You stay unnamed")).frame().y);
    EXPECT_TRUE(
        h.get(Query::label("Post in public?")).element().hasTrait(ui::AccessibilityTrait::header));
  }
}

}  // namespace
}  // namespace MarvaneThreads
