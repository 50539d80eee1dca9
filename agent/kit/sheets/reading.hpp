#pragma once

// The reading kit: paragraphs of inline runs in six reading styles, the blocks an article
// page is built of around them (list items, quotes, callouts, dividers, section heads and
// pills), the rows and cards that lead to reading matter, and the frame of a reading page
// (its placeholder, foot and bottom fade). Every word comes from the caller.
//
//   MVReadText({{"Urges pass. ", false}, {"Every time.", true}}, MVReadText::Style::lead)
//   MVReadListItem{.number = 2, .runs = {{"Drink a glass of water."}}}
//   MVArticleRow{.title = "Why urges fade", .subtitle = "A short read", .emoji = "🌊",
//                .meta = "4 min"}

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/font.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVInlineRun {
  std::string text;  // shown as it is; spaces between runs belong to the runs
  bool bold = false;
  bool italic = false;
  bool isLink = false;  // coloured and underlined; it goes nowhere
  friend bool operator==(const MVInlineRun&, const MVInlineRun&) = default;
};

struct MVReadText {
  enum class Style { heading, subheading, lead, body, quote, callout };
  struct Spec {
    std::string face;
    std::string bold;
    double size = 16;
    double lineHeight = 1.5;  // a multiple of the size
    ui::TextStyle relativeTo = ui::TextStyle::body;
    ui::Color color;
    // Space added between lines: size × lineHeight − 1.2 × size, never below 0.
    double lineSpacing() const;
  };
  // The faces of heading and callout follow the display face of `languageTag`.
  static Spec spec(Style style, std::string_view languageTag);

  std::vector<MVInlineRun> runs;
  Style style = Style::body;

  MVReadText(std::vector<MVInlineRun> runs, Style style) : runs(std::move(runs)), style(style) {}
  MVReadText(std::string text, Style style) : runs({{std::move(text)}}), style(style) {}

  ui::View body(ui::Context& ctx) const;
};

// A bulleted item, or a numbered one ("3.", through the localizable format "%lld.").
struct MVReadListItem {
  std::optional<long long> number{};
  std::vector<MVInlineRun> runs;
  ui::View body(ui::Context& ctx) const;
};

// The caller's content on a tinted ground with an accent bar along its leading edge.
struct MVReadQuote {
  ui::View content;
  ui::View body(ui::Context& ctx) const;
};

// The caller's content after an opening quotation mark.
struct MVReadCallout {
  ui::View content;
  ui::View body(ui::Context& ctx) const;
};

// A 2-point rule between blocks.
ui::View MVReadDivider();

// A section's name in capitals, with an optional line under it.
struct MVReadSection {
  std::string title;
  std::optional<std::string> line{};
  ui::View body(ui::Context& ctx) const;
};

// A small sky-tinted pill of a symbol and a word.
struct MVReadPill {
  std::string text;
  std::string systemImage;
  ui::View body(ui::Context& ctx) const;
};

// The emoji of an article on a 40-point sky tile.
struct MVEmojiTile {
  std::string emoji;
  ui::View body(ui::Context& ctx) const;
};

// The mark saying that something opens elsewhere.
ui::View MVExternalMark(double size);

// A row for one article: its tile, title, subtitle and meta line, and a chevron.
struct MVArticleRow {
  std::string title;
  std::string subtitle;  // empty shows nothing
  std::string emoji;     // empty shows the book tile
  std::optional<std::string> meta{};
  ui::View body(ui::Context& ctx) const;
};

// A 220-point card for one video: a 16:9 thumbnail with a play mark and a duration badge,
// the title with the external mark, and the channel.
struct MVVideoCard {
  std::string title;
  std::string channel;  // empty shows nothing
  std::optional<std::string> duration{};
  std::optional<std::string> thumbnail{};  // the image's address
  ui::View body(ui::Context& ctx) const;
};

// A placeholder in the shape of an article page, read as one element with `label`.
struct MVReadingGhost {
  std::string label;
  ui::View body(ui::Context& ctx) const;
};

// A bar for the foot of a reading page: the content on the page surface under a thin rule,
// the ground reaching into the bottom safe area.
struct MVReadFoot {
  ui::View content;
  ui::View body(ui::Context& ctx) const;
};

// The view with a fade into the page surface over its bottom `height` points; taps pass.
ui::View mvReadFade(ui::View view, double height);

}  // namespace MarvaneDesign

#include <functional>

#include "agent/media/bitmap.hpp"

namespace MarvaneDesign {

// Where the video cards get their thumbnails: the picture at an address once it has
// arrived, else none (the card shows its placeholder). The program's root writes one backed
// by the media store; unwritten, every card shows its placeholder.
struct mvReadingPictures {
  using Value = std::function<MarvaneMedia::SharedBitmap(const std::string&)>;
  static Value defaultValue() { return {}; }
};

}  // namespace MarvaneDesign
