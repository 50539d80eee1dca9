/*
 * Maps the chat's weights to font faces and builds the scale's fonts from them. The named roles go
 * through font(), which takes faceName's default and so asks for a DM Sans face; the Nunito names
 * are reached only by a caller that passes false.
 */
#include "agent/kit/chat/chat_type.hpp"

#include <algorithm>
#include <string_view>

#include "agent/kit/design/tokens/chat_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign::MVChatType {

namespace {

// Nunito has fewer steps here: regular, medium and semibold share its bold face.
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
  // Reached only by a value outside the enumerators, such as a cast integer.
  return MVChatFaces::dmSansRegular;
}

}  // namespace

std::string faceName(Weight weight, bool dmSans) { return std::string(face(weight, dmSans)); }

ui::Font font(Weight weight, ui::TextStyle relativeTo, double size) {
  return mvFont(faceName(weight), size, relativeTo);
}

ui::Font caption() { return font(Weight::regular, ui::TextStyle::caption, 12); }
ui::Font body() { return font(Weight::regular, ui::TextStyle::body, 16); }
ui::Font footnoteSemibold() { return font(Weight::semibold, ui::TextStyle::footnote, 13); }
ui::Font caption2() { return font(Weight::regular, ui::TextStyle::caption2, 11); }

// A natural line of 24 with 22 wanted gives -2, raised to 0.
double lineSpacing(double natural, double wanted) { return std::max(0.0, wanted - natural); }

double bodyLineSpacing() {
  // Repeats the size body() uses, so the two must change together.
  constexpr double kBodySize = 16;
  constexpr double kBodyLine = 22;
  constexpr double kNaturalLine = 1.2;
  return lineSpacing(kBodySize * kNaturalLine, kBodyLine);
}

}  // namespace MarvaneDesign::MVChatType
