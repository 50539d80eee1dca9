#include "agent/kit/chat/chat_type.hpp"

#include <string_view>

#include "agent/kit/design/tokens/chat_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign::MVChatType {

namespace {

std::string_view face(Weight weight, bool dmSans) {
  switch (weight) {
    case Weight::regular:
      return dmSans ? MVChatFaces::dmSansRegular : MVChatFaces::nunitoBold;
    case Weight::medium:
      return dmSans ? MVChatFaces::dmSansMedium : MVChatFaces::nunitoBold;
    case Weight::semibold:
      return dmSans ? MVChatFaces::dmSansSemiBold : MVChatFaces::nunitoBold;
    case Weight::bold:
      return dmSans ? MVChatFaces::dmSansBold : MVChatFaces::nunitoExtraBold;
    case Weight::extraBold:
      return dmSans ? MVChatFaces::dmSansExtraBold : MVChatFaces::nunitoBlack;
  }
  return MVChatFaces::dmSansRegular;
}

}  // namespace

std::string faceName(Weight weight, bool dmSans) { return std::string(face(weight, dmSans)); }

ui::Font font(Weight weight, ui::TextStyle relativeTo, double size) {
  return mvFont(faceName(weight), size, relativeTo);
}

ui::Font caption() { return font(Weight::regular, ui::TextStyle::caption, 12); }

}  // namespace MarvaneDesign::MVChatType
