/*
 * Lays out short texts with the real fonts and checks the widths, lines, baselines and truncation
 * that come back. The font library is loaded once for the suite and shared by its tests, while
 * each measurement gets a measurer of its own. A test builds a request, measure() adds the styling
 * and runs the layout, and the result is held against a second layout or against bounds taken from
 * the font size and width limit. Since no widths are recorded here, a changed font file should
 * upset only the relations between layouts.
 */
#include "agent/ui/backends/pango_text_measurer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui::backends {
namespace {

class PangoTextMeasurerTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the folders are read a single time. Outside
  // the suite's run fonts_ is null, and measure() dereferences it unchecked.
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }

  // The styling argument replaces whatever styling the request already carried. A fresh measurer
  // for each call means nothing one measurer keeps can leak into the next measurement; only the
  // library is shared.
  TextLayout measure(TextLayoutRequest rq, TextStyling styling = {}) const {
    rq.styling = std::move(styling);
    return PangoTextMeasurer(*fonts_).layout(rq);
  }

  static std::unique_ptr<FontLibrary> fonts_;
};
std::unique_ptr<FontLibrary> PangoTextMeasurerTest::fonts_;

// An empty maxWidth leaves the line unbounded, so that only newlines break it, and an empty
// maxLines sets no limit. Styling stays at its default until measure() fills it in.
TextLayoutRequest request(std::string_view text, Font font, std::optional<double> maxWidth = {},
                          std::optional<int> maxLines = {},
                          TruncationMode mode = TruncationMode::tail) {
  return {text, std::move(font), maxWidth, maxLines, mode};
}

// Tests lean on its shape: single spaces between words, no newline, "week" as the last word, and
// enough length to pass two lines at 150 wide in 14 points.
const char kSentence[] = "Keep the sites you choose off this computer, every day of the week";

TEST_F(PangoTextMeasurerTest, FetchedFamiliesAndDesktopFacesAreKnown) {
  // The tests below name faces of these families, so a failure here explains many of theirs.
  for (const char* family : {"Nunito", "Fredoka", "DM Sans", "DejaVu Sans", "Noto Color Emoji"})
    EXPECT_TRUE(fonts_->hasFamily(family)) << family;
}

TEST_F(PangoTextMeasurerTest, MissingFontFolderIsAClearError) {
  try {
    FontLibrary none({.folder = "/nonexistent/fonts"});
    // FAIL() records the failure and returns; it does not throw, so the handler below sees only
    // what the constructor threw. An exception of another type would escape and fail the test as
    // well.
    FAIL() << "loaded fonts from nowhere";
  } catch (const FontSetupError& e) {
    EXPECT_EQ(e.kind(), FontSetupError::Kind::folderMissing);
  }
}

TEST_F(PangoTextMeasurerTest, HeavierWeightsOfAFaceAreWider) {
  const auto regular = measure(request("Marvane", Font::custom("Nunito-Regular", 20)));
  const auto black = measure(request("Marvane", Font::custom("Nunito-Black", 20)));
  const auto other = measure(request("Marvane", Font::custom("Fredoka-SemiBold", 20)));
  EXPECT_GT(black.size.width, regular.size.width);
  // Guards against names that quietly resolve to one fallback face, which would give equal widths.
  EXPECT_NE(other.size.width, black.size.width);
  ASSERT_EQ(black.lines.size(), 1u);
  EXPECT_EQ(black.lines[0].text, "Marvane");
  EXPECT_DOUBLE_EQ(black.size.width, black.lines[0].width);
}

// An editor finds its caret's line by the bytes each line sets, and its place along the
// line by the advance, which counts the spaces a line drops.
TEST_F(PangoTextMeasurerTest, LinesSayWhichBytesTheySetAndAdvancesCountSpaces) {
  const std::string text = std::string(kSentence) + "\n\nend";
  const auto layout = measure(request(text, Font::custom("DMSans-Regular", 14), 150.0));
  // The blank line and "end" account for two lines, so more than three proves that the sentence
  // itself wrapped.
  ASSERT_GT(layout.lines.size(), 3u);
  std::size_t previous = 0;
  for (const TextLine& line : layout.lines) {
    EXPECT_EQ(text.substr(line.start, line.length), line.text);
    // Equality is allowed because the first line starts at byte 0, the same value previous begins
    // with.
    EXPECT_GE(line.start, previous);
    previous = line.start;
  }
  // The sentence is 66 bytes and the tail 5, making 71, so "end" must start at 68. An offset
  // counted afresh in each paragraph would give 0.
  EXPECT_EQ(layout.lines.back().start, text.size() - 3);
  const PangoTextMeasurer m(*fonts_);
  const Font font = Font::custom("DMSans-Regular", 14);
  EXPECT_GT(m.advance("ab ", font, {}), m.advance("ab", font, {}));
  EXPECT_DOUBLE_EQ(m.advance("Keep", font, {}), measure(request("Keep", font)).lines.front().width);
}

// Line heights as the faces' own tables give them (ascender - descender + line gap), at the
// size asked for; none for a face that is not here, though text in it still sets.
TEST_F(PangoTextMeasurerTest, FacesTellTheirPresenceAndNaturalLineHeight) {
  const PangoTextMeasurer m(*fonts_);
  EXPECT_TRUE(m.hasFace(Font::custom("DMSans-Regular", 12)));
  EXPECT_TRUE(m.hasFace(Font::system(12)));
  EXPECT_FALSE(m.hasFace(Font::custom("Nowhere-Regular", 12)));
  EXPECT_EQ(m.naturalLineHeight(Font::custom("Nowhere-Regular", 12)), std::nullopt);
  const auto dm12 = m.naturalLineHeight(Font::custom("DMSans-Regular", 12));
  const auto dm24 = m.naturalLineHeight(Font::custom("DMSans-Regular", 24));
  ASSERT_TRUE(dm12 && dm24);
  // Height must scale linearly with size; the tolerance covers floating-point error only, so
  // heights rounded to whole pixels could fail.
  EXPECT_NEAR(*dm24, 2 * *dm12, 1e-9);
  EXPECT_GT(*dm12, 12.0);
  EXPECT_LT(*dm12, 24.0);
  const auto nunito = m.naturalLineHeight(Font::custom("Nunito-Black", 12));
  ASSERT_TRUE(nunito);
  EXPECT_NE(*nunito, *dm12);
  EXPECT_EQ(m.naturalLineHeight(Font::custom("DMSans-Regular", 12)), dm12);  // kept
}

// The rounded design of the system face is the kit's rounded face.
TEST_F(PangoTextMeasurerTest, TheRoundedSystemDesignSetsInTheRoundedFace) {
  const auto rounded =
      measure(request("Marvane", Font::system(20, FontWeight::bold, FontDesign::rounded)));
  const auto nunito = measure(request("Marvane", Font::custom("Nunito-Bold", 20)));
  const auto standard = measure(request("Marvane", Font::system(20, FontWeight::bold)));
  EXPECT_DOUBLE_EQ(rounded.size.width, nunito.size.width);
  // Without this, the equality above could also hold if every request fell back to one face.
  EXPECT_NE(rounded.size.width, standard.size.width);
}

TEST_F(PangoTextMeasurerTest, WrapsAtWordsWithinTheWidth) {
  const auto layout = measure(request(kSentence, Font::custom("DMSans-Regular", 14), 150.0));
  ASSERT_GT(layout.lines.size(), 2u);
  std::string joined;
  for (const auto& line : layout.lines) {
    EXPECT_LE(line.width, 150.0) << line.text;
    EXPECT_NE(line.text.back(), ' ');
    joined += (joined.empty() ? "" : " ") + line.text;
  }
  // Joining the lines with one space restores the sentence only if each break fell on a space and
  // no word was lost, split or repeated.
  EXPECT_EQ(joined, kSentence);
  EXPECT_FALSE(layout.truncated);
  // Lines are evenly spaced and the height covers them all.
  for (std::size_t i = 1; i < layout.lines.size(); ++i)
    EXPECT_NEAR(layout.lines[i].baseline - layout.lines[i - 1].baseline, layout.lineHeight, 1e-6);
  EXPECT_NEAR(layout.size.height, layout.lineHeight * static_cast<double>(layout.lines.size()),
              1e-6);
}

TEST_F(PangoTextMeasurerTest, TrackedTextLaidOutAtItsOwnWidthKeepsItsLine) {
  TextStyling tracked;
  tracked.tracking = 1.2;
  tracked.textCase = TextCase::uppercase;
  const Font font = Font::custom("Nunito-Black", 12);
  const auto natural = measure(request("On this page", font), tracked);
  ASSERT_EQ(natural.lines.size(), 1u);
  // The text's own width as its limit leaves no slack. If tracking or capitals were counted
  // differently once a width is set, the line would wrap or be cut.
  const auto placed = measure(request("On this page", font, natural.size.width), tracked);
  ASSERT_EQ(placed.lines.size(), 1u);
  EXPECT_EQ(placed.lines[0].text, "ON THIS PAGE");
  EXPECT_FALSE(placed.truncated);
}

TEST_F(PangoTextMeasurerTest, NewlinesBreakWithoutAWidth) {
  const auto layout = measure(request("One\nTwo\nThree", Font::system(13)));
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(layout.lines[2].text, "Three");
}

TEST_F(PangoTextMeasurerTest, LineLimitCutsTheLastLineBehindAnEllipsis) {
  // What the last line should look like in each mode: whether it begins with something other than
  // the ellipsis, and whether it still ends with the sentence's "week".
  struct Case {
    TruncationMode mode;
    bool startsWithText, endsWithText;
  };
  for (const Case c :
       {Case{TruncationMode::tail, true, false}, Case{TruncationMode::head, false, true},
        Case{TruncationMode::middle, true, true}}) {
    const auto layout =
        measure(request(kSentence, Font::custom("Nunito-Bold", 14), 150.0, 2, c.mode));
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_TRUE(layout.truncated);
    const std::string& last = layout.lines[1].text;
    EXPECT_NE(last.find("\u2026"), std::string::npos) << last;
    EXPECT_LE(layout.lines[1].width, 150.0) << last;
    // The ellipsis leaves room for little more than itself.
    EXPECT_GT(layout.lines[1].width, 120.0) << last;
    // Searching backwards from position 0 can match only at the very start. For head truncation
    // the line opens with the ellipsis, rfind gives 0, and the comparison is false as the case
    // expects.
    EXPECT_EQ(last.rfind("\u2026", 0) != 0, c.startsWithText) << last;
    EXPECT_EQ(last.ends_with("week"), c.endsWithText) << last;
  }
}

TEST_F(PangoTextMeasurerTest, OneLineThatFitsIsNotTruncated) {
  const auto layout = measure(request("Fits", Font::system(13), 200.0, 1));
  // Reaching the line limit is not truncation; the flag is for text that was really cut.
  EXPECT_FALSE(layout.truncated);
  EXPECT_EQ(layout.lines[0].text, "Fits");
}

TEST_F(PangoTextMeasurerTest, BaselinesSitAtEachFaceAscentAndLinesFollowIt) {
  for (const char* face : {"Nunito-Black", "Fredoka-SemiBold", "DMSans-Regular"}) {
    const auto layout = measure(request("Hg\nHg", Font::custom(face, 20)));
    ASSERT_EQ(layout.lines.size(), 2u);
    // Baselines are measured down from the top of the layout, so the first lies inside the first
    // line, more than 12 down for a 20-point face.
    EXPECT_GT(layout.lines[0].baseline, 12.0) << face;
    EXPECT_LT(layout.lines[0].baseline, layout.lineHeight) << face;
    EXPECT_NEAR(layout.lines[1].baseline - layout.lines[0].baseline, layout.lineHeight, 1e-6);
  }
}

TEST_F(PangoTextMeasurerTest, StylingSpacesCapitalisesAndTurns) {
  const TextLayoutRequest rq = request("Straße ahead", Font::custom("DMSans-Medium", 14));
  const auto plain = measure(rq);
  const auto tracked = measure(rq, {.tracking = 2});
  // The text has 12 characters though 13 bytes. Spacing of 2 adds 24 if the last character is
  // followed by it and 22 if not; the tolerance admits both, as well as small rounding.
  EXPECT_NEAR(tracked.size.width - plain.size.width, 2.0 * 12, 2.5);

  const auto upper = measure(rq, {.textCase = TextCase::uppercase});
  // Full case mapping turns one character into two, so capitals cannot be made character for
  // character.
  EXPECT_EQ(upper.lines[0].text, "STRASSE AHEAD");

  const TextLayoutRequest two = request("a\nb", Font::system(13));
  EXPECT_NEAR(measure(two, {.lineSpacing = 6}).lineHeight - measure(two).lineHeight, 6, 1e-6);

  const auto rtl = measure(request("\u05e9\u05dc\u05d5\u05dd world", Font::system(13)),
                           {.direction = LayoutDirection::rightToLeft});
  ASSERT_EQ(rtl.lines.size(), 1u);
  EXPECT_GT(rtl.size.width, 0);
}

TEST_F(PangoTextMeasurerTest, MonospacedDigitsTakeOneWidthInEveryFace) {
  for (const char* face : {"DMSans-Regular", "Nunito-Black", "Fredoka-SemiBold"}) {
    const Font font = Font::custom(face, 17);
    const auto ones = measure(request("1111", font), {.monospacedDigits = true});
    const auto eights = measure(request("8888", font), {.monospacedDigits = true});
    // Proportional figures often draw 1 narrower than 8, so equal widths show that the styling
    // took effect in this face.
    EXPECT_NEAR(ones.size.width, eights.size.width, 0.01) << face;
    const auto tracked = measure(request("1111", font), {.tracking = 1, .monospacedDigits = true});
    // Four digits have three gaps, hence 3. Spacing after the last digit too would give 4, outside
    // the tolerance.
    EXPECT_NEAR(tracked.size.width - ones.size.width, 3, 0.5) << face;  // between digits
  }
}

TEST_F(PangoTextMeasurerTest, CasingKeepsRunsOnTheirCharacters) {
  TextLayoutRequest rq = request("\ufb01ne ahead", Font::custom("DMSans-Regular", 14));
  // Runs count bytes of the text before casing: three for the ligature and three for "ne " put
  // "ahead" at 6.
  const TextRun green{6, 5, std::nullopt, RGBA{0, 1, 0, 1}};  // "ahead"
  const auto upper = measure(rq, {.textCase = TextCase::uppercase, .runs = {green}});
  ASSERT_EQ(upper.lines.size(), 1u);
  EXPECT_EQ(upper.lines[0].text, "FINE AHEAD");
  ASSERT_EQ(upper.lines[0].runs.size(), 1u);
  EXPECT_EQ(upper.lines[0].runs[0].start, 5u);  // the three-byte ligature became two letters
  EXPECT_EQ(upper.lines[0].runs[0].length, 5u);
}

TEST_F(PangoTextMeasurerTest, EmojiFallBackToTheColourFace) {
  const auto with = measure(request("Streak \U0001F525", Font::custom("Nunito-Bold", 16)));
  const auto without = measure(request("Streak ", Font::custom("Nunito-Bold", 16)));
  // Taking away the shared prefix leaves about what the emoji adds; a dropped character would add
  // next to nothing.
  EXPECT_GT(with.size.width - without.size.width, 10.0);
}

TEST_F(PangoTextMeasurerTest, MonospacedDigitsFitInTheirOwnIdealWidth) {
  for (const char* text : {"0:24", "09:42", "12:30"}) {
    const Font font = Font::custom("DMSans-Bold", 11);
    const auto ideal = measure(request(text, font), {.monospacedDigits = true});
    // With one line allowed, a limit even slightly too narrow shows up as an ellipsis, not as a
    // second line.
    const auto fitted =
        measure(request(text, font, ideal.size.width, 1), {.monospacedDigits = true});
    ASSERT_EQ(fitted.lines.size(), 1u) << text;
    EXPECT_EQ(fitted.lines[0].text, text);
    EXPECT_FALSE(fitted.truncated) << text;
    EXPECT_DOUBLE_EQ(fitted.size.width, ideal.size.width) << text;
  }
}

TEST_F(PangoTextMeasurerTest, ColourEmojiScaleToTheSizeAsked) {
  // The colour face holds its pictures at one pixel size; they are scaled to the font's.
  for (const double size : {13.0, 28.0}) {
    // At 13 points the width must lie between 10.4 and 20.8, at 28 between 22.4 and 44.8. The
    // ranges do not overlap, so a picture left at one fixed size cannot pass both.
    const auto emoji = measure(request("\U0001F64F", Font::system(size)));
    EXPECT_GT(emoji.size.width, 0.8 * size) << size;
    EXPECT_LT(emoji.size.width, 1.6 * size) << size;
    EXPECT_LT(emoji.size.height, 2 * size) << size;
  }
}

}  // namespace
}  // namespace ui::backends
