// Richer text on the real text stack: underlines and slants in the pixels, a numeric
// text's rolling figures and cross-fade, word positions from Pango, and shrinking to fit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/view_host.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends {
namespace {

const RGBA kInk{0, 0, 0, 1};

class RichTextRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }

  // `text` laid out by Pango and drawn at (10, 10) in black, at one pixel a point.
  RenderedImage draw(const std::string& text, Font font, TextStyling styling = {}) {
    TextItem item = laidOut(text, font, styling);
    return render({{item, {}, nullptr}});
  }
  TextItem laidOut(const std::string& text, Font font, TextStyling styling) {
    const TextLayout l =
        measurer_.layout({text, font, std::nullopt, std::nullopt, TruncationMode::tail, styling});
    styling.runs.clear();
    return {font, kInk, {10, 10}, l.lines, TextAlignment::leading, l.size.width, styling};
  }
  RenderedImage render(const DisplayList& list) {
    return renderer_.render(list, {.size = {200, 120}, .scale = 1});
  }

  static std::unique_ptr<FontLibrary> fonts_;
  PangoTextMeasurer measurer_{*fonts_};
  CairoRenderer renderer_{
      *fonts_, platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render")};
};
std::unique_ptr<FontLibrary> RichTextRenderTest::fonts_;

// Whether any pixel of the rows [y0, y1) and columns [x0, x1) has ink.
bool inked(const RenderedImage& image, int x0, int x1, int y0, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (image.pixel(x, y).alpha > 0.3) return true;
  return false;
}

double strongestInk(const RenderedImage& image, int x0, int x1, int y0, int y1) {
  double most = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) most = std::max(most, image.pixel(x, y).alpha);
  return most;
}

// The mean column of the ink in rows [y0, y1).
double inkColumn(const RenderedImage& image, int y0, int y1) {
  double sum = 0, weight = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < image.width(); ++x) {
      sum += x * image.pixel(x, y).alpha;
      weight += image.pixel(x, y).alpha;
    }
  return weight > 0 ? sum / weight : -1;
}

// "HH" has no ink below its baseline; an underline puts a line there, under the whole text
// or under the run that asks for it only.
// A renderer keeps the lines it shaped for the next frames: the same line drawn again in
// another font, weight or colour of a run is shaped anew, and one drawn the same again looks
// the same.
TEST_F(RichTextRenderTest, LinesKeptFromFrameToFrameFollowTheirFontAndRuns) {
  const auto rightmost = [](const RenderedImage& image) {
    int most = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y).alpha > 0.3) most = std::max(most, x);
    return most;
  };
  const int small = rightmost(draw("Kept", Font::system(12)));
  const int large = rightmost(draw("Kept", Font::system(24)));
  EXPECT_GT(large, small + 20);
  EXPECT_EQ(rightmost(draw("Kept", Font::system(12))), small);

  TextStyling red;
  red.runs.push_back({.start = 0, .length = 4, .color = RGBA{1, 0, 0, 1}});
  TextItem item = laidOut("Kept", Font::system(24), {});
  const auto plain = render({{item, {}, nullptr}});
  item.lines[0].runs = red.runs;
  const auto redder = render({{item, {}, nullptr}});
  double mostRed = 0;
  for (int y = 0; y < redder.height(); ++y)
    for (int x = 0; x < redder.width(); ++x)
      if (redder.pixel(x, y).alpha > 0.9) mostRed = std::max(mostRed, redder.pixel(x, y).red);
  EXPECT_GT(mostRed, 0.9);
  EXPECT_EQ(rightmost(plain), large);
}

TEST_F(RichTextRenderTest, UnderlinesSitBelowTheBaselineOfWhatTheyMark) {
  const Font font = Font::custom("Nunito-Black", 40);
  struct Case {
    const char* name;
    TextStyling styling;
    bool underFirst, underSecond;
  };
  TextStyling whole;
  whole.underline = true;
  TextStyling second;
  second.runs = {{.start = 1, .length = 1, .underline = true}};
  const Case cases[] = {
      {"plain", {}, false, false},
      {"whole text", whole, true, true},
      {"second letter", second, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TextItem item = laidOut("HH", font, c.styling);
    ASSERT_EQ(item.lines.size(), 1u);
    ASSERT_EQ(item.lines[0].words.size(), 1u);
    const int baseline = 10 + static_cast<int>(item.lines[0].baseline);
    const int middle = 10 + static_cast<int>(item.lines[0].width / 2);
    const auto image = render({{item, {}, nullptr}});
    EXPECT_TRUE(inked(image, 12, middle - 4, baseline - 20, baseline - 2));  // the letters
    EXPECT_EQ(inked(image, 14, middle - 4, baseline + 1, baseline + 10), c.underFirst);
    EXPECT_EQ(inked(image, middle + 4, middle + 20, baseline + 1, baseline + 10), c.underSecond);
  }
}

// A run's background fills behind it, its underline takes its own colour, and its language
// picks the forms of the characters it shares with others (the Japanese and the Chinese
// forms of one CJK character differ in Noto's CJK faces).
TEST_F(RichTextRenderTest, RunsPaintTheirBackgroundUnderlineColourAndLanguage) {
  const Font font = Font::system(30);
  TextStyling marked;
  marked.runs = {{.start = 2, .length = 2, .background = RGBA{0, 0, 1, 1}},
                 {.start = 4, .length = 2, .underline = true, .underlineColor = RGBA{0, 1, 0, 1}}};
  const TextItem item = laidOut("HHHHHH", font, marked);
  ASSERT_EQ(item.lines.size(), 1u);
  const auto image = render({{item, {}, nullptr}});
  const double sixth = item.lines[0].width / 6;
  const int baseline = 10 + static_cast<int>(item.lines[0].baseline);
  const auto count = [&](int x0, int x1, int y0, int y1, auto is) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += is(image.pixel(x, y)) ? 1 : 0;
    return n;
  };
  const auto blue = [](RGBA p) { return p.blue > 0.8 && p.red < 0.2 && p.alpha > 0.8; };
  const auto green = [](RGBA p) { return p.green > 0.6 && p.red < 0.3 && p.alpha > 0.5; };
  const int first = 10, third = 10 + static_cast<int>(2 * sixth),
            fifth = 10 + static_cast<int>(4 * sixth);
  EXPECT_EQ(count(first, first + 10, 10, baseline, blue), 0);
  EXPECT_GT(count(third + 2, third + 12, 10, baseline, blue), 20);
  EXPECT_GT(count(fifth + 2, fifth + 12, baseline + 1, baseline + 8, green), 3);
  EXPECT_EQ(count(first, first + 10, baseline + 1, baseline + 8, green), 0);

  const auto inLanguage = [&](const char* tag) {
    TextStyling styling;
    styling.runs = {{.start = 0, .length = 3, .language = tag}};
    return render({{laidOut("\u76f4", font, styling), {}, nullptr}});
  };
  const auto japanese = inLanguage("ja");
  const auto chinese = inLanguage("zh-CN");
  int differ = 0;
  for (int y = 0; y < japanese.height(); ++y)
    for (int x = 0; x < japanese.width(); ++x)
      differ += std::abs(japanese.pixel(x, y).alpha - chinese.pixel(x, y).alpha) > 0.5 ? 1 : 0;
  EXPECT_GT(differ, 10);
}

// The kit's faces ship no italic: an italic "I" is the upright one slanted, its top
// further right of its foot than the upright one's (a fifth of the height between).
TEST_F(RichTextRenderTest, ItalicSlantsAFaceWithoutAnItalic) {
  const Font upright = Font::custom("Nunito-Black", 80);
  const TextItem item = laidOut("I", upright, {});
  const int baseline = 10 + static_cast<int>(item.lines[0].baseline);
  auto lean = [&](const Font& font) {
    const auto image = draw("I", font);
    return inkColumn(image, baseline - 50, baseline - 40) -
           inkColumn(image, baseline - 10, baseline);
  };
  EXPECT_NEAR(lean(upright), 0, 1.5);
  EXPECT_NEAR(lean(upright.italicized()), 0.2 * 40, 2);
}

// Part way through, the old string shows at what is left of its opacity and the new one
// at the progress.
TEST_F(RichTextRenderTest, NumericCrossFadeDrawsBothStringsAtTheirShares) {
  const Font font = Font::custom("Fredoka-SemiBold", 40);
  TextItem now = laidOut("8", font, {});
  TextItem old = laidOut("8", font, {});
  now.outgoing = TextCrossFade{old.lines, font, {110, 10}, 0.25};
  const auto image = render({{now, {}, nullptr}});
  EXPECT_NEAR(strongestInk(image, 0, 90, 0, 120), 0.25, 0.03);
  EXPECT_NEAR(strongestInk(image, 100, 200, 0, 120), 0.75, 0.03);
}

// The mean row of the ink in columns [x0, x1).
double inkRow(const RenderedImage& image, int x0, int x1) {
  double sum = 0, weight = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = x0; x < x1; ++x) {
      sum += y * image.pixel(x, y).alpha;
      weight += image.pixel(x, y).alpha;
    }
  return weight > 0 ? sum / weight : -1;
}

// From 15 to 16 a quarter of the way: the shared "1" stays whole and in place; the old
// "5", still mostly there, has risen when counting up and sunk when counting down. A change
// of letters cannot roll and cross-fades, its shared start drawn at both shares; so does a
// change of figures where motion is reduced.
TEST_F(RichTextRenderTest, FiguresRollInTheirDirectionBehindTheirSharedStart) {
  const Font font = Font::custom("Fredoka-SemiBold", 40);
  const TextItem still = laidOut("16", font, {});
  const auto rest = render({{still, {}, nullptr}});
  const TextLayout one =
      measurer_.layout({.text = "1", .font = font, .maxWidth = {}, .maxLines = {}});
  const int split = 10 + static_cast<int>(one.size.width);
  const int end = 10 + static_cast<int>(still.lines[0].width);
  const double restRow = inkRow(rest, split + 2, end);
  struct Case {
    const char* from;
    const char* to;
    NumericDirection direction;
    double shift;  // of the changed part's ink, in rows: negative up
    double startInk;
    bool mayRoll = true;
  };
  const Case cases[] = {
      {"15", "16", NumericDirection::countingUp, -5, 1},
      {"15", "16", NumericDirection::countingDown, 5, 1},
      {"1a", "1b", NumericDirection::countingUp, 0, 0.81},
      {"15", "16", NumericDirection::countingUp, 0, 0.81, false},  // reduce motion
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.shift));
    TextItem now = laidOut(c.to, font, {});
    now.numeric = c.direction;
    now.outgoing =
        TextCrossFade{laidOut(c.from, font, {}).lines, font, now.origin, 0.25, c.mayRoll};
    const auto image = render({{now, {}, nullptr}});
    EXPECT_NEAR(strongestInk(image, 10, split - 2, 0, 120), c.startInk, 0.04);
    const double shift = inkRow(image, split + 2, end) - restRow;
    if (c.shift < 0) {
      EXPECT_LT(shift, c.shift);
    } else if (c.shift > 0) {
      EXPECT_GT(shift, c.shift);
    }
  }
}

// Words are placed in reading order along their lines, each as wide as it is alone.
TEST_F(RichTextRenderTest, PangoPlacesEachWordOnItsLine) {
  const Font font = Font::custom("Nunito-Bold", 20);
  const TextLayout l = measurer_.layout(
      {.text = "Keep the sites you choose", .font = font, .maxWidth = 120.0, .maxLines = {}});
  ASSERT_GE(l.lines.size(), 2u);
  const auto words = placedWords(l);
  ASSERT_EQ(words.size(), 5u);
  const char* expected[] = {"Keep", "the", "sites", "you", "choose"};
  for (std::size_t i = 0; i < words.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    EXPECT_EQ(words[i].text, expected[i]);
    EXPECT_EQ(words[i].index, static_cast<int>(i));
    const TextLayout alone =
        measurer_.layout({.text = expected[i], .font = font, .maxWidth = {}, .maxLines = {}});
    EXPECT_NEAR(words[i].rect.width, alone.size.width, 0.5);
    const TextLine& line = l.lines[static_cast<std::size_t>(words[i].line)];
    EXPECT_LE(words[i].rect.maxX(), line.width + 0.5);
    if (i > 0 && words[i - 1].line == words[i].line) {
      EXPECT_GT(words[i].rect.x, words[i - 1].rect.maxX() + 2);  // a space between
    }
    if (i > 0 && words[i - 1].line != words[i].line) {
      EXPECT_EQ(words[i].line, words[i - 1].line + 1);
      EXPECT_NEAR(words[i].rect.x, 0, 0.5);
      EXPECT_GT(words[i].rect.y, words[i - 1].rect.y);
    }
  }
}

// With real metrics, a one-line text too wide for its frame is drawn whole in a smaller
// font that fits, where without the modifier it is cut.
TEST_F(RichTextRenderTest, ShrinkingFitsTheWholeLineInItsWidth) {
  for (double factor : {1.0, 0.5}) {
    SCOPED_TRACE(factor);
    const View v = Text("Keep going today")
                       .font(Font::custom("Nunito-Black", 20))
                       .lineLimit(1)
                       .modifier(minimumScaleFactor(factor))
                       .frame(100, 40);
    ViewHost host(v, {.size = {200, 100}, .text = &measurer_});
    host.update();
    const TextItem* drawn = nullptr;
    for (const auto& i : host.displayList())
      if (auto* t = std::get_if<TextItem>(&i.content)) drawn = t;
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->lines.size(), 1u);
    EXPECT_LE(drawn->lines[0].width, 100 + 1e-6);
    if (factor < 1) {
      EXPECT_EQ(drawn->lines[0].text, "Keep going today");
      EXPECT_LT(drawn->font.size, 20);
      EXPECT_GT(drawn->font.size, 10);
    } else {
      EXPECT_NE(drawn->lines[0].text.find("…"), std::string::npos);
      EXPECT_EQ(drawn->font.size, 20);
    }
  }
}

}  // namespace
}  // namespace ui::backends

namespace ui::backends {
namespace {

// The older emoji are in the desktop's outline faces too, as black glyphs; they draw from the
// colour face all the same, as the newer ones do.
TEST_F(RichTextRenderTest, EmojiDrawInColourWhateverOtherFacesHoldThem) {
  for (const char* emoji : {"\U0001F600", "\u2764\uFE0F", "\U0001F44D", "\U0001F64F"}) {
    const RenderedImage image = draw(emoji, Font::custom("DMSans-Regular", 32));
    double mostColour = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) {
        const RGBA p = image.pixel(x, y);
        if (p.alpha < 0.5) continue;
        const double high = std::max({p.red, p.green, p.blue});
        const double low = std::min({p.red, p.green, p.blue});
        mostColour = std::max(mostColour, high - low);
      }
    EXPECT_GT(mostColour, 0.5) << emoji;  // black ink would have none
  }
}

}  // namespace
}  // namespace ui::backends
