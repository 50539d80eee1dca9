// Texts that shrink to fit, underlines and italics, numeric texts that roll or fade as they
// change, and where each word of a laid-out text sits.

#include "agent/ui/text_modifiers.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/fixed_text_measurer.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

std::vector<const TextItem*> drawnTexts(const DisplayList& list) {
  std::vector<const TextItem*> out;
  for (const auto& i : list)
    if (auto* t = std::get_if<TextItem>(&i.content)) out.push_back(t);
  return out;
}

std::vector<std::string> shownLineTexts(const TextItem& t) {
  std::vector<std::string> out;
  for (const auto& l : t.lines) out.push_back(l.text);
  return out;
}

// 16-point text: 8 points a character, 20 a line. A text that does not fit shrinks to the
// largest size that does, but not below its factor; below that it is cut as before.
TEST(MinimumScaleFactor, ShrinksToTheLargestSizeThatFitsThenTruncates) {
  struct Case {
    const char* name;
    const char* text;
    Size offered;
    std::optional<int> lineLimit;
    double factor;
    double size;  // the font size drawn
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"fits already", "abcdefghij", {100, 40}, 1, 0.5, 16, {"abcdefghij"}},
      {"one line to the width", "abcdefghij", {64, 40}, 1, 0.5, 12.8, {"abcdefghij"}},
      {"factor too high: shrunk and cut", "abcdefghij", {64, 40}, 1, 0.9, 14.4, {"abcdefg…"}},
      {"no factor: cut at its size", "abcdefghij", {64, 40}, 1, 1, 16, {"abcdefg…"}},
      {"two lines to the width",
       "aaaa bbbb cccc",
       {40, 100},
       2,
       0.5,
       16 * 40.0 / 72,
       {"aaaa bbbb", "cccc"}},
      {"three lines to the height",
       "aaaa bbbb cccc",
       {40, 40},
       std::nullopt,
       0.5,
       16 * 2.0 / 3,
       {"aaaa", "bbbb", "cccc"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Fixture f;
    View v = Text(c.text)
                 .font(Font::system(16))
                 .lineLimit(c.lineLimit)
                 .modifier(minimumScaleFactor(c.factor))
                 .frame(c.offered.width, c.offered.height, Alignment::topLeading());
    Harness h(v, f.options({200, 200}));
    const auto texts = drawnTexts(h.displayList());
    ASSERT_EQ(texts.size(), 1u);
    // The search stops within a thousandth of the size between the factor and 1.
    EXPECT_NEAR(texts[0]->font.size, c.size, 16e-3);
    EXPECT_LE(texts[0]->font.size, c.size + 1e-9);
    EXPECT_EQ(shownLineTexts(*texts[0]), c.lines);
    const Rect frame = h.get(Query::text(c.text)).frame();
    EXPECT_LE(frame.width, c.offered.width + 1e-9);
    EXPECT_LE(frame.height, c.offered.height + 1e-9);
  }
}

TEST(MinimumScaleFactor, IdealSizeKeepsTheFullFont) {
  testkit::Fixture f;
  View v = HStack({Text("abcdefghij")
                       .font(Font::system(16))
                       .lineLimit(1)
                       .modifier(minimumScaleFactor(0.5))
                       .fixedSize()});
  Harness h(v, f.options({40, 40}));
  EXPECT_EQ(h.get(Query::text("abcdefghij")).frame().size(), Size(80, 20));
  EXPECT_EQ(drawnTexts(h.displayList()).at(0)->font.size, 16);
}

// Whole texts and parts of attributed texts: italic reaches the font (of the part, or the
// view's own for a part without one), underline the styling or the part's run.
TEST(TextDecoration, UnderlineAndItalicReachTheDrawnText) {
  testkit::Fixture f;
  AttributedText parts;
  parts.append("plain ")
      .append("slanted ", {.italic = true})
      .append("marked", {.font = Font::custom("Nunito-Black", 16), .underline = true});
  View v = VStack({
      Text("whole").font(Font::system(16)).modifier(underline()).modifier(italic()),
      Text(parts).font(Font::system(16)),
      Text("undone").modifier(underline(false)).modifier(underline()),
  });
  Harness h(v, f.options({400, 200}));
  const auto texts = drawnTexts(h.displayList());
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_TRUE(texts[0]->styling.underline);
  EXPECT_TRUE(texts[0]->font.italic);

  EXPECT_FALSE(texts[1]->styling.underline);
  EXPECT_FALSE(texts[1]->font.italic);
  ASSERT_EQ(texts[1]->lines.size(), 1u);
  const auto& runs = texts[1]->lines[0].runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].start, 6u);
  EXPECT_EQ(runs[0].font, Font::system(16).italicized());
  EXPECT_FALSE(runs[0].underline);
  EXPECT_EQ(runs[1].start, 14u);
  EXPECT_EQ(runs[1].font, Font::custom("Nunito-Black", 16));
  EXPECT_TRUE(runs[1].underline);

  // The inner modifier wins, as it does for the font.
  EXPECT_FALSE(texts[2]->styling.underline);
}

// Reader sizes above the cap are shown at the cap inside the view; smaller ones, and the
// views outside, keep the reader's size.
TEST(DynamicTypeSizeCap, LargerReaderSizesShowAtTheCap) {
  const double cap = textScale(DynamicTypeSize::accessibility1);
  EXPECT_DOUBLE_EQ(cap, 28.0 / 17);
  EXPECT_EQ(textScale(DynamicTypeSize::large), 1);
  struct Case {
    double reader;
    double inside;
  };
  for (const Case c : {Case{3, cap}, Case{cap, cap}, Case{1.25, 1.25}, Case{0.8, 0.8}}) {
    SCOPED_TRACE(c.reader);
    testkit::Fixture f;  // "ab" in the body style is 13 points wide at the standard size
    EnvironmentValues env;
    env.textScale = c.reader;
    const View v = VStack({
        Text("ab").accessibilityIdentifier("outside"),
        VStack({Text("ab").accessibilityIdentifier("inside")})
            .modifier(dynamicTypeSizeUpTo(DynamicTypeSize::accessibility1)),
    });
    Harness h(v, f.options({300, 200}, env));
    EXPECT_NEAR(h.get(Query::testId("inside")).frame().width, 13 * c.inside, 1e-9);
    EXPECT_NEAR(h.get(Query::testId("outside")).frame().width, 13 * c.reader, 1e-9);
  }
}

struct ChangingFigure {
  State<int>* out;
  bool numeric;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<int> kValue{"value"};
    auto value = ctx.state(kValue, 5);
    *out = value;
    View text = Text(std::to_string(value.get())).font(Font::system(16));
    if (numeric) text = text.modifier(numericTextTransition(NumericDirection::countingDown));
    return text.animation(Animation::linear(1), value.get())
        .frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading()});
  }
};

// Under an animation a numeric text carries its old string, leaving as the new one comes
// in, for the animation's duration (the renderer rolls or fades them); a plain text
// switches at once.
TEST(NumericTextTransition, CarriesTheOldStringThroughTheAnimation) {
  struct Case {
    bool numeric;
    double at;
    std::optional<double> progress;  // absent: no old string shown
    bool reduceMotion = false;       // the figures may not roll
  };
  const Case cases[] = {{true, 0.25, 0.25},
                        {true, 0.5, 0.5},
                        {true, 0.5, 0.5, true},
                        {true, 1.0, std::nullopt},
                        {false, 0.5, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.numeric << " at " << c.at << " " << c.reduceMotion);
    testkit::Fixture f;
    State<int> value(std::make_shared<detail::StateBox<int>>());
    EnvironmentValues env;
    env.reduceMotion = c.reduceMotion;
    Harness h(ChangingFigure{&value, c.numeric}, f.options({100, 40}, env));
    h.update();
    value.set(10);
    h.update();
    f.clock.advance(c.at);
    const DisplayList shown = h.host().presentedList(f.clock.now());
    const auto texts = drawnTexts(shown);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(shownLineTexts(*texts[0]), std::vector<std::string>{"10"});
    ASSERT_EQ(texts[0]->outgoing.has_value(), c.progress.has_value());
    if (c.progress) {
      EXPECT_NEAR(texts[0]->outgoing->progress, *c.progress, 1e-9);
      ASSERT_EQ(texts[0]->outgoing->lines.size(), 1u);
      EXPECT_EQ(texts[0]->outgoing->lines[0].text, "5");
      EXPECT_EQ(texts[0]->numeric, NumericDirection::countingDown);
      EXPECT_EQ(texts[0]->outgoing->mayRoll, !c.reduceMotion);
    }
  }
}

// Words of a wrapped text: their rectangles from the text's top-left, line by line, and
// numbered across the whole text. Spaces and the newline take no word.
TEST(TextWords, MeasurerPlacesEachWordOnItsLine) {
  testkit::FixedTextMeasurer m;
  const TextLayout l =
      m.layout({.text = "aa bbb  cc\nd", .font = Font::system(16), .maxWidth = 48, .maxLines = {}});
  const std::vector<PlacedWord> expected = {
      {"aa", {0, 0, 16, 20}, 0, 0},
      {"bbb", {24, 0, 24, 20}, 0, 1},
      {"cc", {0, 20, 16, 20}, 1, 2},
      {"d", {0, 40, 8, 20}, 2, 3},
  };
  EXPECT_EQ(placedWords(l), expected);
  EXPECT_EQ(wordRanges(" a\n bc "),
            (std::vector<std::pair<std::size_t, std::size_t>>{{1, 1}, {4, 2}}));
}

// A text renderer draws each word where its line puts it (after the text's alignment),
// moved and faded as the renderer says.
TEST(TextWords, RendererDrawsWordByWord) {
  testkit::ViewFixture f;
  std::vector<int> asked;
  View v = Text("aa bbb cc")
               .font(Font::system(16))
               .multilineTextAlignment(TextAlignment::center)
               .modifier(textRenderer([&asked](const PlacedWord& w) {
                 asked.push_back(w.index);
                 return WordDrawing{.opacity = w.index < 2 ? 1.0 : 0.25, .dy = 2.0 * w.index};
               }));
  Harness h = f.show(v, {.size = {60, 40}});
  const auto texts = drawnTexts(h.displayList());
  ASSERT_EQ(texts.size(), 3u);
  ASSERT_GE(asked.size(), 3u);
  EXPECT_EQ(std::vector<int>(asked.begin(), asked.begin() + 3), (std::vector<int>{0, 1, 2}));
  struct Expected {
    const char* text;
    Point origin;
    double alpha;
  };
  // Lines "aa bbb" (48 wide, the text's width) and "cc" (16 wide), centred.
  const Expected expected[] = {{"aa", {0, 0}, 1}, {"bbb", {24, 2}, 1}, {"cc", {16, 4}, 0.25}};
  const double alpha = texts[0]->color.alpha;
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].text);
    ASSERT_EQ(texts[i]->lines.size(), 1u);
    EXPECT_EQ(texts[i]->lines[0].text, expected[i].text);
    EXPECT_EQ(texts[i]->origin, expected[i].origin);
    EXPECT_DOUBLE_EQ(texts[i]->color.alpha, alpha * expected[i].alpha);
  }
  EXPECT_EQ(texts[2]->lines[0].baseline, 36);  // its line's baseline
}

}  // namespace
