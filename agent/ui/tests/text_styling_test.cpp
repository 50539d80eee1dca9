// Text styling carried from modifiers to what a frame draws: weight, tracking, line
// spacing, case, digits of one width, attributed runs and the paragraph direction.

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

const TextItem& firstText(Harness& h) {
  for (const auto& i : h.displayList())
    if (auto* t = std::get_if<TextItem>(&i.content)) return *t;
  throw std::runtime_error("no text drawn");
}

TEST(TextStyling, ModifiersReachTheMeasurerAndTheDrawing) {
  testkit::ViewFixture f;  // 16-point text: 8 points a character, 20 a line
  View v = Text("ab cd")
               .font(Font::system(16))
               .fontWeight(FontWeight::semibold)
               .tracking(2)
               .lineSpacing(4)
               .textCase(TextCase::uppercase)
               .monospacedDigit();
  Harness h = f.show(v, {.size = {200, 100}});
  const TextItem& t = firstText(h);
  EXPECT_EQ(t.font.weight, FontWeight::semibold);
  EXPECT_EQ(t.styling.tracking, 2);
  EXPECT_EQ(t.styling.lineSpacing, 4);
  EXPECT_EQ(t.styling.textCase, TextCase::uppercase);
  EXPECT_TRUE(t.styling.monospacedDigits);
  ASSERT_EQ(t.lines.size(), 1u);
  EXPECT_EQ(t.lines[0].text, "AB CD");
  EXPECT_EQ(h.get(Query::text("ab cd")).frame(), Rect(0, 0, 50, 24));  // 5 × (8 + 2)
}

TEST(TextStyling, LineSpacingSeparatesWrappedLines) {
  testkit::Fixture f;
  View v = Text("aaaa bbbb").font(Font::system(16)).lineSpacing(6).frame(40, 100);
  Harness h(v, f.options({40, 100}));
  const TextItem& t = firstText(h);
  ASSERT_EQ(t.lines.size(), 2u);
  EXPECT_EQ(t.lines[1].baseline - t.lines[0].baseline, 26);
}

TEST(TextStyling, AttributedRunsFollowTheirLinesAndTheAppearance) {
  const Color green = Color::dynamic(Color::hex(0x7DB82F), Color::hex(0x98D14A));
  const Font black = Font::custom("Nunito-Black", 16);
  AttributedText text;
  text.append("aaaa ").append("bb", {.font = black}).append("bb cc", {.color = green});
  struct Case {
    ColorScheme scheme;
    const char* hex;
  };
  for (const Case c : {Case{ColorScheme::light, "#7DB82F"}, Case{ColorScheme::dark, "#98D14A"}}) {
    testkit::Fixture f;
    EnvironmentValues env;
    env.colorScheme = c.scheme;
    Harness h(Text(text).font(Font::system(16)).frame(72, 100), f.options({72, 100}, env));
    const TextItem& t = firstText(h);
    ASSERT_EQ(t.lines.size(), 2u);
    EXPECT_EQ(t.lines[0].text, "aaaa bbbb");
    EXPECT_EQ(t.lines[1].text, "cc");
    // Line one: "bb" in the black face at 5, then "bb" in green at 7.
    ASSERT_EQ(t.lines[0].runs.size(), 2u);
    EXPECT_EQ(t.lines[0].runs[0], (TextRun{5, 2, black, std::nullopt}));
    EXPECT_EQ(t.lines[0].runs[1].start, 7u);
    EXPECT_EQ(t.lines[0].runs[1].length, 2u);
    EXPECT_EQ(t.lines[0].runs[1].color->hex(), c.hex);
    // Line two starts inside the green part.
    ASSERT_EQ(t.lines[1].runs.size(), 1u);
    EXPECT_EQ(t.lines[1].runs[0].start, 0u);
    EXPECT_EQ(t.lines[1].runs[0].length, 2u);
    EXPECT_TRUE(h.find(Query::text("aaaa bbbb cc")));
  }
}

// Links take the tint unless they have a colour; backgrounds, underline colours, digits of
// one width and languages reach the lines for the renderer; a text with a link reads as a
// link whose action opens it.
TEST(TextStyling, RichRunsCarryTheirLookAndTheLinkOpens) {
  testkit::Fixture f;
  std::vector<std::string> opened;
  EnvironmentValues env;
  env.openURL.handler = [&](const std::string& url, OpenURLOptions) {
    opened.push_back(url);
    return true;
  };
  const Color mark = Color::hex(0xFFE08A);
  AttributedText text;
  text.append("see ")
      .append("site", {.link = "https://example.com"})
      .append(" @ann", {.background = mark, .link = "marvane-mention:ann"})
      .append(" 12",
              {.underline = true, .underlineColor = Color::hex(0x00FF00), .monospacedDigits = true})
      .append(" \u0441\u0440\u043f", {.language = "sr"});
  Harness h(Text(text).font(Font::system(10)).tint(Color::hex(0xAA0000)),
            f.options({400, 100}, env));
  const TextItem& t = firstText(h);
  ASSERT_EQ(t.lines.size(), 1u);
  const std::vector<TextRun>& runs = t.lines[0].runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].link, "https://example.com");
  EXPECT_EQ(runs[0].color->hex(), "#AA0000");  // the tint
  EXPECT_EQ(runs[1].background->hex(), "#FFE08A");
  EXPECT_EQ(runs[1].link, "marvane-mention:ann");
  EXPECT_TRUE(runs[2].underline);
  EXPECT_EQ(runs[2].underlineColor->hex(), "#00FF00");
  EXPECT_TRUE(runs[2].monospacedDigits);
  EXPECT_EQ(runs[2].color, std::nullopt);
  EXPECT_EQ(runs[3].language, "sr");
  const AccessibilityElement& e = h.get(Query::text(text.plain())).element();
  EXPECT_TRUE(e.hasTrait(AccessibilityTrait::link));
  ASSERT_TRUE(e.activate);
  e.activate();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com"});
}

TEST(TextStyling, TruncatedLinesKeepTheRunsTheyShow) {
  testkit::Fixture f;
  AttributedText text;
  text.append("aaaa ").append("bbbb", {.color = Color::hex(0xFF0000)});
  Harness h(Text(text).font(Font::system(16)).lineLimit(1).frame(64, 20), f.options({64, 20}));
  const TextItem& t = firstText(h);
  ASSERT_EQ(t.lines.size(), 1u);
  EXPECT_EQ(t.lines[0].text, "aaaa bb\u2026");
  ASSERT_EQ(t.lines[0].runs.size(), 1u);
  EXPECT_EQ(t.lines[0].runs[0].start, 5u);
  EXPECT_EQ(t.lines[0].runs[0].length, 2u);
}

TEST(TextStyling, RightToLeftTurnsAlignmentAndDirection) {
  testkit::Fixture f;
  EnvironmentValues env;
  env.layoutDirection = LayoutDirection::rightToLeft;
  Harness h(Text("ab").font(Font::system(16)).frame(100, 20), f.options({100, 20}, env));
  const TextItem& t = firstText(h);
  EXPECT_EQ(t.styling.direction, LayoutDirection::rightToLeft);
  EXPECT_EQ(t.alignment, TextAlignment::trailing);
}

}  // namespace

// Layouts kept from one build to the next: a text rebuilt as it was is not measured again,
// and one whose words, font or width change is; either way it draws as a first build would.
class CountingMeasurer final : public TextMeasurer {
 public:
  TextLayout layout(const TextLayoutRequest& request) const override {
    ++calls;
    return inner.layout(request);
  }
  Size symbolSize(std::string_view name, const Font& font) const override {
    return inner.symbolSize(name, font);
  }
  double advance(std::string_view text, const Font& font,
                 const TextStyling& styling) const override {
    return inner.advance(text, font, styling);
  }
  bool hasFace(const Font& font) const override { return inner.hasFace(font); }
  std::optional<double> naturalLineHeight(const Font& font) const override {
    return inner.naturalLineHeight(font);
  }
  testkit::FixedTextMeasurer inner;
  mutable int calls = 0;
};

View keptScreen(const std::string& second, double size) {
  return VStack({.alignment = HorizontalAlignment::leading()},
                {Text("a title").font(Font::system(16)),
                 Text(second).font(Font::system(size)).lineLimit(2), Spacer()});
}

TEST(TextStyling, KeptLayoutsAreMeasuredOnceAndRemeasuredWhenTheTextChanges) {
  struct Step {
    const char* what;
    std::string second;
    double size;
    Size window;
    bool measuresAgain;
  };
  const Step steps[] = {
      {"the same again", "words that wrap here", 16, {80, 200}, false},
      {"other words", "other words to wrap", 16, {80, 200}, true},
      {"another size", "other words to wrap", 12, {80, 200}, true},
      {"a new width", "other words to wrap", 12, {120, 200}, true},
      {"the same at the new width", "other words to wrap", 12, {120, 200}, false},
      // Only what the last build used is kept, so memory stays bounded while a width changes.
      {"back to a width two builds old", "other words to wrap", 12, {80, 200}, true},
  };
  testkit::Fixture f;
  CountingMeasurer counting;
  HostOptions options = f.options({80, 200});
  options.text = &counting;
  ViewHost host(keptScreen("words that wrap here", 16), options);
  host.update();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    host.setRoot(keptScreen(s.second, s.size));
    host.setSize(s.window);
    const int before = counting.calls;
    host.update();
    EXPECT_EQ(counting.calls > before, s.measuresAgain);
    // What is drawn is what a host that never drew before draws.
    HostOptions freshOptions = f.options(s.window);
    ViewHost fresh(keptScreen(s.second, s.size), freshOptions);
    fresh.update();
    ASSERT_EQ(host.displayList().size(), fresh.displayList().size());
    for (std::size_t i = 0; i < fresh.displayList().size(); ++i)
      EXPECT_TRUE(host.displayList()[i].drawsLike(fresh.displayList()[i])) << "item " << i;
  }
}
