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
  store_ = std::make_unique<MediaStore>(
      MediaStoreParts{memory_, disk_, network_, http_, setup.clock, decodeBudget_}, options);
}

}  // namespace MarvaneMedia
