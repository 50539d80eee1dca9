#include "nmh/parent_app.hpp"

#include <unistd.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "lib/browsers/host_caller.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/plist/property_list.hpp"

namespace nmh::ParentApp {

namespace {

// As much of a path as the host takes, as the platform's process path lookup.
constexpr std::size_t kPathBuffer = 4096;
constexpr std::size_t kMaxInfoPlist = 1024 * 1024;

}  // namespace

std::optional<std::filesystem::path> executable(pid_t pid) {
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  std::array<char, kPathBuffer> buffer{};
  const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
  if (length < 1) return std::nullopt;
  // The text up to the first zero byte; a path that filled the buffer may
  // have been cut, and is then taken as it came.
  std::string_view text(buffer.data(), static_cast<std::size_t>(length));
  text = text.substr(0, text.find('\0'));
  if (text.empty()) return std::nullopt;
  return std::filesystem::path(std::string(text));
}

std::optional<std::string> bundleIDAround(const std::filesystem::path& executable) {
  const auto bundle = MacBrowsers::HostCaller::outermostApp(executable.string());
  if (!bundle) return std::nullopt;
  const auto bytes = platform::fs::readFileIfPresent(
      std::filesystem::path(*bundle) / "Contents" / "Info.plist", {.maxSize = kMaxInfoPlist});
  if (!bytes || !*bytes) return std::nullopt;
  const auto info = platform::plist::parse(**bytes);
  if (!info) return std::nullopt;
  auto identifier = info->stringAt({"CFBundleIdentifier"});
  if (!identifier || identifier->empty()) return std::nullopt;
  return identifier;
}

std::optional<std::string> bundleID(pid_t pid) {
  const auto path = executable(pid);
  if (!path) return std::nullopt;
  return bundleIDAround(*path);
}

}  // namespace nmh::ParentApp
