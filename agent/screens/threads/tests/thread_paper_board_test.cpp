// The composer board: its samples by name, the counter's form, the title's marks as typed, the
// first texts' lengths, and what each sample's bar, strip, fields and foot show.

#include "agent/screens/threads/thread_paper_board.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneThreads {
namespace {

using Board = MVThreadsBoard::Paper;
using Sample = Board::Sample;
using ui::Query;

// The names are the samples' raw values, so each must lead back to the sample it came from; two
// samples sharing a name would fail the round trip.
TEST(ThreadPaperBoard, NamesItsElevenSamplesAndNothingElse) {
  // Stops the test on a wrong count, since the loop below would pass without checking anything if
  // the list were empty.
  ASSERT_EQ(Board::allSamples().size(), 11u);
  for (const Sample s : Board::allSamples())
    EXPECT_EQ(platform::fromRawValue<Sample>(platform::rawValue(s)), s);
  EXPECT_EQ(platform::rawValue(Sample::editReply), "editReply");
  // Names match by exact case: a capital first letter already finds no sample.
  EXPECT_FALSE(platform::fromRawValue<Sample>("EditReply").has_value());
  EXPECT_FALSE(platform::fromRawValue<Sample>("").has_value());
}

// The count is written as it is, not capped at the limit: 159 of 150 stays "159 / 150". Both
// numbers get a comma between groups of three digits.
TEST(ThreadPaperBoard, WritesCountersAsCountSlashLimitWithGroupedDigits) {
  struct Case {
    std::int64_t count, limit;
    const char* shown;
  } cases[] = {{139, 150, "139 / 150"},
               {159, 150, "159 / 150"},
               {9412, 10000, "9,412 / 10,000"},
               {0, 150, "0 / 150"},
               {1234567, 1000, "1,234,567 / 1,000"}};
  for (const Case& c : cases) EXPECT_EQ(Board::counter(c.count, c.limit), c.shown);
}

// Marks are half-open ranges counted in characters, not bytes. The mixed title has 148 letters,
// one accented letter and two thumbs, 151 characters in 158 bytes, so only the last thumb, {150,
// 151}, lies over the limit. A byte count would mark up to 158. The last row is just as long as
// the second but belongs to a sample that marks nothing.
TEST(ThreadPaperBoard, MarksAWholeNearDuplicateTitleAndATitlesOverflow) {
  struct Case {
    Sample sample;
    std::string title;
    std::vector<MVThreadMark> marks;
  } cases[] = {
      {Sample::duplicate, "Nights", {{0, 6}}},
      {Sample::over, std::string(159, 'a'), {{150, 159}}},
      {Sample::over, std::string(150, 'a'), {}},
      {Sample::over,
       std::string(148, 'a') + "\xC3\xA9\xF0\x9F\x91\x8D\xF0\x9F\x91\x8D",
       {{150, 151}}},
      {Sample::limit, std::string(159, 'a'), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Board::titleMarks(c.sample, c.title), c.marks);
}

// A title can be an empty text or be absent altogether: the empty sample has a title with nothing
// in it, while editing a reply has none. The dereferences below rely on the limit and over samples
// having one.
TEST(ThreadPaperBoard, StartsFromTextsOfTheLengthsItShows) {
  // These lengths match the title counters the board shows, 139 and 159 of 150.
  EXPECT_EQ(platform::text::characterCount(*Board::initialTitle(Sample::limit)), 139u);
  EXPECT_EQ(platform::text::characterCount(*Board::initialTitle(Sample::over)), 159u);
  // The same sample shows 9,412 as its words count, so that figure can't be a count of these 155
  // characters.
  EXPECT_EQ(platform::text::characterCount(Board::initialWords(Sample::limit)), 155u);
  EXPECT_EQ(Board::initialTitle(Sample::empty), "");
  EXPECT_EQ(Board::initialWords(Sample::empty), "");
  EXPECT_FALSE(Board::initialTitle(Sample::editReply).has_value());
}

// The reason an action is off is given as the button's hint, and for the over sample it must also
// stand as text on the board. The empty sample is off without a hint.
TEST(ThreadPaperBoard, EachSampleFeedsTheBarStripFieldsAndFootItsWay) {
  struct Case {
    Sample sample;
    std::string action, hint;
    bool enabled;
    // Each text must appear at least once; repeats and further texts are allowed.
    std::vector<std::string> shown;  // texts the board must show
  } cases[] = {
      {Sample::limit, "Post", "", true, {"139 / 150", "9,412 / 10,000", "Stress and anxiety"}},
      {Sample::over,
       "Post",
       "Make the title shorter (150 at most)",
       false,
       {"159 / 150", "Make the title shorter (150 at most)"}},
      {Sample::duplicate,
       "Post",
       "You posted something very like this this week",
       false,
       {"See it"}},
      {Sample::pace, "Post", "You can start another thread in 4:32", false, {"Members only"}},
      {Sample::editReply, "Save", "", true, {"Edit reply", "Urges", "Members only"}},
      {Sample::empty,
       "Post",
       "",
       false,
       {"Pick a community", "Leave out names, places and contact details."}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(Board{.sample = c.sample}, {.size = {420, 900}, .reduceMotion = true});
    const auto& action = h.get(Query::label(c.action)).element();
    EXPECT_EQ(action.hint, c.hint) << platform::rawValue(c.sample);
    // The element carries a trait for being off, not for being on, hence the negation.
    EXPECT_EQ(!action.hasTrait(ui::AccessibilityTrait::notEnabled), c.enabled)
        << platform::rawValue(c.sample);
    for (const std::string& words : c.shown)
      EXPECT_GE(h.count(Query::text(words)), 1u) << platform::rawValue(c.sample) << ": " << words;
  }
  // Editing a reply has no title field and calls its words "Reply".
  ui::testkit::ViewFixture f;
  // Labels are counted, not drawn text, so this checks what the fields are called when read.
  ui::Harness reply = f.show(Board{.sample = Sample::editReply}, {.size = {420, 900}});
  EXPECT_EQ(reply.count(Query::label("Title")), 0u);
  EXPECT_EQ(reply.count(Query::label("Reply")), 1u);
}

// The surroundings are set to left to right on purpose: the board must impose its own direction,
// or cancel would land on the left.
TEST(ThreadPaperBoard, TheArabicSampleRunsRightToLeftWhateverSurroundsIt) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(Board{.sample = Sample::rtl},
                         {.size = {420, 900}, .direction = ui::LayoutDirection::leftToRight});
  // Cancel at the right, post at the left.
  EXPECT_GT(h.get(Query::label("إلغاء")).frame().x, h.get(Query::label("نشر")).frame().x);
}

TEST(ThreadPaperBoard, KeepsAGivenHeight) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(Board{.sample = Sample::limit, .height = 500}), {.size = {420, 900}});
  // Gathers the bounds of the fills painted in the solid colour #FCFCFE, in drawing order, so the
  // first entry is the rearmost of them.
  const std::vector<ui::Rect> drawn = [&] {
    std::vector<ui::Rect> out;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (const auto c = ui::solidColor(fill->paint); c && c->hex() == "#FCFCFE")
          out.push_back(fill->path.bounds());
    return out;
  }();
  // Must stop the test here, because taking the front of an empty list is undefined.
  ASSERT_FALSE(drawn.empty());
  // The board is offered 900 in height, so 500 can only come from the height it was given.
  EXPECT_EQ(drawn.front().height, 500);
}

}  // namespace
}  // namespace MarvaneThreads
