#include "lib/browsers/native_message.hpp"

#include "platform/core/raw_values.hpp"

namespace MacBrowsers::NativeMessage {

namespace json = platform::json;
using MacPolicy::PolicyDocument;

namespace {

json::Json typed(std::string_view type) {
  json::Json out = json::Json::object();
  json::write(out, "type", std::string(type));
  json::write(out, "v", version);
  return out;
}

}  // namespace

const std::set<std::string, std::less<>>& adultKinds() {
  static const std::set<std::string, std::less<>> kinds{
      "adult_search",           "adult_url",  "page_text", "adult_site", "image_search",
      "reddit_adult_community", "social_post"};
  return kinds;
}

Policy::Video::Video(const PolicyDocument& document)
    : youtubeShorts(document.video.youtubeShorts),
      instagramReels(document.video.instagramReels),
      tiktok(document.video.tiktok) {}

Policy::YouTube::YouTube(const PolicyDocument& document)
    : channelMode(platform::rawValue(document.youtube.channelMode)),
      channels(document.youtube.channels),
      strict(document.blocker.youTubeStrict) {}

Policy::Site::Site(const PolicyDocument::SiteRule& rule)
    : host(rule.host), kind(platform::rawValue(rule.kind)) {
  if (rule.kind == PolicyDocument::AppRule::Kind::limit) limitMinutes = rule.limitMinutes;
  for (const auto& window : rule.windows) windows.push_back({window.from(), window.to()});
}

Policy::Policy(const PolicyDocument& document)
    : policyVersion(document.version),
      lists{document.lists.sites, document.lists.keywords, document.lists.allow},
      toggles{document.blocker.adult, document.blocker.safeSearch, true},
      video(document),
      youtube(document) {
  for (const auto& rule : document.sites) sites.emplace_back(rule);
}

Today::Today(const SitesToday& today) : day(today.day), sites(today.forBrowsers().sites) {}

void to_json(json::Json& out, const Welcome& message) {
  out = typed("welcome");
  json::write(out, "group", message.group);
  json::write(out, "policyVersion", message.policyVersion);
}

void to_json(json::Json& out, const Policy& message) {
  out = typed("policy");
  json::write(out, "policyVersion", message.policyVersion);
  json::write(out, "lists", message.lists);
  json::write(out, "toggles", message.toggles);
  json::write(out, "follow", message.follow);
  json::write(out, "video", message.video);
  json::write(out, "youtube", message.youtube);
  json::write(out, "sites", message.sites);
}

void to_json(json::Json& out, const Policy::Lists& lists) {
  out = json::Json::object();
  json::write(out, "sites", lists.sites);
  json::write(out, "keywords", lists.keywords);
  json::write(out, "allow", lists.allow);
}

void to_json(json::Json& out, const Policy::Toggles& toggles) {
  out = json::Json::object();
  json::write(out, "adult", toggles.adult);
  json::write(out, "safeSearch", toggles.safeSearch);
  json::write(out, "privateWindows", toggles.privateWindows);
}

void to_json(json::Json& out, const Policy::Video& video) {
  out = json::Json::object();
  json::write(out, "youtubeShorts", video.youtubeShorts);
  json::write(out, "instagramReels", video.instagramReels);
  json::write(out, "tiktok", video.tiktok);
}

void to_json(json::Json& out, const Policy::YouTube& youtube) {
  out = json::Json::object();
  json::write(out, "channelMode", youtube.channelMode);
  json::write(out, "channels", youtube.channels);
  json::write(out, "strict", youtube.strict);
}

void to_json(json::Json& out, const Policy::Site& site) {
  out = json::Json::object();
  json::write(out, "host", site.host);
  json::write(out, "kind", site.kind);
  json::write(out, "limitMinutes", site.limitMinutes);
  json::write(out, "windows", site.windows);
}

void to_json(json::Json& out, const Policy::Site::Window& window) {
  out = json::Json::object();
  json::write(out, "from", window.from);
  json::write(out, "to", window.to);
}

void to_json(json::Json& out, const Today& message) {
  out = typed("today");
  json::write(out, "day", message.day);
  json::write(out, "sites", message.sites);
}

void to_json(json::Json& out, const Door& message) {
  out = typed("door");
  json::write(out, "open", message.open);
}

void to_json(json::Json& out, const Adopted&) { out = typed("adopted"); }

void to_json(json::Json& out, const Lock& message) {
  out = typed("lock");
  json::write(out, "until", message.until);
}

}  // namespace MacBrowsers::NativeMessage
