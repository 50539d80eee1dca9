/*
 * Picks a drawing by the kind of media held in the variant, then gives them all one square frame,
 * rounded clip and edge. `thumbLayers` makes the choice and the helpers draw picture and badges in
 * proportion to the side, while colours that depend on accessibility settings come from the static
 * functions.
 */
#include "agent/screens/chat/chat_thumb_view.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/chat/chat_thumb_image.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kThumbPlayDisc = 0.44;
constexpr double kThumbVoiceGlyph = 0.45;
constexpr double kThumbCountMin = 15;
constexpr double kThumbCountInset = 3;

// A missing address, such as a video without a poster, gives a plain dark square, so a badge still
// has something to sit on.
ui::View thumbPicture(const std::optional<std::string>& url, double side) {
  if (url) return ui::View(MVChatThumbImage{.url = *url, .side = side});
  return ui::fill(ui::Rectangle(), MVPalette::ink900);
}

ui::View thumbPlayBadge(double side, const ui::EnvironmentValues& env) {
  // At side 36 the disc is 15.84 points across and the symbol in it 8.
  const double disc = kThumbPlayDisc * side;
  return ui::Symbol("play.fill")
      .font(mvSystemFont(MVChatThumbView::playSize(side), ui::FontWeight::bold))
      .foregroundStyle(MVChatColor::onMedia)
      .frame(disc, disc)
      .background(ui::fill(ui::Circle(), MVChatThumbView::backdrop(env)));
}

// The minimum frame keeps a single digit from making a sliver, and longer numbers widen the
// capsule. Text growth is capped, since the badge has to stay inside a small square.
ui::View thumbCountBadge(long long count, const ui::EnvironmentValues& env) {
  // A negative count from the server shows as none.
  const std::string text = env.get<mvFormatters>().number(static_cast<double>(std::max(0LL, count)),
                                                          env.get<appLanguage>());
  return ui::Text(text)
      .font(MVChatType::font(MVChatType::Weight::extraBold, ui::TextStyle::caption2, 10))
      .foregroundStyle(MVChatColor::onMedia)
      .modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility1))
      .padding(ui::EdgeInsets{0, 4, 0, 4})
      .frame({.minWidth = kThumbCountMin, .minHeight = kThumbCountMin})
      .background(ui::fill(ui::Capsule(), MVChatThumbView::backdrop(env)))
      .padding(kThumbCountInset);
}

ui::View thumbLayers(const MVChatThumbView& t, const ui::EnvironmentValues& env) {
  const double side = t.side;
  // The last branch takes whatever is not a photo, video or album. A new kind added to the variant
  // would compile and show the waveform until it gets its own branch.
  return std::visit(
      [&](const auto& kind) -> ui::View {
        using K = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<K, MVChatThumb::Photo>) {
          return thumbPicture(kind.url, side);
        } else if constexpr (std::is_same_v<K, MVChatThumb::Video>) {
          return ui::ZStack(ui::Alignment::center(),
                            {thumbPicture(kind.poster, side), thumbPlayBadge(side, env)});
        } else if constexpr (std::is_same_v<K, MVChatThumb::Album>) {
          // The cover is framed to the full side here, so the badge lines up with the corner of
          // the square.
          return ui::ZStack(
              ui::Alignment::bottomTrailing(),
              {thumbPicture(kind.cover, side).frame(side, side), thumbCountBadge(kind.count, env)});
        } else {
          return ui::ZStack(
              ui::Alignment::center(),
              {ui::fill(ui::Rectangle(), MVColor::sunTint),
               ui::Symbol("waveform")
                   .font(mvSystemFont(kThumbVoiceGlyph * side, ui::FontWeight::semibold))
                   .foregroundStyle(MVColor::sunInk)});
        }
      },
      t.thumb);
}

}  // namespace

// Less transparency is tested first and wins when more contrast is asked for as well.
const ui::Color& MVChatThumbView::backdrop(const ui::EnvironmentValues& env) {
  if (env.reduceTransparency) return MVChatColor::mediaGlassSolid;
  return env.increasedContrast ? MVChatColor::mediaGlassStrong : MVChatColor::mediaGlass;
}

const ui::Color& MVChatThumbView::edge(const ui::EnvironmentValues& env) {
  return env.increasedContrast ? MVChatColor::mediaEdgeStrong : MVChatColor::mediaEdge;
}

// The floor holds up to a side of about 36: 0.22 of 36 is 7.92, raised to 8, while 48 gives 10.56.
double MVChatThumbView::playSize(double side) { return std::max(8.0, 0.22 * side); }

ui::View MVChatThumbView::body(ui::Context& ctx) const {
  if (!std::isfinite(side) || !(side > 0)) return ui::EmptyView();
  const auto& env = ctx.environment();
  // A negative radius counts as square corners. The same shape clips the picture and carries the
  // edge, which is drawn after the clip so it lies on top.
  const ui::Shape corners = ui::RoundedRectangle(std::max(0.0, radius));
  return thumbLayers(*this, env)
      .frame(side, side)
      .clipShape(corners)
      .overlay(ui::strokeBorder(corners, edge(env), 1))
      .accessibilityHidden();
}

}  // namespace MarvaneChat
