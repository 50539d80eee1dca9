#include "agent/screens/chat/chat_dialog_text.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"

namespace MarvaneChat {

namespace {
// The natural line of a face, taken as 1.2 of its size (the layer's text facts live in its
// back ends).
constexpr double kDialogNaturalLine = 1.2;
}  // namespace

ui::View MVChatDialogText::body(ui::Context&) const {
  using namespace MarvaneDesign;
  const double size = small ? 13 : 14;
  const double line = small ? 18 : 20;
  const MVChatType::Weight weight =
      emphasis && !small ? MVChatType::Weight::semibold : MVChatType::Weight::regular;
  const double spacing = MVChatType::lineSpacing(kDialogNaturalLine * size, line);
  return ui::Text(text)
      .font(MVChatType::font(weight, small ? ui::TextStyle::footnote : ui::TextStyle::subheadline,
                             size))
      .foregroundStyle(emphasis ? MVChatColor::text : MVChatColor::text2)
      .lineSpacing(spacing)
      .padding(ui::EdgeInsets{spacing / 2, 0, spacing / 2, 0})
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace MarvaneChat
