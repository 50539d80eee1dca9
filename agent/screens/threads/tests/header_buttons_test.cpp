// The top bar's small buttons: the header icon button, the new-thread capsule folded and open,
// and the composer bar's centred title.

#include <gtest/gtest.h>

#include "agent/screens/threads/new_thread_button.hpp"
#include "agent/screens/threads/thread_composer_bar.hpp"
#include "agent/screens/threads/thread_header_button.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using MarvaneDesign::MVThreadIcon;
using ui::Query;

TEST(ThreadHeaderButton, IsA44PointTargetReadByItsLabel) {
  ui::testkit::ViewFixture f;
  int taps = 0;
  ui::Harness h = f.show(MVThreadHeaderButton{MVThreadIcon::grid, "Communities", [&] { ++taps; }});
  EXPECT_EQ(h.get(Query::label("Communities")).frame(), ui::Rect(0, 0, 44, 44));
  h.tap(Query::label("Communities"));
  EXPECT_EQ(taps, 1);
}

TEST(NewThreadButton, FoldsToARoundButtonThatStillReadsItsTitle) {
  struct Case {
    std::string title;
    bool folded;
    double scale;
    ui::Size size;
  } cases[] = {{"New thread", true, 1, {48, 48}},
               {"A very long title for the new thread button", true, 1, {48, 48}},
               {"New thread", false, 1, {16 + 20 + 8 + 10 * 7.5 + 20, 48}},
               {"New thread", true, 3, {48 * 28 / 17.0, 48 * 28 / 17.0}}};  // capped at a1
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVNewThreadButton{c.title, c.folded, [] {}}, {.textScale = c.scale});
    const auto button = h.get(Query::label(c.title));
    EXPECT_NEAR(button.frame().width, c.size.width, 1e-9) << c.title;
    EXPECT_NEAR(button.frame().height, c.size.height, 1e-9);
    EXPECT_EQ(h.find(Query::text(c.title)).has_value(), !c.folded);
  }
}

TEST(ThreadComposerBar, KeepsTheTitleCentredWhateverTheCancelWidth) {
  for (const char* cancel : {"X", "Cancel and throw away"}) {
    ui::testkit::ViewFixture f;
    int cancels = 0;
    ui::Harness h =
        f.show(MVThreadComposerBar{"New", cancel, [&] { ++cancels; }}, {.size = {400, 100}});
    const ui::Rect title = h.get(Query::text("New")).frame();
    EXPECT_NEAR(title.midX(), 200, 1e-9) << cancel;
    EXPECT_TRUE(has(h.get(Query::label("New")).element().traits, ui::AccessibilityTrait::header));
    h.tap(Query::label(cancel));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(h.count(Query::label(cancel)), 1u);  // the unseen copy is not read
  }
}

}  // namespace
}  // namespace MarvaneThreads
