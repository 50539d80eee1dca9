#pragma once

// The shared folder: the app-group container of the signing team, which
// every program of the logged-in user reads and writes, and the names of its
// entries. Each file there has one writer, is written whole and is announced
// by its notification where one exists.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/paths/paths.hpp"

namespace MacIPC {

class SharedFolder {
 public:
  static constexpr std::string_view kFallbackName = "Marvane";
  static constexpr std::string_view kPolicyMirror = "policy.mirror.json";
  static constexpr std::string_view kBeats = "beats";
  static constexpr std::string_view kDoors = "doors.json";
  static constexpr std::string_view kRequests = "requests";
  static constexpr std::string_view kUsage = "usage";
  static constexpr std::string_view kSitesToday = "sites-today.json";
  static constexpr std::string_view kAgentPermissions = "agent.permissions.json";
  static constexpr std::string_view kSafariWatch = "safari-watch.json";
  static constexpr std::string_view kSafariAnswer = "safari-answer.json";

  // `teamID` is the program's own signing team (SelfSigning::teamID);
  // nothing for a build without one.
  SharedFolder(platform::Paths paths, std::optional<std::string> teamID);

  // Where the folder lies: the container of the group teamID +
  // ".in.corvella.marvane.mac"; without a team, or when the team gives no
  // container (it is no single file name), the user's Application Support
  // plus "Marvane". Pure.
  static std::filesystem::path location(const platform::Paths& paths,
                                        const std::optional<std::string>& teamID);

  // The folder, made with any missing parents when it is missing (mode 0700,
  // as the platform gives a group container). Failures to make it are
  // ignored: the caller's own read or write then fails. Found again at each
  // call; safe from several threads at once.
  std::filesystem::path url() const;

  // url() plus the entry's name.
  std::filesystem::path policyMirror() const;
  std::filesystem::path beats() const;
  std::filesystem::path doors() const;
  std::filesystem::path requests() const;
  std::filesystem::path usage() const;
  std::filesystem::path sitesToday() const;
  std::filesystem::path agentPermissions() const;
  std::filesystem::path safariWatch() const;
  std::filesystem::path safariAnswer() const;

  // url() plus the Safari handler's status file name, unchanged; nothing
  // for a name that is not a single file name (empty, ".", "..", or holding
  // "/"), so a name can never reach another folder.
  std::optional<std::filesystem::path> safariStatus(std::string_view name) const;

 private:
  std::filesystem::path entry(std::string_view name) const;

  platform::Paths paths_;
  std::optional<std::string> teamID_;
};

}  // namespace MacIPC
