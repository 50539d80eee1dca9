/*
 * Stacks an accent circle, the people symbol and the optional photo, then clips the lot to a
 * circle. The photo goes last and so covers the symbol.
 */
#include "agent/screens/chat/chat_group_avatar.hpp"

#include <cmath>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/image_view.hpp"

namespace MarvaneChat {

namespace {
// The symbol's square, as a share of the diameter: 20 points at 36.
constexpr double kGroupSymbolShare = 20.0 / 36.0;
}  // namespace

ui::View MVChatGroupAvatar::body(ui::Context&) const {
  using namespace MarvaneDesign;
  // NaN, infinite, zero and negative sizes give an empty view instead of reaching the frames and
  // the font.
  if (!std::isfinite(size) || !(size > 0)) return ui::EmptyView();
  const double symbol = kGroupSymbolShare * size;
  // Stays an empty default view when there is no image, which leaves the symbol in sight.
  ui::View picture;
  if (image) {
    // Filling keeps the photo's proportions, so one that is not square spills over the frame until
    // the final clip cuts it.
    picture = ui::BitmapImage(image, {.resizable = true, .interpolation = ui::Interpolation::high})
                  .modifier(ui::scaledToFill())
                  .frame(size, size);
  }
  return ui::ZStack(ui::Alignment::center(), {ui::fill(ui::Circle(), MVChatColor::accent),
                                              ui::Symbol("person.3.fill")
                                                  .font(mvSystemFont(symbol))
                                                  .foregroundStyle(MVChatColor::onAccent)
                                                  .frame(symbol, symbol),
                                              std::move(picture)})
      .frame(size, size)
      .clipShape(ui::Circle())
      .accessibilityHidden();
}

}  // namespace MarvaneChat
