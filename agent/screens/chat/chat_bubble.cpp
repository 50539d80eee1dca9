/*
 * Builds a message bubble as one leading-aligned column of header, quote, media, words and
 * reaction chips, where a part that does not apply is an empty view. The column spacing is 0, so
 * the parts carry their own gaps as padding, and those gaps depend on which neighbours are
 * present. The small const methods derive the look from the fields, and both the helpers and
 * body() ask them, which keeps corners, edge and header consistent. The finished bubble is passed
 * to MVChatBubbleHooks, which adds reporting and opening.
 */
#include "agent/screens/chat/chat_bubble.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/pictures/chat_media_block.hpp"
#include "agent/kit/pictures/media_pieces.hpp"
#include "agent/screens/chat/chat_bubble_hooks.hpp"
#include "agent/screens/chat/chat_composed_words.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChat {

namespace {

namespace Color = MarvaneDesign::MVChatColor;
namespace Type = MarvaneDesign::MVChatType;
using MarvaneDesign::MVChatMedia;

ui::Shape bubbleOutline(const ui::CornerRadii& r) {
  return ui::UnevenRoundedRectangle(r, ui::RoundedCornerStyle::circular);
}

// The admin tag wins over a name. Past that branch `b.name` must hold a value, because
// showsHeader() asks for one or the other; loosening that test would make the dereference below
// invalid.
ui::View bubbleHeader(const MVChatBubble& b) {
  if (!b.showsHeader()) return ui::View();
  if (b.admin) {
    return ui::Text(b.labels.admin)
        .font(Type::font(Type::Weight::bold, ui::TextStyle::footnote, 13))
        .foregroundStyle(Color::adminInk)
        .padding(ui::EdgeInsets{1, 8, 1, 8})
        .background(ui::fill(ui::RoundedRectangle(6), Color::adminTint))
        .padding(ui::EdgeInsets{0, 0, 4, 0});
  }
  return ui::Text(*b.name)
      .font(Type::footnoteSemibold())
      .lineLimit(1)
      .foregroundStyle(Color::hue(b.hue))
      .padding(ui::EdgeInsets{0, 0, 4, 0});
}

ui::View bubbleQuote(const MVChatBubble& b) {
  if (!b.reply) return ui::View();
  const ui::Color bar = b.outgoing ? Color::outgoingText : Color::hue(b.reply->hue);
  const ui::Font caption = Type::font(Type::Weight::regular, ui::TextStyle::caption, 12);
  // The bar has a width but no height of its own. The vertical fixedSize holds the row to the
  // height of its two text lines, so the bar matches them instead of stretching.
  ui::View quote =
      ui::HStack(
          {.spacing = 6},
          {ui::fill(ui::RoundedRectangle(1), bar).frame(2, std::nullopt),
           ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                      {ui::Text(b.reply->name)
                           .font(Type::font(Type::Weight::semibold, ui::TextStyle::caption, 12))
                           .lineLimit(1)
                           .foregroundStyle(bar),
                       ui::Text(b.reply->preview)
                           .font(caption)
                           .lineLimit(1)
                           .foregroundStyle(b.outgoing ? Color::outgoingText2 : Color::text2)})})
          .fixedSize({.horizontal = false, .vertical = true})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .padding(ui::EdgeInsets{5, 6, 5, 6})
          .background(ui::fill(ui::RoundedRectangle(8),
                               b.outgoing ? Color::quoteOnOutgoing : Color::quote));
  // Without a callback the quote stays a plain view with no hint. The style returns the label as
  // it is, so the button adds no look of its own.
  if (b.onQuote) {
    quote = ui::Button(quote, b.onQuote)
                .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
                .accessibilityHint(b.labels.quoteHint);
  }
  return quote.padding(ui::EdgeInsets{0, 0, 8, 0});
}

// Media sits 4 points inside the bubble's edge, so its corner is the outer radius less 4 to stay
// concentric: 18 gives 14, 8 gives 4 and 6 gives 2. The floor of 2 keeps smaller radii from going
// to zero or below.
double bubbleInner(double radius) { return std::max(2.0, radius - 4); }

// The negative padding undoes part of the bubble's own: 12 at the sides less 8 leaves 4. Voice
// notes alone get the sideways widening but keep the block's default corners.
ui::View bubbleMedia(const MVChatBubble& b) {
  if (b.media.empty()) return ui::View();
  MarvaneDesign::MVChatMediaBlock block{.items = b.media, .onOpen = b.onMedia};
  if (!b.hasVisualMedia()) {
    return ui::View(block).padding(ui::EdgeInsets{0, -8, 6, -8});
  }
  const ui::CornerRadii r = b.corners();
  // Corners follow the bubble only where the media meets its edge. A header above, or words or
  // chips below, puts the media inside the column, and those corners take 14.
  const bool mediaLast = b.mediaOnly() && b.reactions.empty();
  block.corners = {.topLeading = b.showsHeader() ? 14 : bubbleInner(r.topLeading),
                   .topTrailing = b.showsHeader() ? 14 : bubbleInner(r.topTrailing),
                   .bottomLeading = mediaLast ? bubbleInner(r.bottomLeading) : 14,
                   .bottomTrailing = mediaLast ? bubbleInner(r.bottomTrailing) : 14};
  // bubbleWords() draws nothing for a media-only bubble, so the block has to carry the time and
  // the sending state.
  if (b.mediaOnly()) {
    block.time = b.time;
    block.pending = b.pending;
  }
  // The gap is 8 before words and 6 before chips. With nothing after it, -4 turns the bubble's
  // bottom padding of 8 into the same 4-point rim as at the sides.
  const double below = !b.mediaOnly() ? 8 : (b.reactions.empty() ? -4 : 6);
  return ui::View(block).padding(ui::EdgeInsets{b.showsHeader() ? 2.0 : -4.0, -8, below, -8});
}

ui::View bubbleSending(const MVChatBubble& b) {
  if (!b.pending) return ui::View();
  return MarvaneDesign::mvMediaSpinner(10, b.outgoing ? Color::outgoingText2 : Color::text3)
      .scaleEffect(0.6, 0.6)
      .frame(10, 10)
      .padding(ui::EdgeInsets{0, 0, 4, 0})
      .accessibilityLabel(b.labels.sending);
}

// Removed words go through notice() and the rest through words(). The std::get relies on Text
// being the only other alternative, so a third kind of content needs its own branch here.
std::shared_ptr<const ui::AttributedText> bubbleComposed(const MVChatBubble& b,
                                                         MVChatComposedWords& composer) {
  MVChatComposedWords::Message m{.text = {},
                                 .edited = b.edited,
                                 .mentions = b.mentions,
                                 .time = b.time,
                                 .outgoing = b.outgoing,
                                 .pending = b.pending};
  if (const auto* gone = std::get_if<MVChatBubble::Gone>(&b.content)) {
    m.text = gone->notice;
    return composer.notice(m);
  }
  m.text = std::get<MVChatBubble::Text>(b.content).text;
  return composer.words(m);
}

ui::View bubbleWords(const MVChatBubble& b, const ui::EnvironmentValues& env) {
  if (b.mediaOnly()) return ui::View();
  const auto* text = std::get_if<MVChatBubble::Text>(&b.content);
  // Media-only bubbles have already returned, so empty text with media here means voice notes
  // alone: there are no words for the time to follow, and it gets a line of its own at the
  // trailing edge.
  if (text && text->text.empty() && !b.media.empty()) {
    return ui::Text(b.time)
        .font(Type::caption2())
        .foregroundStyle(b.outgoing ? Color::outgoingText2 : Color::text3)
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::trailing()});
  }
  std::shared_ptr<MVChatComposedWords> composer = env.get<mvChatComposedWords>();
  if (!composer) composer = std::make_shared<MVChatComposedWords>(nullptr);
  ui::View words = ui::Text(*bubbleComposed(b, *composer))
                       .font(Type::body())
                       .lineSpacing(Type::bodyLineSpacing());
  if (text) {
    words = words.foregroundStyle(b.outgoing ? Color::outgoingText : Color::text)
                .tint(b.outgoing ? Color::outgoingText2 : Color::ink);
  } else {
    words = words.modifier(ui::italic())
                .foregroundStyle(b.outgoing ? Color::outgoingText2 : Color::text2);
  }
  // Full height is kept so long messages wrap rather than truncate. The spinner is an overlay, so
  // it takes no room in the layout and the bubble keeps its size when sending ends.
  return words.fixedSize({.horizontal = false, .vertical = true})
      .overlay(bubbleSending(b), ui::Alignment::bottomTrailing());
}

ui::View bubbleChips(const MVChatBubble& b, const ui::EnvironmentValues& env) {
  // Media-only bubbles add nothing here because bubbleMedia() has already left 6 points below
  // itself; adding more would double the gap.
  const double above = (b.reactions.empty() || b.mediaOnly()) ? 0 : (b.hasVisualMedia() ? 6 : 4);
  const auto actions = env.get<MarvaneDesign::mvChatBubbleActions>();
  return ui::View(MarvaneDesign::MVChatChips{.reactions = b.reactions,
                                             .onAccent = b.outgoing,
                                             .onTap = b.onReaction,
                                             .onHold = b.onReactionsHold})
      .id(actions ? actions->id : std::string())
      .padding(ui::EdgeInsets{above, 0, 0, 0});
}

}  // namespace

// A message alone in its run gets 18 at the top and 6 at the bottom on that side; one in the
// middle of a run gets 8 at both.
ui::CornerRadii MVChatBubble::corners() const {
  // The side facing the sender's own column tightens inside a run.
  if (outgoing)
    return {.topLeading = 18,
            .bottomLeading = 18,
            .bottomTrailing = last ? 6.0 : 8.0,
            .topTrailing = first ? 18.0 : 8.0};
  return {.topLeading = first ? 18.0 : 8.0,
          .bottomLeading = last ? 6.0 : 8.0,
          .bottomTrailing = 18,
          .topTrailing = 18};
}

// Non-finite values are settled before the clamp, since std::clamp would hand a NaN back: NaN and
// minus infinity give 0, plus infinity gives 1.
double MVChatBubble::washStrength() const {
  if (!wash) return 1;
  if (!std::isfinite(*wash)) return *wash > 0 ? 1 : 0;
  return std::clamp(*wash, 0.0, 1.0);
}

bool MVChatBubble::hasVisualMedia() const {
  return std::any_of(media.begin(), media.end(),
                     [](const MVChatMedia& m) { return m.kind != MVChatMedia::Kind::audio; });
}

// A Gone notice never counts as media only, even when empty, so it still gets its line below any
// pictures.
bool MVChatBubble::mediaOnly() const {
  const auto* text = std::get_if<Text>(&content);
  return hasVisualMedia() && text && text->text.empty();
}

bool MVChatBubble::mentionsYou() const {
  return std::any_of(mentions.begin(), mentions.end(),
                     [](const MVChatMention& m) { return m.you; });
}

bool MVChatBubble::showsHeader() const { return !outgoing && first && (admin || name); }

// A mention gets its 2-point edge in either edge mode, but not once the words are gone. With edges
// set to all, a gone message keeps the width and edgeColor() gives it the plain colour.
double MVChatBubble::edgeWidth() const {
  if (outgoing) return 0;
  if (edges == MarvaneDesign::MVChatBubbleEdges::all) return 2;
  return !std::holds_alternative<Gone>(content) && mentionsYou() ? 2 : 0;
}

ui::Color MVChatBubble::edgeColor() const {
  return !outgoing && !std::holds_alternative<Gone>(content) && mentionsYou() ? Color::mentionEdge
                                                                              : Color::edge;
}

ui::Color MVChatBubble::fill() const {
  if (outgoing) return Color::outgoingBubble;
  return admin ? Color::adminBubble : Color::incomingBubble;
}

ui::View MVChatBubble::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const ui::CornerRadii radii = corners();
  const ui::Shape outline = bubbleOutline(radii);
  const double strength = washStrength();
  // Layer order matters: the edge is drawn over the fill, both behind the content, while the wash
  // tints the content too. The hover chrome comes after the wash and so is not tinted.
  ui::View bubble =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 {bubbleHeader(*this), bubbleQuote(*this), bubbleMedia(*this),
                  bubbleWords(*this, env), bubbleChips(*this, env)})
          .padding(ui::EdgeInsets{8, 12, 8, 12})
          .background(ui::ZStack(
              {ui::fill(outline, fill()),
               edgeWidth() > 0 ? ui::strokeBorder(outline, edgeColor(), edgeWidth()) : ui::View()}))
          .overlay(strength > 0 ? ui::fill(outline, Color::wash.opacity(strength)) : ui::View());
  if (hoverMenu) {
    bubble = bubble.overlay(ui::View(MarvaneDesign::MVWideBubbleChrome{.menu = *hoverMenu,
                                                                       .shape = radii,
                                                                       .fill = fill(),
                                                                       .outgoing = outgoing,
                                                                       .edge = edgeWidth()}));
  }
  return ui::View(MVChatBubbleHooks{.content = bubble, .shape = outline, .outgoing = outgoing});
}

}  // namespace MarvaneChat
