/*
 * Wraps JPEG bytes as an inline data URL and gives the flame layer an empty view.
 */
#include "agent/screens/ember/flame_player.hpp"

#include "platform/json/base64.hpp"

namespace MarvaneEmber {

std::string FlamePlayer::jpegDataURL(platform::ByteView jpeg) {
  return "data:image/jpeg;base64," + platform::json::base64Encode(jpeg);
}

ui::View FlameLayerView() { return ui::EmptyView(); }

}  // namespace MarvaneEmber
