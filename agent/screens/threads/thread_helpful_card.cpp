/*
 * Draws a reply as a pressable card: a byline, the reply's text cut to a number of lines, and a
 * helpful count when there is one. The whole card is a single button running the caller's action,
 * and its spoken value and hint come from the word table in the environment.
 */
#include "agent/screens/threads/thread_helpful_card.hpp"

#include <algorithm>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/threads/alias_mark.hpp"
#include "agent/kit/threads/thread_card_face.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/threads_words.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

ui::View cardByline(const MVThreadMostHelpfulCard& c) {
  std::vector<ui::View> parts{
      ui::View(MVAliasMark{c.alias, MVAliasMark::Size::reply, std::nullopt}),
      threadType(ui::Text(c.alias), MVThreadType::name)
          .foregroundStyle(MVColor::text2)
          .lineLimit(1)};
  // A missing time and an empty one are treated alike, so the separator never stands without a
  // time after it. Both pieces keep their full width, which leaves a long alias to be shortened
  // instead.
  if (c.time && !c.time->empty()) {
    for (const std::string& t : {std::string("\xC2\xB7"), *c.time})
      parts.push_back(threadType(ui::Text(t), MVThreadType::meta)
                          .foregroundStyle(MVColor::text3)
                          .lineLimit(1)
                          .fixedSize());
  }
  return ui::HStack({.spacing = 6}, std::move(parts))
      .frame({.minHeight = 20, .alignment = ui::Alignment::leading()});
}

ui::View helpfulLine(const std::string& count, bool on) {
  const ui::Color& ink = on ? MVColor::ink : MVColor::text3;
  return ui::HStack(
      {.spacing = 4},
      {ui::View(MVThreadGlyph{on ? MVThreadIcon::helpfulOn : MVThreadIcon::helpful, 14, 1.8, ink}),
       threadType(ui::Text(count), MVThreadType::tag)
           .monospacedDigit()
           .foregroundStyle(ink)
           .lineLimit(1)});
}

}  // namespace

ui::View MVThreadHelpfulCard::body(ui::Context& ctx) const {
  const auto& words = ctx.environment().get<mvWords>();
  // A line limit below 1 is raised to 1, so a value of 0 still shows one line of the text. The
  // spacer takes up spare height, which puts the count at the foot of a card stretched taller than
  // its words.
  std::vector<ui::View> parts{
      cardByline(card),
      threadType(ui::Text(card.text), MVThreadType::replyBody)
          .foregroundStyle(MVColor::text)
          .lineLimit(std::max(lines, 1))
          .multilineTextAlignment(ui::TextAlignment::leading)
          .fixedSize({.horizontal = false, .vertical = true})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .padding(ui::Edges::only(ui::Edge::top), 6),
      ui::Spacer(10)};
  if (card.helpful) parts.push_back(helpfulLine(*card.helpful, card.on));
  const auto label =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0}, std::move(parts))
          .padding(ui::Edges::vertical(), 12)
          .padding(ui::Edges::horizontal(), 14)
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::topLeading()});
  // The spoken mark depends on the on flag alone, so a marked card without a count is still
  // announced as marked.
  return ui::Button(label, card.action)
      .buttonStyle(MVThreadCardPress{.radius = 12})
      .accessibilityLabel(card.label)
      .accessibilityValue(card.on ? kitWord(words, ThreadsWords::kMarkedHelpful.key) : "")
      .accessibilityHint(kitWord(words, ThreadsWords::kGoesToReply.key));
}

}  // namespace MarvaneThreads
