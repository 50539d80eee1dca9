/*
 * Lays out a byline on one line or two and builds the sentence a screen reader speaks for it. The
 * body drops blank details once and hands the kept ones to the layouts, which share the mark, the
 * name and the style's pair of text roles. When the details may move to a second line, both
 * layouts are built and the first that fits the width is shown. The children are hidden from
 * accessibility, and the spoken label is put together separately from the same fields.
 */
#include "agent/kit/threads/thread_byline.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_pills.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kBylineSpacing = 6;
// U+2007 U+00B7 U+2002 between details; U+00B7 U+2002 before them after a name.
constexpr const char* kDetailSeparator = "\xE2\x80\x87\xC2\xB7\xE2\x80\x82";
constexpr const char* kDetailPrefix = "\xC2\xB7\xE2\x80\x82";

// Whether the line is truncating (one line whatever the room) or keeps its full width.
enum class Fit : bool { truncating, fullWidth };

MVThreadType nameRole(MVThreadByline::Style style) {
  return style == MVThreadByline::Style::post ? MVThreadType::postName : MVThreadType::name;
}
MVThreadType detailRole(MVThreadByline::Style style) {
  return style == MVThreadByline::Style::post ? MVThreadType::postMeta : MVThreadType::meta;
}

// The phrase in the meta look with the first occurrence of the alias in the name's, or the
// alias alone in the name's look.
ui::View nameText(const MVThreadByline& b) {
  if (b.phrase && b.alias) {
    const std::string& phrase = *b.phrase;
    const std::string& alias = *b.alias;
    // An empty alias would be found at position 0, so it counts as not found, and the phrase is
    // then drawn whole without emphasis. In "Reply to Quiet Cedar" the alias starts at 9, giving
    // "Reply to ", the alias and an empty rest.
    const std::size_t at = alias.empty() ? std::string::npos : phrase.find(alias);
    ui::AttributedText text;
    const ui::TextAttributes around{.font = threadTypeFont(MVThreadType::meta),
                                    .color = MVColor::text3};
    if (at == std::string::npos) {
      text.append(phrase, around);
    } else {
      text.append(phrase.substr(0, at), around)
          .append(alias, {.font = threadTypeFont(nameRole(b.style)), .color = MVColor::text2})
          .append(phrase.substr(at + alias.size()), around);
    }
    // The runs carry their own fonts; the role on the whole text brings the line spacing and
    // tracking.
    return threadType(ui::Text(std::move(text)), MVThreadType::meta);
  }
  return threadType(ui::Text(b.alias.value_or("")), nameRole(b.style))
      .foregroundStyle(MVColor::text2);
}

ui::View detailsText(const std::string& joined, MVThreadByline::Style style) {
  return threadType(ui::Text(joined), detailRole(style)).foregroundStyle(MVColor::text3);
}

ui::View mark(const MVThreadByline& b) {
  // The mark is set against the nominal size of the name's role, so it follows the name when the
  // style changes.
  return threadGlyphOnBaseline(ui::View(MVAliasMark{b.alias.value_or(""), b.mark, std::nullopt}),
                               threadTypeSpec(nameRole(b.style)).size);
}

ui::View fitted(ui::View view, Fit fit) {
  // A text that may truncate fits almost any room, so the one-line candidate has to insist on its
  // full width; otherwise the two-line layout would hardly ever be chosen.
  return fit == Fit::fullWidth ? view.fixedSize({.horizontal = true, .vertical = false}) : view;
}

ui::View oneLine(const MVThreadByline& b, const std::vector<std::string>& kept, Fit fit) {
  std::vector<ui::View> parts{mark(b)};
  // The higher priority gives the name its room first, so the details are shortened before it.
  if (b.alias) parts.push_back(fitted(nameText(b).lineLimit(1).layoutPriority(1), fit));
  if (b.author) parts.push_back(ui::View(MVAuthorTag{*b.author}));
  if (!kept.empty()) {
    // The leading dot only makes sense behind a name: "Sleep" and "2 h" read "· Sleep · 2 h" after
    // an alias and "Sleep · 2 h" without one.
    const auto joined = MVThreadByline::joinedDetails(
        kept, b.alias ? MVThreadByline::Joined::afterName : MVThreadByline::Joined::alone);
    parts.push_back(fitted(detailsText(joined, b.style).lineLimit(1), fit));
  }
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = kBylineSpacing},
      std::move(parts));
}

ui::View twoLines(const MVThreadByline& b, const std::vector<std::string>& kept) {
  // Fixed in height only: the name wraps to the width offered and keeps all its lines.
  std::vector<ui::View> name{nameText(b).fixedSize({.horizontal = false, .vertical = true})};
  if (b.author) name.push_back(ui::View(MVAuthorTag{*b.author}));
  std::vector<ui::View> column{ui::HStack(
      {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = kBylineSpacing},
      std::move(name))};
  if (!kept.empty())
    column.push_back(
        detailsText(MVThreadByline::joinedDetails(kept, MVThreadByline::Joined::alone), b.style)
            .fixedSize({.horizontal = false, .vertical = true}));
  // Aligned on the first baseline, so the mark stays level with the name and not with the details
  // under it.
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = kBylineSpacing},
      {mark(b), ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                           std::move(column))
                    .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})});
}

}  // namespace

std::vector<std::string> MVThreadByline::keptDetails(const std::vector<std::string>& details) {
  std::vector<std::string> kept;
  // Trimming serves only as the test; a kept detail goes on with its own white space.
  for (const std::string& d : details)
    if (!platform::text::trimmed(d).empty()) kept.push_back(d);
  return kept;
}

std::string MVThreadByline::joinedDetails(const std::vector<std::string>& kept, Joined joined) {
  // No prefix for an empty list, which would otherwise leave a lone dot.
  std::string out = joined == Joined::afterName && !kept.empty() ? kDetailPrefix : "";
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) out += kDetailSeparator;
    out += kept[i];
  }
  return out;
}

std::string MVThreadByline::spokenLabel() const {
  std::vector<std::string> said;
  if (phrase)
    said.push_back(*phrase);
  else if (alias)
    said.push_back(*alias);
  if (author) said.push_back(*author);
  // The strings are moved out of the fresh list keptDetails returns, so the byline's own details
  // stay intact.
  for (std::string& d : keptDetails(details)) said.push_back(std::move(d));
  std::string out;
  for (std::size_t i = 0; i < said.size(); ++i) out += (i > 0 ? ", " : "") + said[i];
  return out;
}

ui::View MVThreadByline::body(ui::Context&) const {
  const std::vector<std::string> kept = keptDetails(details);
  // Without an alias there is no name to move the details under, so the line truncates just as
  // when that is asked for.
  const ui::View shown =
      truncates || !alias
          ? oneLine(*this, kept, Fit::truncating)
          : ui::ViewThatFits({oneLine(*this, kept, Fit::fullWidth), twoLines(*this, kept)},
                             {.horizontal = true, .vertical = false});
  return shown.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(spokenLabel());
}

}  // namespace MarvaneDesign
