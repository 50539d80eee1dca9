#include "platform/audio/cache_source.hpp"

#include <system_error>

namespace platform::audio {

std::optional<std::filesystem::path> cacheSource(const std::string& location,
                                                 const std::filesystem::path& cacheFolder) {
  namespace fs = std::filesystem;
  if (location.empty() || location.front() != '/' || cacheFolder.empty()) {
    return std::nullopt;
  }
  std::error_code error;
  const fs::path folder = fs::canonical(cacheFolder, error);
  if (error) {
    return std::nullopt;
  }
  const fs::path file = fs::canonical(fs::path(location), error);
  if (error || !fs::is_regular_file(file, error) || error) {
    return std::nullopt;
  }
  // Component by component, so "/cache-old/x" is not taken for a file under "/cache".
  auto inner = file.begin();
  for (auto part = folder.begin(); part != folder.end(); ++part, ++inner) {
    if (inner == file.end() || *inner != *part) {
      return std::nullopt;
    }
  }
  return file;
}

}  // namespace platform::audio
