// The top bar's small buttons: the header icon button, the new-thread capsule folded and open,
// and the composer bar's centred title.

#include <gtest/gtest.h>

#include "agent/kit/threads/large_content.hpp"
#include "agent/screens/threads/community_switch.hpp"
#include "agent/screens/threads/new_thread_button.hpp"
#include "agent/screens/threads/thread_chip_row.hpp"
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

// How many pencils the presented frame draws, and the title's opacity there (0 when it is not
// drawn): the text's colour and its groups' opacities together.
struct ShownFace {
  std::size_t pencils = 0;
  double titleAlpha = 0;
};
ShownFace presentedFace(const ui::DisplayList& list, const std::string& title) {
  ShownFace shown;
  std::vector<double> groups{1};
  for (const auto& item : list) {
    if (const auto* begin = std::get_if<ui::BeginGroup>(&item.content))
      groups.push_back(groups.back() * begin->opacity);
    else if (std::holds_alternative<ui::EndGroup>(item.content))
      groups.pop_back();
    else if (std::holds_alternative<ui::StrokeItem>(item.content))
      ++shown.pencils;
    else if (const auto* text = std::get_if<ui::TextItem>(&item.content);
             text && !text->lines.empty() && text->lines.front().text == title)
      shown.titleAlpha = text->color.alpha * groups.back();
  }
  return shown;
}

// Folding, part way through its motion: one face that morphs, its title leaving; with reduce
// motion the open face and the folded one are both drawn, cross-fading.
TEST(NewThreadButton, WithReduceMotionTheTwoFacesCrossFade) {
  for (const bool reduceMotion : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVNewThreadButton{"New thread", false, [] {}},
                           {.size = {300, 100}, .reduceMotion = reduceMotion});
    const std::size_t pencil = presentedFace(h.host().presentedList(f.clock.now()), "").pencils;
    ASSERT_GT(pencil, 0u);
    h.host().setRoot(f.placed(MVNewThreadButton{"New thread", true, [] {}}));
    h.update();
    f.clock.advance(0.1);
    const ShownFace mid = presentedFace(h.host().presentedList(f.clock.now()), "New thread");
    EXPECT_EQ(mid.pencils, reduceMotion ? 2 * pencil : pencil) << reduceMotion;
    EXPECT_GT(mid.titleAlpha, 0) << reduceMotion;
    EXPECT_LT(mid.titleAlpha, 1) << reduceMotion;
    f.clock.advance(2);
    const ShownFace settled = presentedFace(h.host().presentedList(f.clock.now()), "New thread");
    EXPECT_EQ(settled.pencils, pencil) << reduceMotion;
    EXPECT_EQ(settled.titleAlpha, 0) << reduceMotion;
    EXPECT_EQ(h.get(Query::label("New thread")).frame().size(), (ui::Size{48, 48}));
  }
}

// Whether the large content panel is drawn with `title`: its words at the panel's one size.
bool drawsLarge(ui::Harness& h, const std::string& title) {
  for (const auto& item : h.displayList())
    if (const auto* text = std::get_if<ui::TextItem>(&item.content))
      if (!text->lines.empty() && text->lines.front().text == title && text->font.size == 28)
        return true;
  return false;
}

// Held at the accessibility sizes on a page with the viewer, each piece of the header and the
// chip row shows its words large: the switch's sides their names, the buttons and chips their
// titles (a link chip its title, not its longer spoken label), the filter its label.
TEST(ThreadHeaderPieces, HeldAtTheAccessibilitySizesEachShowsItsWordsLarge) {
  struct Case {
    const char* held;
    ui::View piece;
    const char* shown = nullptr;  // none: the label held
  } cases[] = {
      {"New thread", ui::View(MVNewThreadButton{"New thread", false, [] {}})},
      {"Communities", ui::View(MVThreadHeaderButton{MVThreadIcon::grid, "Communities", [] {}})},
      {"Threads", ui::View(MVCommunitySwitch{
                      .options = {"Chat", "Threads"}, .label = "Sides", .onSelect = [](int) {}})},
      {"All", ui::View(MVThreadChipRow{.choices = {{"all", "All", true, [] {}}}})},
      {"Sort and language",
       ui::View(MVThreadChipRow{.filter = MVThreadChipRow::Filter{"Sort and language"}})},
      {"Open Urges", ui::View(MVThreadChipRow{.links = {{"urges", "Urges", "Open Urges", [] {}}}}),
       "Urges"},
  };
  for (const Case& c : cases) {
    for (const double scale : {1.0, 3.0}) {
      ui::testkit::ViewFixture f;
      // The viewer around a page that fills the window, as a page does.
      ui::Harness h = f.show(f.placed(c.piece).modifier(MarvaneDesign::mvLargeContentViewer()),
                             {.size = {390, 600}, .textScale = scale});
      const ui::Rect at = h.get(Query::label(c.held)).frame();
      h.input().pointerDown({at.midX(), at.midY()}, 0);
      f.clock.advance(0.6);
      h.update();
      const std::string shown = c.shown ? c.shown : c.held;
      EXPECT_EQ(drawsLarge(h, shown), scale > 1) << c.held << " " << scale;
      h.input().pointerUp({at.midX(), at.midY()}, 0.6);
      h.update();
      EXPECT_FALSE(drawsLarge(h, shown)) << c.held;
    }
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
