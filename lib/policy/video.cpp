// The short-video switches.
#include "lib/policy/policy_document.hpp"

namespace MacPolicy {

namespace json = platform::json;
using Json = json::Json;
using Video = PolicyDocument::Video;

bool& Video::operator[](Switch which) {
  switch (which) {
    case Switch::youtubeShorts:
      return youtubeShorts;
    case Switch::instagramReels:
      return instagramReels;
    case Switch::tiktok:
      return tiktok;
  }
  return tiktok;  // not reached: every case is handled above
}

bool Video::operator[](Switch which) const {
  switch (which) {
    case Switch::youtubeShorts:
      return youtubeShorts;
    case Switch::instagramReels:
      return instagramReels;
    case Switch::tiktok:
      return tiktok;
  }
  return false;
}

bool Video::anyOn() const { return youtubeShorts || instagramReels || tiktok; }

void to_json(Json& out, const Video& section) {
  out = Json::object();
  for (const auto which : platform::allCases<Video::Switch>()) {
    json::write(out, platform::rawValue(which), section[which]);
  }
}

void from_json(const Json& in, Video& section) {
  json::requireObject(in, "video");
  Video read;
  for (const auto which : platform::allCases<Video::Switch>()) {
    json::readInto(in, platform::rawValue(which), read[which]);
  }
  section = read;
}

}  // namespace MacPolicy
