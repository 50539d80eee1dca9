/*
 * Builds the process's media objects and wires them by reference into one MediaStore, with the
 * HTTP limits its downloads use.
 */
#include "agent/media/media_system.hpp"

namespace MarvaneMedia {

platform::http::CurlHttpClientOptions mediaHttpOptions() {
  platform::http::CurlHttpClientOptions options;
  options.maxConnectionsPerHost = 6;
  options.idleTimeoutSeconds = 30;
  return options;
}

MediaSystem::MediaSystem(const MediaSystemSetup& setup)
    : http_(mediaHttpOptions()),
      memory_(MediaStore::kMemoryLimit),
      disk_(defaultMediaFolder(setup.paths, setup.bundleIdentifier), MediaStore::kDiskLimit),
      network_(setup.monitor),
      placeholders_(placeholderQueue_) {
  MediaStoreOptions options;
  options.mediaHost = setup.mediaHost;
  // The store keeps references to these members and to the caller's clock, so the clock must
  // outlive this object. store_ is declared last and therefore destroyed first, while everything
  // it refers to still exists.
  store_ = std::make_unique<MediaStore>(MediaStoreParts{.memory = memory_,
                                                        .disk = disk_,
                                                        .network = network_,
                                                        .http = http_,
                                                        .clock = setup.clock,
                                                        .decodeBudget = decodeBudget_},
                                        options);
}

}  // namespace MarvaneMedia
