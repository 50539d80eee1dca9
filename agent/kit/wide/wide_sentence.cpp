/*
 * Turns a template string into a wrapping line of texts and buttons. The parser splits the
 * template into words and value indices, noting where blanks stood; the body makes one view per
 * token and hands the blank flags to the flow layout, which decides where lines may break. Which
 * value is being edited lives in the caller's binding: a press writes the value's id there, and
 * the popover of that value follows it. The spoken form is built separately from the same template
 * with the same marker test, so both agree on what counts as a value.
 */
#include "agent/kit/wide/wide_sentence.hpp"

#include <algorithm>
#include <stdexcept>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/kit/wide/wide_plain_style.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/presentation.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

namespace {

// The start of Unicode's private use area, which no assigned character occupies. A template that
// uses such a character as an icon would still have it read as a value if its index is below the
// count.
constexpr char32_t kFirstMarker = 0xE000;

// The scalar a character consists of, when it is exactly one.
std::optional<char32_t> loneScalar(std::string_view ch) {
  if (ch.empty()) return std::nullopt;
  const auto b = static_cast<unsigned char>(ch[0]);
  // The lead byte gives the sequence length, and 0 stands for a byte that cannot start one. For
  // example 0xEE >> 4 is 14, so three bytes are expected; a character of any other size is not a
  // lone scalar.
  std::size_t length = b < 0x80         ? 1
                       : (b >> 5) == 6  ? 2
                       : (b >> 4) == 14 ? 3
                       : (b >> 3) == 30 ? 4
                                        : 0;
  if (length == 0 || length != ch.size()) return std::nullopt;
  // The mask drops the length bits of the lead byte. For EE 80 81 the length is 3, 0x7F >> 3 is
  // 0x0F and v starts as 0x0E; the two following bytes add six bits each and give 0xE001.
  char32_t v = length == 1 ? b : b & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k)
    v = (v << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
  return v;
}

std::optional<char32_t> firstScalar(std::string_view ch) {
  // Tries prefixes from long to short; one matches only when its size equals what the lead byte
  // announces. For "e" with a combining acute (65 CC 81) the three- and two-byte prefixes fail and
  // the one-byte prefix yields "e".
  for (std::size_t n = std::min<std::size_t>(4, ch.size()); n > 0; --n)
    if (auto v = loneScalar(ch.substr(0, n))) return v;
  return std::nullopt;
}

// The value index a character marks, for a sentence of `count` values.
std::optional<int> markerIndex(std::string_view ch, int count) {
  const auto v = loneScalar(ch);
  // Caps the count at the marker range. The later max with 0 keeps a negative count from turning
  // into a huge unsigned bound; with two values just U+E000 and U+E001 pass.
  const int limit = std::min(count, MVWideSentenceMarker::kMaxValues);
  if (!v || *v < kFirstMarker || *v >= kFirstMarker + static_cast<char32_t>(std::max(limit, 0)))
    return std::nullopt;
  return static_cast<int>(*v - kFirstMarker);
}

// A dotted rule along the middle of its rectangle, 2 points short of each end.
ui::Shape underlineShape() {
  return ui::PathShape("sentenceLine", [](const ui::Rect& r) {
    ui::Path p;
    p.moveTo({r.x + 2, r.y + r.height / 2});
    p.lineTo({r.maxX() - 2, r.y + r.height / 2});
    return p;
  });
}

}  // namespace

std::string MVWideSentenceMarker::value(int index) {
  if (index > kMaxValues - 1) throw std::out_of_range("a sentence addresses at most 256 values");
  // Index 1 gives 0xE001, which the return below encodes as the bytes EE 80 81.
  const char32_t v = kFirstMarker + static_cast<char32_t>(std::max(index, 0));
  // U+E000 … U+E0FF: three bytes of UTF-8.
  return {static_cast<char>(0xE0 | (v >> 12)), static_cast<char>(0x80 | ((v >> 6) & 0x3F)),
          static_cast<char>(0x80 | (v & 0x3F))};
}

// Walks the template once, gathering characters into a word until a blank or a marker ends it.
// With one value, "after", a blank, marker 0 and "." become the word "after", value 0 with a space
// before it, and "." with none, so the full stop stays attached to the value.
std::vector<MVWideSentenceTokens> MVWideSentenceTokens::parse(std::string_view templateText,
                                                              int valueCount) {
  std::vector<MVWideSentenceTokens> tokens;
  std::string word;
  bool pendingSpace = false;
  bool spaceFlag = false;
  const auto flushWord = [&] {
    if (word.empty()) return;
    tokens.push_back({Kind::ofWords(word), spaceFlag});
    word.clear();
  };
  for (const std::string& ch : platform::text::characters(templateText)) {
    // Looks at the first scalar only, so a blank carrying a combining mark still separates words.
    const auto first = firstScalar(ch);
    if (first && platform::text::isWhiteSpace(*first)) {
      flushWord();
      pendingSpace = true;
      continue;
    }
    // Fixed at a word's first character, since the flag must describe the gap before the word and
    // not one met later. The check on tokens drops blanks at the start of the template.
    if (word.empty()) spaceFlag = pendingSpace && !tokens.empty();
    if (const auto index = markerIndex(ch, valueCount)) {
      // When a marker ends a running word, spaceFlag still belongs to that word. For a blank, "("
      // and a marker in mid-sentence, "(" takes the space and the value gets false, which keeps
      // the two together on one line.
      bool glued = false;
      if (!word.empty()) {
        flushWord();
        glued = true;
      }
      tokens.push_back({Kind::ofValue(*index), glued ? false : spaceFlag});
      pendingSpace = false;
      continue;
    }
    word += ch;
    pendingSpace = false;
  }
  flushWord();
  return tokens;
}

MVFlowLayout MVWideSentenceFlow(double space, double lineGap) {
  return MVFlowLayout({.spacing = space,
                       .lineSpacing = lineGap,
                       .width = MVFlowOptions::Width::widestRow,
                       .across = MVFlowOptions::Across::bottom});
}

std::string MVWideSentence::spokenSentence() const {
  std::string out;
  // The count is the one the body passes to the parser, so a marker beyond it stays in the text
  // here too. Blanks are copied as they stand, not collapsed.
  const int count = static_cast<int>(values.size());
  for (const std::string& ch : platform::text::characters(templateText)) {
    if (const auto index = markerIndex(ch, count))
      out += values[static_cast<std::size_t>(*index)].text;
    else
      out += ch;
  }
  return out;
}

// g++ 12 loses track of the engaged flag when an empty optional goes through the binding
// and warns of the string inside; nothing reads it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
ui::View MVWideSentence::body(ui::Context& ctx) const {
  const ui::Font font = mvFont(displayFontName(ctx.environment().get<appLanguage>()), size,
                               ui::TextStyle::largeTitle);
  const auto tokens = MVWideSentenceTokens::parse(templateText, static_cast<int>(values.size()));
  std::vector<ui::View> views;
  for (std::size_t position = 0; position < tokens.size(); ++position) {
    const MVWideSentenceTokens& token = tokens[position];
    ui::View v;
    if (token.kind.type == MVWideSentenceTokens::Kind::Type::words) {
      v = ui::Text(token.kind.words)
              .font(font)
              .foregroundStyle(MVColor::text)
              .fixedSize()
              .accessibilityHidden();
    } else {
      const auto index = static_cast<std::size_t>(token.kind.index);
      const Value& value = values[index];
      // A duplicate id opens only the editor of its first value.
      std::size_t first = index;
      for (std::size_t k = 0; k < index; ++k)
        if (values[k].id == value.id) {
          first = k;
          break;
        }
      const bool owns = first == index;
      // The closures below run after this call has returned, so they hold copies of the binding
      // and the id instead of references to locals.
      const auto binding = editing;
      const std::string id = value.id;
      // Closing clears the binding only while it still holds this id. If another value was pressed
      // in the meantime, its id is already there and must survive the first popover's dismissal.
      ui::Binding<bool> open([binding, id, owns] { return owns && binding.get() == id; },
                             [binding, id](bool shown) {
                               if (!shown && binding.get() == id) binding.set(std::nullopt);
                             });
      // The line is an overlay, so it adds nothing to the text's size and does not widen the line
      // gap. Dashes of 0.1 with round caps 3 wide come out as dots, one every 7.1 points.
      ui::View label =
          ui::Text(value.text)
              .font(font)
              .foregroundStyle(ink)
              .fixedSize()
              .overlay(ui::stroke(underlineShape(), ink.opacity(0.55),
                                  {.lineWidth = 3, .lineCap = ui::LineCap::round, .dash = {0.1, 7}})
                           .frame(std::nullopt, 3)
                           .offset(0, 2),
                       ui::Alignment::bottom());
      // Focusable inside the button, so Tab reaches the value and Return opens its editor.
      v = mvWideHover(
              ui::Button(label.modifier(ui::focusable()), [binding, id] { binding.set(id); })
                  .buttonStyle(mvWidePlain),
              10, 6, MVWideHoverWash::brand)
              .accessibilityLabel(value.label)
              .modifier(ui::popover(open, editor ? editor(id) : ui::View()));
    }
    // The position serves as identity because words and value ids can repeat within a sentence.
    views.push_back(v.layoutValue<MVWideSentenceSpace>(token.spaceBefore).id(position));
  }
  // Gaps grow with the type: at size 28 they are 7.28 points between groups and 3.36 between
  // lines. The word texts are hidden from accessibility, so the sentence is spoken through this
  // label while the value buttons stay reachable.
  return ui::LayoutView(MVWideSentenceFlow(0.26 * size, 0.12 * size), std::move(views))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(spokenSentence());
}
#pragma GCC diagnostic pop

}  // namespace MarvaneDesign
