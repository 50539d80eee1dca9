#include "platform/paths/paths.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kGuardianFolder = "/Library/Application Support/Marvane";
constexpr std::string_view kRootHome = "/root";
constexpr std::string_view kApplicationSupport = "Library/Application Support";
constexpr std::string_view kGroupContainers = "Library/Group Containers";
constexpr std::string_view kOwnFolderName = "Marvane";
constexpr std::string_view kApplicationsFolder = "/Applications";
constexpr std::string_view kApplicationName = "Marvane.app";
constexpr std::string_view kSystemExtensions = "Contents/Library/SystemExtensions";
constexpr std::string_view kServicesFolder = "/run/marvane/services";
constexpr std::string_view kNotificationsFolder = "/run/marvane/notify";
constexpr std::string_view kUserRuntimeFolders = "/run/user";
constexpr std::string_view kUserNotifications = "marvane/notify";

std::optional<std::filesystem::path> accountHome(uid_t uid) {
  long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
  for (;;) {
    passwd entry{};
    passwd* found = nullptr;
    const int error = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found);
    if (error == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (error != 0 || found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
      return std::nullopt;
    }
    return std::filesystem::path(found->pw_dir);
  }
}

}  // namespace

User currentUser() {
  User user;
  user.uid = ::getuid();
  if (auto home = accountHome(user.uid)) {
    user.home = std::move(*home);
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    user.home = home;
  } else {
    user.home = "/";
  }
  return user;
}

bool isSingleFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

Paths::Paths(std::filesystem::path root, User user)
    : root_(std::move(root)), user_(std::move(user)) {
  if (!root_.is_absolute()) throw std::invalid_argument("the system root must be an absolute path");
  if (!user_.home.is_absolute()) {
    throw std::invalid_argument("the user's home must be an absolute path");
  }
  root_ = root_.lexically_normal();
  // "/tmp/system/" names the folder "/tmp/system".
  if (!root_.has_filename() && root_ != root_.root_path()) root_ = root_.parent_path();
}

std::filesystem::path Paths::resolve(std::string_view systemPath) const {
  // Normalising from "/" drops any ".." that would climb above the root.
  const std::filesystem::path inside =
      (std::filesystem::path("/") / std::filesystem::path(systemPath)).lexically_normal();
  const std::filesystem::path relative = inside.relative_path();
  if (relative.empty()) return root_;
  return root_ / relative;
}

std::filesystem::path Paths::guardianFolder() const { return resolve(kGuardianFolder); }

std::filesystem::path Paths::extensionFolder() const {
  return resolve(kRootHome) / kApplicationSupport / kOwnFolderName;
}

std::filesystem::path Paths::applicationsFolder() const { return resolve(kApplicationsFolder); }

std::filesystem::path Paths::application() const { return applicationsFolder() / kApplicationName; }

std::filesystem::path Paths::systemExtensionsFolder() const {
  return application() / kSystemExtensions;
}

std::filesystem::path Paths::servicesFolder() const { return resolve(kServicesFolder); }

std::filesystem::path Paths::notificationsFolder() const { return resolve(kNotificationsFolder); }

std::filesystem::path Paths::userNotificationsFolder() const {
  return resolve(kUserRuntimeFolders) / std::to_string(user_.uid) / kUserNotifications;
}

std::filesystem::path Paths::userHome() const { return resolve(user_.home.native()); }

std::filesystem::path Paths::userApplicationSupport() const {
  return userHome() / kApplicationSupport;
}

std::optional<std::filesystem::path> Paths::groupContainer(std::string_view group) const {
  if (!isSingleFileName(group)) return std::nullopt;
  return userHome() / kGroupContainers / group;
}

}  // namespace platform
