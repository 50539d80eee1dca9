#pragma once

// The process's one media side, built once by the agent's entry and kept until it ends:
//
//   MarvaneMedia::MediaSystem media({.paths = paths, .monitor = &pathMonitor, .clock = clock,
//                                    .mediaHost = settings.mediaHost});
//   media.store().image(url, bucket, ...);
//   media.network().isConstrained();

#include <memory>
#include <string>

#include "agent/media/media_store.hpp"
#include "agent/media/thumb_hash_cache.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/net/path_monitor.hpp"
#include "platform/paths/paths.hpp"

namespace MarvaneMedia {

struct MediaSystemSetup {
  const platform::Paths& paths;
  // The machine's path watch (the netlink monitor); null leaves the network always online.
  platform::net::PathMonitor* monitor;
  const platform::Clock& clock;
  std::string mediaHost = "media.marvane.corvella.in";
  std::string bundleIdentifier = "in.corvella.marvane";
};

// How the store's downloads use the HTTP layer: no cache, at most 6 connections a host, and a
// transfer that stays silent for 30 seconds ends.
platform::http::CurlHttpClientOptions mediaHttpOptions();

class MediaSystem {
 public:
  explicit MediaSystem(const MediaSystemSetup& setup);
  MediaSystem(const MediaSystem&) = delete;
  MediaSystem& operator=(const MediaSystem&) = delete;

  MediaStore& store() { return *store_; }
  MediaNetwork& network() { return network_; }
  ThumbHashCache& placeholders() { return placeholders_; }

 private:
  platform::http::CurlHttpClient http_;
  MediaMemory memory_;
  MediaDisk disk_;
  DecodeBudget decodeBudget_{MediaStore::kDecodeBudget};
  MediaNetwork network_;
  platform::SerialQueue placeholderQueue_{"in.corvella.marvane.media.placeholder"};
  ThumbHashCache placeholders_;
  std::unique_ptr<MediaStore> store_;
};

}  // namespace MarvaneMedia
