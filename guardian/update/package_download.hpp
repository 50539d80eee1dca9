#pragma once

// Fetches the package a release manifest lists into a file, within the package URL rule at
// every hop and the listed size, and hashes the kept file:
//
//   auto outcome = PackageDownload::fetch(manifest, work / "Marvane-412.pkg",
//                                         {.settings = settings, .clock = clock},
//                                         [&](double fraction) { report(fraction); });
//   if (auto* kept = std::get_if<PackageDownload::Fetched>(&outcome)) judge(kept->sha256);

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "guardian/update/release_manifest.hpp"
#include "guardian/update/update_settings.hpp"
#include "platform/clock/clock.hpp"

namespace MacUpdate::PackageDownload {

struct Failure {
  enum class Kind { status, transport, offHost, tooBig };
  Kind kind = Kind::transport;
  int code = 0;  // the HTTP status for `status`; 0 when the answer was not HTTP

  bool operator==(const Failure&) const = default;
};

// "status(404)", "transport", "offHost", "tooBig".
std::string describe(const Failure& failure);

struct Fetched {
  std::int64_t size = 0;
  std::string sha256;  // 64 lower-case hex digits

  bool operator==(const Fetched&) const = default;
};

using Outcome = std::variant<Fetched, Failure>;

// Progress reports: the first always, then at most one every half second of the clock's
// continuous time; no last report is forced.
class ProgressThrottle {
 public:
  bool due(double nowSeconds);

 private:
  std::optional<double> reported_;
};

struct Context {
  const UpdateSettings& settings;
  const platform::Clock& clock;
  // Set by another thread (the daemon stopping) to end the transfer.
  const std::atomic<bool>* cancel = nullptr;
};

// The download. Bytes go from the start into a new file beside the destination, created
// exclusively with mode 0600, which replaces the destination only once the answer is whole,
// HTTP 200 and from an allowed address. On a failure during the transfer nothing is left at
// the destination; when only the hashing fails the kept file stays.
Outcome fetch(const ReleaseManifest& manifest, const std::filesystem::path& destination,
              const Context& context, const std::function<void(double)>& progress);

// The length and SHA-256 of a file, read in 1 MiB chunks; nothing when it cannot be read.
std::optional<Fetched> hash(const std::filesystem::path& file);

}  // namespace MacUpdate::PackageDownload
