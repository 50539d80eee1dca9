// The sheet window fitter: when it leaves the window alone, how it sizes it inside the
// parent's room, its retries while the sheet is not attached, and the one resize
// observer per parent.

#include "agent/kit/design/sheet/wide_sheet_fit.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "agent/ui/testing/printers.hpp"

namespace MarvaneDesign {
namespace {

// A sheet window in memory: its parent, its size, the sizes set, the work posted and the
// resize observers.
class FakeSheetWindow final : public ui::SheetWindow {
 public:
  std::optional<ui::SheetParent> parent() const override { return parentNow; }
  ui::Size contentSize() const override { return size; }
  // Keeps a log besides the current size, so a test can tell a window that was left alone from one
  // that was set to the size it already had.
  void setContentSize(ui::Size s) override {
    size = s;
    sizesSet.push_back(s);
  }
  // The caller gets the sole owning pointer and the window keeps a weak one, so dropping the
  // subscription is what ends the observation.
  Subscription observeParentResize(std::function<void()> f) override {
    auto sub = std::make_shared<std::function<void()>>(std::move(f));
    observers.push_back(sub);
    return sub;
  }
  void post(double delay, std::function<void()> f) override {
    posted.push_back({delay, std::move(f)});
  }
  // Runs what was posted so far (not what that posts in turn).
  std::size_t runPosted() {
    // The list is moved out before it runs because a retry posts again from inside its callback,
    // which would otherwise grow the vector being walked. The returned count is of this round
    // alone.
    auto now = std::move(posted);
    posted.clear();
    for (auto& [delay, f] : now) f();
    return now.size();
  }
  std::size_t liveObservers() const {
    std::size_t n = 0;
    for (const auto& w : observers) n += w.expired() ? 0 : 1;
    return n;
  }
  // Needs a parent to be set already. The new area is stored before the observers run, since a
  // refit reads it back through parent().
  void resizeParent(ui::Rect area) {
    parentNow->contentLayoutRect = area;
    for (const auto& w : observers)
      if (auto f = w.lock()) (*f)();
  }

  std::optional<ui::SheetParent> parentNow;
  ui::Size size{};
  std::vector<ui::Size> sizesSet;
  std::vector<std::pair<double, std::function<void()>>> posted;
  std::vector<std::weak_ptr<std::function<void()>>> observers;
};

// Links the fitter and the fit view both ways, as MVWideSheetWindow::body does, but leaves the
// view outside a window so that each test chooses when to attach it. Without a parent area the
// window counts as not attached.
struct Rig {
  std::shared_ptr<FakeSheetWindow> window = std::make_shared<FakeSheetWindow>();
  std::shared_ptr<MVWideSheetFitter> fitter = std::make_shared<MVWideSheetFitter>();
  std::shared_ptr<MVWideSheetFitView> view = std::make_shared<MVWideSheetFitView>();
  Rig(double width, double minWidth, double minHeight, std::optional<ui::Rect> parentArea) {
    view->fitter = fitter;
    fitter->view = view;
    view->width = width;
    view->minWidth = minWidth;
    view->minHeight = minHeight;
    if (parentArea) window->parentNow = ui::SheetParent{7, *parentArea};
  }
};

// The margin is 48 in both directions. A parent 300 high leaves 252, so a wanted 600 is capped
// there and then raised to the floor of 320. With 250.5 wanted the floor drops to 250.5 and the
// rounded-up 251 wins. A parent 200 wide would leave 152, but the lower limit of 240 applies, or
// 300 where that is the minimum width.
TEST(SheetWindowFitter, WindowsAreSizedWithinTheParentsRoom) {
  const struct {
    const char* name;
    ui::Rect parent;
    double width, minWidth, minHeight, wanted;
    ui::Size expected;
  } cases[] = {
      {"a roomy parent", {0, 0, 1000, 800}, 520, 520, 0, 430.2, {520, 431}},
      {"short content in a small parent", {0, 0, 300, 200}, 520, 0, 0, 90.3, {252, 91}},
      {"the floor beats the cap", {0, 0, 1000, 300}, 520, 520, 320, 600, {520, 320}},
      {"a floor no higher than the content", {0, 0, 1000, 300}, 520, 520, 320, 250.5, {520, 251}},
      {"capped at the room", {0, 0, 1000, 500}, 520, 520, 0, 900, {520, 452}},
      {"a narrow parent keeps the first form's width",
       {0, 0, 400, 800},
       520,
       520,
       0,
       200,
       {520, 200}},
      {"narrowed, never below 240", {0, 0, 200, 800}, 520, 0, 0, 200, {240, 200}},
      {"narrowed to the floor", {0, 0, 200, 800}, 520, 300, 0, 200, {300, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(c.width, c.minWidth, c.minHeight, c.parent);
    // With no window yet, update just stores the height; the move to the window then fits at once,
    // with nothing posted.
    rig.fitter->update(c.wanted);
    rig.view->moveToWindow(rig.window);
    EXPECT_EQ(rig.window->size, c.expected);
  }
}

TEST(SheetWindowFitter, TheWindowIsLeftAloneWithoutAWantedHeightOrAWidth) {
  // A wanted height of 1 or less counts as not measured yet, so both values must leave the
  // window's size unset.
  for (double wanted : {0.0, 1.0}) {
    Rig rig(520, 520, 0, ui::Rect{0, 0, 1000, 800});
    rig.fitter->update(wanted);
    rig.view->moveToWindow(rig.window);
    EXPECT_TRUE(rig.window->sizesSet.empty()) << wanted;
  }
  Rig noWidth(0, 0, 0, ui::Rect{0, 0, 1000, 800});
  noWidth.fitter->update(300);
  noWidth.view->moveToWindow(noWidth.window);
  EXPECT_TRUE(noWidth.window->sizesSet.empty());
}

TEST(SheetWindowFitter, ChangesOfHalfAPointOrLessAreIgnoredAndOthersFitOnTheNextTurn) {
  Rig rig(520, 520, 0, ui::Rect{0, 0, 1000, 800});
  // No height is wanted yet, so this first fit does nothing and the resize below can come only
  // from update.
  rig.view->moveToWindow(rig.window);
  rig.fitter->update(431);
  EXPECT_TRUE(rig.window->sizesSet.empty());  // never inside the layout pass
  EXPECT_EQ(rig.window->runPosted(), 1u);
  EXPECT_EQ(rig.window->size, (ui::Size{520, 431}));
  rig.fitter->update(431.4);
  EXPECT_EQ(rig.window->posted.size(), 0u);
  // The ignored 431.4 is not stored either, so small steps are compared with the last accepted
  // height and cannot creep past the tolerance unnoticed.
  EXPECT_EQ(rig.fitter->wanted(), 431);
  rig.fitter->update(440);
  rig.window->runPosted();
  EXPECT_EQ(rig.window->size, (ui::Size{520, 440}));
  EXPECT_EQ(rig.window->sizesSet.size(), 2u);
}

// Moving to the window makes the first try and posts the second. Two rounds without a parent bring
// the count to 3, and the round that finds a parent sizes the window without adding to it.
TEST(SheetWindowFitter, ItRetriesUntilTheSheetIsAttachedTwentyTimesAtMost) {
  Rig late(520, 520, 0, std::nullopt);
  late.fitter->update(300);
  late.view->moveToWindow(late.window);
  ASSERT_EQ(late.window->posted.size(), 1u);
  EXPECT_EQ(late.window->posted[0].first, MVWideSheetFitView::kRetryDelay);
  late.window->runPosted();
  late.window->runPosted();
  late.window->parentNow = ui::SheetParent{7, {0, 0, 1000, 800}};
  late.window->runPosted();
  EXPECT_EQ(late.window->size, (ui::Size{520, 300}));
  EXPECT_EQ(late.view->tries, 3);

  Rig never(520, 520, 0, std::nullopt);
  never.fitter->update(300);
  never.view->moveToWindow(never.window);
  int rounds = 0;
  while (never.window->runPosted() > 0) ++rounds;
  // The last permitted try still posts one more fit, which finds the count used up and posts
  // nothing, so the rounds equal the maximum exactly.
  EXPECT_EQ(rounds, MVWideSheetFitView::kMaxTries);
  // A fit asked for once a parent exists still sizes the window...
  never.window->parentNow = ui::SheetParent{7, {0, 0, 1000, 800}};
  // The count limits retries and not fitting itself, so an exhausted view works as soon as a
  // parent is there.
  never.view->fit();
  EXPECT_EQ(never.window->size, (ui::Size{520, 300}));
  // ...and moving to a window again starts the count afresh.
  never.window->parentNow.reset();
  never.view->moveToWindow(never.window);
  EXPECT_EQ(never.view->tries, 1);
}

// A parent 400 high leaves 352 of the 600 wanted. At 900 it leaves 852, so the resize lets the
// window reach its full 600.
TEST(SheetWindowFitter, OneObserverPerParentAndParentResizesRefit) {
  Rig rig(520, 520, 0, ui::Rect{0, 0, 1000, 400});
  rig.fitter->update(600);
  rig.view->moveToWindow(rig.window);
  EXPECT_EQ(rig.window->size, (ui::Size{520, 352}));
  // The repeated fits see the same parent id, and follow returns early instead of subscribing
  // again.
  rig.view->fit();
  rig.view->fit();
  EXPECT_EQ(rig.window->liveObservers(), 1u);
  rig.window->resizeParent({0, 0, 1000, 900});
  EXPECT_EQ(rig.window->size, (ui::Size{520, 600}));

  // A different id is what makes follow drop the old subscription and take a new one; a changed
  // area under the same id would not.
  rig.window->parentNow = ui::SheetParent{8, {0, 0, 1000, 900}};
  rig.view->fit();
  EXPECT_EQ(rig.view->followed(), 8u);
  EXPECT_EQ(rig.window->liveObservers(), 1u);  // the first parent's observer is gone

  rig.view->moveToWindow(nullptr);
  EXPECT_EQ(rig.window->liveObservers(), 0u);
  EXPECT_EQ(rig.view->followed(), std::nullopt);
}

TEST(SheetWindowFitter, WorkPostedOutlivesNothing) {
  Rig rig(520, 520, 0, ui::Rect{0, 0, 1000, 800});
  rig.view->moveToWindow(rig.window);
  rig.fitter->update(300);
  // The posted closure holds a weak pointer to the view, so it still runs and is counted below,
  // but finds nothing to fit.
  rig.view.reset();  // the fit view went with its window
  EXPECT_EQ(rig.window->runPosted(), 1u);
  EXPECT_TRUE(rig.window->sizesSet.empty());
}

}  // namespace
}  // namespace MarvaneDesign
