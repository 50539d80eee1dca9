/*
 * Wraps the kit's media picture in a square, giving the same side to the picture and to the frame
 * around it.
 */
#include "agent/screens/chat/chat_thumb_image.hpp"

#include "agent/kit/pictures/media_picture.hpp"

namespace MarvaneChat {

ui::View MVChatThumbImage::body(ui::Context&) const {
  return ui::View(MarvaneDesign::MVMediaPicture{.source = {.picture = url}, .size = {side, side}})
      .frame(side, side);
}

}  // namespace MarvaneChat
