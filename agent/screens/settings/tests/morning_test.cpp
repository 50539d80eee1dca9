// The morning views: numbering and fonts of the lines, what pressing does once said, the add
// row's divider, the spoken line's word colours and dots, the microphone ring's scale and
// the window bar's placement, including ranges that end before they start.

#include <gtest/gtest.h>

#include <cmath>

#include "agent/screens/settings/mic_key.hpp"
#include "agent/screens/settings/morning_lines.hpp"
#include "agent/screens/settings/spoken_line.hpp"
#include "agent/screens/settings/tests/settings_fixture.hpp"
#include "agent/screens/settings/window_bar.hpp"

namespace MarvaneSettings {
namespace {

using ui::Query;

// The callbacks handed to a view write into this fixture, so edits and adds keep growing across
// every view shown in one test, and an expectation reads the running total rather than one view's
// share.
struct MorningTest : settings_testing::SettingsViews {
  std::vector<int> edits;
  int adds = 0;
  enum class Add : bool { offered, absent };
  MVMorningLines lines(std::vector<std::string> l, bool said, Add add = Add::offered) {
    return MVMorningLines{
        .lines = std::move(l),
        .said = said,
        .addLabel = add == Add::offered ? std::optional<std::string>("Add a line") : std::nullopt,
        .editLabel = [](int i) { return "Edits line " + std::to_string(i + 1); },
        .onEdit = [this](int i) { edits.push_back(i); },
        .onAdd = [this] { ++adds; }};
  }
  // The number of 2-point dividers drawn.
  static int dividers(ui::Harness& h) {
    int n = 0;
    // A fill counts as a divider by its height alone, compared exactly with 2, so any other fill
    // of that height in the view would raise the number.
    for (const auto& item : h.displayList())
      if (const auto* f = std::get_if<ui::FillItem>(&item.content))
        n += f->path.bounds().height == 2;
    return n;
  }
};

TEST_F(MorningTest, OneLineIsLargeAndUnnumberedSeveralAreNumbered) {
  auto one = show(lines({"Clear head"}, false));
  // The view puts the curly quotes around each line itself, so a search for drawn text must
  // include them, while a search by label uses the bare words.
  EXPECT_EQ(one->get(Query::text("\u201CClear head\u201D")).font()->size, 25);
  EXPECT_EQ(one->count(Query::text("1")), 0u);
  EXPECT_EQ(dividers(*one), 1);  // above the add row
  auto two = show(lines({"Clear head", "Kind words"}, false));
  EXPECT_EQ(two->get(Query::text("\u201CKind words\u201D")).font()->size, 20);
  EXPECT_EQ(two->get(Query::text("2")).textColor()->hex(), "#3E3B4A");
  // One divider lies between the two lines and one above the add row.
  EXPECT_EQ(dividers(*two), 2);
  // Without lines there is nothing to divide, even though the add row is offered. The harness is a
  // temporary that lives until the whole expression ends, long enough to be counted.
  EXPECT_EQ(dividers(*show(lines({}, false))), 0);
  // Only the divider between the lines is left once the add row goes.
  EXPECT_EQ(dividers(*show(lines({"a", "b"}, false, Add::absent))), 1);
}

TEST_F(MorningTest, PressesEditUntilSaidButAddingStaysOpen) {
  auto h = show(lines({"Clear head", "Kind words"}, false));
  EXPECT_EQ(h->get(Query::label("Kind words")).element().hint, "Edits line 2");
  h->tap(Query::label("Kind words"));
  auto said = show(lines({"Clear head", "Kind words"}, true));
  // Once said, a line no longer answers a press and its hint is empty, so the only edit recorded
  // below is index 1 from the first view. A second one would make the list {1, 1}.
  said->tap(Query::label("Kind words"));
  EXPECT_EQ(said->get(Query::label("Kind words")).element().hint, "");
  said->tap(Query::text("Add a line"));
  EXPECT_EQ(edits, (std::vector<int>{1}));
  EXPECT_EQ(adds, 1);
}

TEST_F(MorningTest, TheSpokenLineColoursEachWordAndReadsItBack) {
  // There are three words but only two states: the last word has none yet and must fall back to
  // the plain text colour.
  MVSpokenLine s{.words = {"I", "choose", "calm."},
                 .states = {MVWordState::heard, MVWordState::missing},
                 .line = 1,
                 .lines = 3,
                 .passed = false};
  auto h = show(s);
  // Words are drawn with an en space between them, so the text has to be searched for in that
  // form; the label read aloud joins them with ordinary spaces.
  const auto* text = std::get_if<ui::TextItem>(
      &h->get(Query::text("I\u2002choose\u2002calm.")).drawn().at(0)->content);
  ASSERT_NE(text, nullptr);
  std::vector<std::string> colours;
  for (const auto& line : text->lines)
    for (const auto& run : line.runs)
      if (run.color) colours.push_back(run.color->hex());  // the separators have none
  EXPECT_EQ(colours, (std::vector<std::string>{"#3F6B0E", "#7A5000", "#19171F"}));
  const auto& tree = h->accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "I choose calm.");
  // Three dots: the first done, the current one wide, the last to come.
  std::vector<std::pair<double, std::string>> dots;
  for (const auto& item : h->displayList())
    if (const auto* f = std::get_if<ui::FillItem>(&item.content))
      if (f->path.bounds().height == 12)
        dots.emplace_back(f->path.bounds().width, std::get<ui::RGBA>(f->paint).hex());
  EXPECT_EQ(dots, (std::vector<std::pair<double, std::string>>{
                      {12, "#7DB82F"}, {26, "#A08CF3"}, {12, "#F0E2C0"}}));
  // With no words the element is still present in the tree, with an empty label.
  auto empty = show(MVSpokenLine{.words = {}, .states = {}, .line = 0, .lines = 1, .passed = true});
  EXPECT_EQ(empty->accessibilityTree().children.at(0).label, "");
}

TEST(MicKey, TheRingFollowsTheLevelUnlessMotionIsReduced) {
  EXPECT_DOUBLE_EQ(MVMicKey::ringScale(0, false), 1.15);
  EXPECT_DOUBLE_EQ(MVMicKey::ringScale(-1, false), 1.15);
  // The level is held within 0 to 1 and adds up to 0.35 to the resting 1.15, so 0.5 gives 1.15 +
  // 0.175 = 1.325. A level that is not a number counts as silence.
  EXPECT_DOUBLE_EQ(MVMicKey::ringScale(0.5, false), 1.325);
  EXPECT_DOUBLE_EQ(MVMicKey::ringScale(2, false), 1.5);
  EXPECT_DOUBLE_EQ(MVMicKey::ringScale(std::nan(""), false), 1.15);
  // With reduced motion the same level gives 1.25 instead of 1.325.
  EXPECT_DOUBLE_EQ(MVMicKey::ringScale(0.5, true), 1.25);
}

TEST(WindowBar, TheWindowIsPlacedInsideItsRange) {
  struct Case {
    MVWindowBar bar;
    double x, width;
  };
  // Where the range is 300 to 700, a 400-point bar has one point to each unit, so a window of 400
  // to 500 starts at 100 and is 100 wide. Widths never come out below 8, which keeps an instant or
  // a backwards window visible.
  const Case cases[] = {
      {{.start = 400, .end = 500, .from = 300, .to = 700}, 100, 100},
      {{.start = 450, .end = 450, .from = 300, .to = 700}, 150, 8},  // an 8-point mark
      {{.start = 0, .end = 2000, .from = 300, .to = 700}, 0, 400},   // wider than the range
      {{.start = 400, .end = 500, .from = 300, .to = 300}, 0, 8},    // an empty range
      {{.start = 400, .end = 500, .from = 700, .to = 300}, 0, 8},    // a range backwards
      {{.start = 600, .end = 500, .from = 300, .to = 700}, 300, 8},  // a window backwards
      {{.start = 1, .end = 2, .from = 0, .to = 1}, 400, 8},
  };
  for (const auto& c : cases) {
    const auto p = c.bar.place(400);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.bar.start << "-" << c.bar.end << " in " << c.bar.from << "-"
                               << c.bar.to;
    EXPECT_DOUBLE_EQ(p.width, c.width);
  }
  const MVWindowBar unmeasured{.start = 1, .end = 5, .from = 0, .to = 10};
  // A bar whose own width is not a number still yields the 8-point minimum, not a NaN width.
  EXPECT_DOUBLE_EQ(unmeasured.place(NAN).width, 8);
}

}  // namespace
}  // namespace MarvaneSettings
