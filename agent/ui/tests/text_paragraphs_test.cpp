// Paragraph by paragraph layout: the same lines as one layout of the whole text, and an
// edit measures again only the paragraph it touched.

#include "agent/ui/text_paragraphs.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/fixed_text_measurer.hpp"
#include "agent/ui/testing/printers.hpp"

namespace {

using namespace ui;

TEST(TextParagraphs, SetTheLinesOneLayoutOfTheWholeTextSets) {
  const testkit::FixedTextMeasurer measurer;
  // The edge cases are newlines and spaces: an empty text, an empty paragraph in the middle, a
  // newline alone, one at the end, and spaces just before one.
  const char* texts[] = {
      "", "one", "one two three four five\nsix\n\nseven eight nine", "\n", "a\n", "tail  \nx",
  };
  for (const char* text : texts) {
    for (std::optional<double> width : {std::optional<double>(), std::optional<double>(50.0)}) {
      // A new object for each text and width, so no case can pass on paragraphs kept from the one
      // before.
      TextParagraphs paragraphs;
      const TextLayoutRequest rq{.text = text,
                                 .font = Font::system(10),
                                 .maxWidth = width,
                                 .maxLines = std::nullopt,
                                 .styling = {.lineSpacing = 2}};
      const TextLayout whole = measurer.layout(rq);
      const TextLayout pieces = paragraphs.layout(measurer, rq);
      EXPECT_EQ(pieces.lines, whole.lines) << text;
      EXPECT_EQ(pieces.size, whole.size) << text;
      EXPECT_EQ(pieces.lineHeight, whole.lineHeight) << text;
    }
  }
}

TEST(TextParagraphs, AnEditMeasuresOnlyTheParagraphItChanged) {
  const testkit::FixedTextMeasurer measurer;
  TextParagraphs paragraphs;
  std::string text = "first paragraph\nsecond one\nthird";
  // Captures by reference, so each call lays out the text as it then stands, with the same font
  // and width.
  const auto lay = [&] {
    return paragraphs.layout(
        measurer,
        {.text = text, .font = Font::system(10), .maxWidth = 60.0, .maxLines = std::nullopt});
  };
  lay();
  EXPECT_EQ(paragraphs.measuredLastTime(), 3u);
  // The first "one" is in the second paragraph, which becomes "second xone". The third keeps its
  // words but starts one character later, and still must not be measured again.
  text.insert(text.find("one"), "x");
  const TextLayout edited = lay();
  EXPECT_EQ(paragraphs.measuredLastTime(), 1u);
  EXPECT_EQ(
      edited.lines,
      measurer
          .layout(
              {.text = text, .font = Font::system(10), .maxWidth = 60.0, .maxLines = std::nullopt})
          .lines);
  // Runs (marked text) make their paragraph's own layout, never kept for plain text.
  lay();
  EXPECT_EQ(paragraphs.measuredLastTime(), 0u);
  // The run covers characters 0 to 4, "first", so only the first paragraph differs from the last
  // layout and the count is 1.
  const TextLayout marked = paragraphs.layout(
      measurer, {.text = text,
                 .font = Font::system(10),
                 .maxWidth = 60.0,
                 .maxLines = std::nullopt,
                 .styling = {.runs = {{.start = 0, .length = 5, .underline = true}}}});
  EXPECT_EQ(paragraphs.measuredLastTime(), 1u);
  EXPECT_FALSE(marked.lines.front().runs.empty());
  // Back to plain text: an underline here would mean the marked layout had been reused.
  EXPECT_TRUE(lay().lines.front().runs.empty());
}

}  // namespace
