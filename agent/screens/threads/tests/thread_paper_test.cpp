// The composer paper: its marks as clamped, merged grapheme ranges on byte boundaries, the
// title kept to one line, the field's counter and still form, typing in both kinds, and the
// tap on the paper's empty parts.

#include "agent/screens/threads/thread_paper.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/threads/thread_marked_text.hpp"
#include "agent/screens/threads/thread_paper_field.hpp"
#include "agent/screens/threads/thread_paper_rules.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using ui::Query;
using Marks = std::vector<MVThreadMark>;

// A mark is a half-open range of characters. Whatever comes in, the result must be sorted, free of
// overlaps and within 0 and the length, so that text can be cut along it in one pass. Touching
// ranges count as one: {0, 3} and {3, 5} become {0, 5}. A range with nothing left inside the text,
// such as {12, 20} in a text of 10, is dropped.
TEST(ThreadPaperMarks, AreClampedSortedMergedAndNeverReversed) {
  // Used for the extremes row, which spans the smallest to the largest 64-bit value. Taking end
  // minus start there before clamping would overflow.
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* name;
    Marks marks;
    std::int64_t length;
    Marks kept;
  } cases[] = {
      {"touching merge", {{0, 3}, {3, 5}}, 10, {{0, 5}}},
      {"overlap merges", {{4, 8}, {0, 5}}, 10, {{0, 8}}},
      {"apart stay apart, sorted", {{6, 8}, {0, 2}}, 10, {{0, 2}, {6, 8}}},
      {"beyond the end", {{5, 100}}, 10, {{5, 10}}},
      {"below zero", {{-4, 2}}, 10, {{0, 2}}},
      {"reversed dropped", {{7, 3}}, 10, {}},
      {"empty dropped", {{4, 4}}, 10, {}},
      {"wholly past the end", {{12, 20}}, 10, {}},
      {"on an empty text", {{0, 3}}, 0, {}},
      {"extremes", {{-kHuge - 1, kHuge}}, 10, {{0, 10}}},
      {"inside a kept one", {{0, 9}, {2, 3}}, 10, {{0, 9}}},
  };
  for (const Case& c : cases) EXPECT_EQ(normalizedMarks(c.marks, c.length), c.kept) << c.name;
}

// Marks count characters as a reader sees them, while the text is cut by bytes. In the skin tone
// row the mark {1, 2} covers one character made of two code points, the eight bytes from 1 up to
// 9; cutting anywhere inside would break the emoji or part it from its tone.
TEST(ThreadPaperMarks, MarkWholeCharactersOnByteBoundaries) {
  const std::string thumbs = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // thumbs up, medium skin
  const std::string accented = "e\xCC\x81";                       // e and a combining acute
  struct Case {
    const char* name;
    std::string text;
    Marks marks;
    // Neighbouring runs differ in their flag, so a mark that was split in two would show up as an
    // extra run.
    std::vector<std::pair<std::string, bool>> runs;  // text, marked
  } cases[] = {
      {"plain", "abcdef", {{1, 3}}, {{"a", false}, {"bc", true}, {"def", false}}},
      {"skin tone is one character",
       "a" + thumbs + "b",
       {{1, 2}},
       {{"a", false}, {thumbs, true}, {"b", false}}},
      {"combining mark stays with its letter",
       accented + "x",
       {{0, 1}},
       {{accented, true}, {"x", false}}},
      {"reversed draws nothing marked", "abc", {{2, 1}}, {{"abc", false}}},
      {"merged into one run", "abcdef", {{0, 3}, {3, 5}}, {{"abcde", true}, {"f", false}}},
      {"empty text", "", {{0, 3}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ui::AttributedText runs = markedString(c.text, c.marks);
    std::vector<std::pair<std::string, bool>> got;
    for (const auto& part : runs.parts) {
      // A background is what makes a run count as marked.
      got.push_back({part.text, part.attributes.background.has_value()});
      // The letters themselves are fully transparent here, in marked and unmarked runs alike; what
      // this string shows is the ground and the underline.
      EXPECT_EQ(part.attributes.color->resolve(ui::ColorScheme::light).alpha, 0);
      if (part.attributes.background) {
        EXPECT_TRUE(part.attributes.underline);
        // Each colour is resolved for both schemes, since a fixed colour would pass one check and
        // fail the other.
        EXPECT_EQ(part.attributes.background->resolve(ui::ColorScheme::light).hex(), "#FFE0E0");
        EXPECT_EQ(part.attributes.background->resolve(ui::ColorScheme::dark).hex(), "#3D1F2C");
        EXPECT_EQ(part.attributes.underlineColor->resolve(ui::ColorScheme::light).hex(), "#B42A31");
        EXPECT_EQ(part.attributes.underlineColor->resolve(ui::ColorScheme::dark).hex(), "#FFA3A6");
      }
    }
    EXPECT_EQ(got, c.runs);
    // Put back together, the runs must give the text byte for byte, or the marks would drift away
    // from the letters they belong to.
    EXPECT_EQ(runs.plain(), c.text);
  }
}

// The flag says whether Return was pressed, judged from the old and new text alone. It is set when
// the new text is the old one with a single break put in, as "Night" to "Ni\nght", and the break
// is then removed. Otherwise the change counts as pasted and each break becomes a space:
// "One\nTwo" gives "One Two". CR LF is one break, and the escaped bytes are the Unicode line
// separator, treated as a break too.
TEST(ThreadPaperTitle, KeepsOneLineAndReportsOnlyAPressOfReturn) {
  struct Case {
    const char* name;
    std::string old, typed;
    MVCleanedTitle kept;
  } cases[] = {
      {"no break", "Nigh", "Night", {"Night", false}},
      {"return at the end", "Night", "Night\n", {"Night", true}},
      {"return in the middle", "Night", "Ni\nght", {"Night", true}},
      {"pasted two lines", "", "One\nTwo", {"One Two", false}},
      {"pasted one break into an empty title", "", "A\n", {"A ", false}},
      {"crlf is one break", "ab", "ab\r\n", {"ab", true}},
      {"typed line separator", "ab", std::string("a\xE2\x80\xA8") + "b", {"ab", true}},
      {"pasted line separator", "", std::string("a\xE2\x80\xA8") + "b", {"a b", false}},
      {"two breaks", "a", "a\n\n", {"a  ", false}},
      {"a break already there", "a\nb", "a\nb\n", {"a b ", false}},
  };
  // The old text comes first; swapping the two would make a typed break look like a deleted one.
  for (const Case& c : cases) EXPECT_EQ(cleanedTitle(c.old, c.typed), c.kept) << c.name;
}

// The string is shared, so the copies of the binding held by the view and the test's own pointer
// see the same text, and it lives as long as the last of them.
struct PaperText {
  std::shared_ptr<std::string> value = std::make_shared<std::string>();
  ui::Binding<std::string> binding() const {
    return {[v = value] { return *v; }, [v = value](std::string s) { *v = std::move(s); }};
  }
};

// Both kinds are given the same onReturn, so a count of 0 for the words shows that the field keeps
// Return to itself there.
TEST(ThreadPaperField, ReturnInATitleIsReportedAndInWordsBreaksTheLine) {
  for (auto kind : {MVThreadPaperField::Kind::title, MVThreadPaperField::Kind::words}) {
    const bool title = kind == MVThreadPaperField::Kind::title;
    SCOPED_TRACE(title ? "title" : "words");
    ui::testkit::ViewFixture f;
    PaperText text;
    int returns = 0;
    ui::Harness h = f.show(MVThreadPaperField{.text = text.binding(),
                                              .kind = kind,
                                              .label = "Title",
                                              .prompt = "What\xE2\x80\x99s on your mind?",
                                              .onReturn = [&] { ++returns; }},
                           {.size = {360, 400}});
    // Typing goes to whatever has the focus, so the editor has to be clicked first.
    h.click(Query::kind("textEditor"));
    h.type("Night");
    h.key({.key = "Return"});
    // In a title the break must not reach the bound text at all, not even for the owner to clean
    // up.
    EXPECT_EQ(*text.value, title ? "Night" : "Night\n");
    EXPECT_EQ(returns, title ? 1 : 0);
  }
}

// The field shows the count it is handed and doesn't work one out: the text is five letters long
// and the counter still reads "1204/1000". The red comes from the over flag as well, not from
// comparing the two numbers, which is why the same count is expected in both inks.
TEST(ThreadPaperField, TheCounterSitsUnderTheTrailingEndRedWhenOver) {
  for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    for (bool over : {false, true}) {
      ui::testkit::ViewFixture f;
      PaperText text;
      *text.value = "Hello";
      ui::Harness h = f.show(MVThreadPaperField{.text = text.binding(),
                                                .kind = MVThreadPaperField::Kind::words,
                                                .label = "Words",
                                                .prompt = "Say more",
                                                .count = "1204/1000",
                                                .over = over},
                             {.size = {360, 400}, .direction = direction});
      const auto counter = h.get(Query::text("1204/1000"));
      EXPECT_EQ(counter.textColor()->hex(), over ? "#B42A31" : "#565266");
      // The trailing edge is at 360 left to right and at 0 right to left.
      if (direction == ui::LayoutDirection::leftToRight)
        EXPECT_DOUBLE_EQ(counter.frame().maxX(), 360);
      else
        EXPECT_DOUBLE_EQ(counter.frame().x, 0);
      // Strictly below the editor's lower edge, so a counter laid over the last line of words
      // would fail.
      EXPECT_GT(counter.frame().y, h.get(Query::kind("textEditor")).frame().maxY());
    }
  }
}

// In the still form no editor is built, so what an editor would give by itself, its height and its
// spoken value, has to be kept up by other means.
TEST(ThreadPaperField, StillFieldsKeepTheirLinesAndReadTheirWords) {
  ui::testkit::ViewFixture f;
  ui::EnvironmentValues still;
  still.set<MarvaneDesign::mvThreadPaperStill>(true);
  PaperText empty, typed;
  *typed.value = "A night";
  // Shows one still field, checks it and returns its height as a plain number, which stays valid
  // after the harness is gone.
  auto heightOf = [&](MVThreadPaperField::Kind kind, const PaperText& text) {
    ui::Harness h = f.show(
        MVThreadPaperField{.text = text.binding(), .kind = kind, .label = "L", .prompt = "P"},
        {.size = {360, 400}, .environment = still});
    EXPECT_EQ(h.count(Query::kind("textEditor")), 0u);
    // The prompt must not be passed off as content: for the empty field the value has to be empty
    // too.
    EXPECT_EQ(h.get(Query::label("L")).element().value, *text.value);
    return h.get(Query::label("L")).frame().height;
  };
  const double titleEmpty = heightOf(MVThreadPaperField::Kind::title, empty);
  const double wordsEmpty = heightOf(MVThreadPaperField::Kind::words, empty);
  // Filling in a short text must not change the height, or the layout would jump between the empty
  // and the filled form.
  EXPECT_DOUBLE_EQ(heightOf(MVThreadPaperField::Kind::title, typed), titleEmpty);
  // The bound works out at 3.5 * 0.8 = 2.8 title heights. It is looser than four full lines
  // because the two kinds needn't share a line height.
  EXPECT_GT(wordsEmpty, 3.5 * titleEmpty * 0.8);  // four body lines against one title line
  EXPECT_DOUBLE_EQ(heightOf(MVThreadPaperField::Kind::words, typed), wordsEmpty);
}

// The paper around the field takes the tap, but the field keeps its own, so onTapBelow must not
// also fire when someone taps to edit.
TEST(ThreadPaper, ATapBelowTheWordsIsReportedButNotOneInTheField) {
  ui::testkit::ViewFixture f;
  PaperText text;
  int below = 0;
  ui::Harness h = f.show(
      MVThreadPaper{.onTapBelow = [&] { ++below; },
                    .content = ui::View(MVThreadPaperField{.text = text.binding(),
                                                           .kind = MVThreadPaperField::Kind::title,
                                                           .label = "Title",
                                                           .prompt = "Title"})},
      {.size = {360, 600}});
  h.update();
  const auto field = h.get(Query::kind("textEditor")).frame();
  // With nothing else on the paper, the field's corner gives the paper's insets, 16 from the side
  // and 20 from the top.
  EXPECT_DOUBLE_EQ(field.x, 16);
  EXPECT_DOUBLE_EQ(field.y, 20);
  // The taps are sent by position, because the first one is aimed at a blank part of the paper and
  // not at an element a query could name.
  ui::InputRouter input(h.host());
  input.pointerDown({180, 500}, 0);
  input.pointerUp({180, 500}, 0.05);
  EXPECT_EQ(below, 1);
  input.pointerDown({field.midX(), field.midY()}, 1);
  input.pointerUp({field.midX(), field.midY()}, 1.05);
  // Still 1 from the first tap: the one in the middle of the field added nothing.
  EXPECT_EQ(below, 1);
}

// Unlike the transparent letters of markedString, the runs drawn here must carry the text's ink,
// marked or not.
TEST(ThreadMarkedText, ShowsTheTextInkedWithItsMarks) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(MVThreadMarkedText{.text = "Too long", .marks = {{4, 8}}}, {.size = {360, 200}});
  // Its runs are drawn in the text's ink, the marked one on the highlight ground.
  std::vector<std::string> runs;
  // Looks at runs and not whole lines, since the mark is a property of a part of a line. A run's
  // start and length cut straight into the line's text, and "-" stands for a colour that isn't
  // set.
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      for (const auto& line : t->lines)
        for (const auto& run : line.runs)
          runs.push_back(line.text.substr(run.start, run.length) + " " +
                         (run.color ? run.color->hex() : "-") + " " +
                         (run.background ? run.background->hex() : "-"));
  // The mark {4, 8} begins after the space, so the space stays in the first run; that is why its
  // entry has two blanks before the colour.
  EXPECT_EQ(runs, (std::vector<std::string>{"Too  #19171F -", "long #19171F #FFE0E0"}));
}

}  // namespace
}  // namespace MarvaneThreads
