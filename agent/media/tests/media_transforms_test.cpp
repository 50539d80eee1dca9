/*
 * Checks how a media address is rewritten to ask for a resized image, how the switch moves between
 * its states, and which responses count as images. The address checks run from one table, where an
 * empty expected value means that no rewritten address is offered. No request is sent anywhere;
 * each check calls the code directly.
 */
#include "agent/media/media_transforms.hpp"

#include <gtest/gtest.h>

namespace MarvaneMedia {
namespace {

constexpr const char* kHost = "media.example";

TEST(MediaTransformsTest, ResizesAddressesOfTheMediaHost) {
  const std::string options = "/cdn-cgi/image/width=320,quality=82,format=auto,fit=scale-down";
  // Scheme and host match whatever their case, and the host's spelling, port and query survive.
  // Widths of 0 and -4 both become width=1. A bare host, a path that begins with /cdn-cgi (even
  // /cdn-cgix) and the off state give nothing, while the unknown state still gives an address.
  const struct {
    const char* url;
    std::int64_t width;
    TransformState state;
    std::optional<std::string> expected;
  } cases[] = {
      {"https://media.example/a/b.jpg?v=2", 320, TransformState::unknown,
       "https://media.example" + options + "/a/b.jpg?v=2"},
      {"HTTPS://Media.Example/a/b.jpg", 320, TransformState::on,
       "https://Media.Example" + options + "/a/b.jpg"},
      {"https://media.example:8443/a.jpg", 0, TransformState::on,
       "https://media.example:8443/cdn-cgi/image/width=1,quality=82,format=auto,fit=scale-down/"
       "a.jpg"},
      {"https://media.example/a.jpg", -4, TransformState::on,
       "https://media.example/cdn-cgi/image/width=1,quality=82,format=auto,fit=scale-down/a.jpg"},
      {"http://media.example/a/b.jpg", 320, TransformState::on, std::nullopt},
      {"https://other.example/a/b.jpg", 320, TransformState::on, std::nullopt},
      {"https://media.example/", 320, TransformState::on, std::nullopt},
      {"https://media.example", 320, TransformState::on, std::nullopt},
      {"https://media.example/cdn-cgi/image/width=1/a.jpg", 320, TransformState::on, std::nullopt},
      {"https://media.example/cdn-cgix", 320, TransformState::on, std::nullopt},
      {"https://media.example/a/b.jpg", 320, TransformState::off, std::nullopt},
      {"not an address", 320, TransformState::on, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MediaTransforms::url(c.url, c.width, kHost, c.state), c.expected) << c.url;
  }
}

TEST(MediaTransformsTest, TheSwitchOnlyMovesForward) {
  TransformSwitch on;
  on.markWorking();
  EXPECT_EQ(on.state(), TransformState::on);
  // Off is final: the markWorking that follows cannot bring the state back to on, so a late
  // success does not undo a disable.
  on.disable();
  on.markWorking();
  EXPECT_EQ(on.state(), TransformState::off);
  TransformSwitch off;
  // The switch can also go straight to off without ever having been on.
  off.disable();
  EXPECT_EQ(off.state(), TransformState::off);
}

TEST(MediaTransformsTest, ImageResponsesNeedA2xxStatusAndAnImageType) {
  EXPECT_TRUE(MediaTransforms::isImageResponse(200, "image/webp"));
  EXPECT_TRUE(MediaTransforms::isImageResponse(200, "IMAGE/PNG"));
  // The image type alone is not enough, as 304 lies outside 200 to 299. Below, the bare word
  // "image" fails too, for want of a slash and subtype.
  EXPECT_FALSE(MediaTransforms::isImageResponse(304, "image/png"));
  EXPECT_FALSE(MediaTransforms::isImageResponse(200, "text/html"));
  EXPECT_FALSE(MediaTransforms::isImageResponse(200, std::nullopt));
  EXPECT_FALSE(MediaTransforms::isImageResponse(200, "image"));
}

}  // namespace
}  // namespace MarvaneMedia
