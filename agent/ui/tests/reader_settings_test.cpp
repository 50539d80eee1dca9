// The reader's settings in the environment: the text size reaches layout and drawing
// through the fonts views resolve (those that follow a text style grow with it, fixed
// ones do not), and a view can keep it within bounds for the views inside it.

#include <gtest/gtest.h>

#include <memory>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

EnvironmentValues atTextScale(double textScale) {
  EnvironmentValues env;
  env.textScale = textScale;
  return env;
}

TEST(ReaderTextSize, ViewsInFontsThatFollowATextStyleGrowWithIt) {
  testkit::Fixture f;  // a character is half an em wide, a line 1.25 ems high
  struct Case {
    const char* name;
    View view;
    Size standard;  // the frame at the standard text size
    double growth;  // how much larger it is at twice the size
  };
  const Case cases[] = {
      {"a text style", Text("abcd").font(Font::style(TextStyle::title)), {44, 27.5}, 2},
      {"a face that follows one", Text("abcd").font(Font::custom("Nunito-Black", 20)), {40, 25}, 2},
      {"a fixed size", Text("abcd").font(Font::system(20)), {40, 25}, 1},
      {"a symbol in a text style", Symbol("star").font(Font::style(TextStyle::body)), {13, 13}, 2},
      {"a symbol in a fixed size", Symbol("star").font(Font::system(20)), {20, 20}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness standard(c.view.accessibilityIdentifier("probe"), f.options({300, 100}));
    Harness larger(c.view.accessibilityIdentifier("probe"), f.options({300, 100}, atTextScale(2)));
    EXPECT_EQ(standard.get(Query::testId("probe")).frame().size(), c.standard);
    EXPECT_EQ(larger.get(Query::testId("probe")).frame().size(),
              (Size{c.standard.width * c.growth, c.standard.height * c.growth}));
  }
}

// What is drawn is set in the same sizes the layout measured, runs of other fonts too.
TEST(ReaderTextSize, TheDrawingCarriesTheScaledFonts) {
  testkit::Fixture f;
  const View text = Text(AttributedText()
                             .append("3 ", {.font = Font::custom("Nunito-Black", 20)})
                             .append("days", {.font = Font::system(10)}))
                        .accessibilityIdentifier("probe");
  Harness h(text, f.options({300, 100}, atTextScale(1.5)));
  const Found found = h.get(Query::testId("probe"));
  EXPECT_EQ(found.font()->size, 13 * 1.5);  // the body style
  const auto* drawn = std::get_if<TextItem>(&found.drawn().at(0)->content);
  ASSERT_TRUE(drawn);
  ASSERT_EQ(drawn->lines.size(), 1u);
  ASSERT_EQ(drawn->lines[0].runs.size(), 2u);
  EXPECT_EQ(drawn->lines[0].runs[0].font->size, 30);  // follows the body style
  EXPECT_EQ(drawn->lines[0].runs[1].font->size, 10);  // fixed
}

// Reads the text size its environment gives it.
struct TextScaleProbe {
  std::shared_ptr<double> seen;
  View body(Context& ctx) const {
    *seen = ctx.environment().textScale;
    return Text("ab").accessibilityIdentifier("inside");
  }
};

TEST(ReaderTextSize, ABoundedSubtreeKeepsTheTextSizeWithinItsBounds) {
  testkit::Fixture f;  // "ab" in the body style is 13 points wide at the standard size
  struct Case {
    double reader;
    double inside;  // within [1, 1.5]
  };
  for (const Case c : {Case{3, 1.5}, Case{0.5, 1}, Case{1.25, 1.25}}) {
    SCOPED_TRACE(c.reader);
    auto seen = std::make_shared<double>(0);
    const View v = VStack({
        Text("ab").accessibilityIdentifier("outside"),
        VStack({View(TextScaleProbe{seen})}).textScaleRange(1, 1.5),
    });
    Harness h(v, f.options({300, 200}, atTextScale(c.reader)));
    EXPECT_EQ(*seen, c.inside);
    EXPECT_EQ(h.get(Query::testId("inside")).frame().width, 13 * c.inside);
    EXPECT_EQ(h.get(Query::testId("outside")).frame().width, 13 * c.reader);
  }
}

}  // namespace
