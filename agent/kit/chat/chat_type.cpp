#include "agent/kit/chat/chat_type.hpp"

namespace MarvaneDesign::MVChatType {

std::string faceName(Weight weight, bool dmSans) {
  switch (weight) {
    case Weight::regular:
      return dmSans ? "DMSans-Regular" : "Nunito-Bold";
    case Weight::medium:
      return dmSans ? "DMSans-Medium" : "Nunito-Bold";
    case Weight::semibold:
      return dmSans ? "DMSans-SemiBold" : "Nunito-Bold";
    case Weight::bold:
      return dmSans ? "DMSans-Bold" : "Nunito-ExtraBold";
    case Weight::extraBold:
      return dmSans ? "DMSans-ExtraBold" : "Nunito-Black";
  }
  return "DMSans-Regular";
}

}  // namespace MarvaneDesign::MVChatType
