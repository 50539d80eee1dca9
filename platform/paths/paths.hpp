#pragma once

// Every fixed path of the system, resolved under one root:
//
//   const platform::Paths paths("/tmp/test-root");      // "/" in production
//   paths.guardianFolder();     // /tmp/test-root/Library/Application Support/Marvane
//   paths.resolve("/run/marvane");                      // /tmp/test-root/run/marvane
//   platform::isSingleFileName(name);  // check text from outside before it names a file

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The user a program runs for: its account id and its home folder as the
// system knows it ("/home/alice"), before the system root is put in front.
struct User {
  uid_t uid = 0;
  std::filesystem::path home;

  bool operator==(const User&) const = default;
};

// The user of the running process: the real user id and the home folder of
// its account entry ($HOME when the account has none, "/" when neither).
User currentUser();

// Whether text can name one entry of a folder: not empty, not "." or "..",
// and without "/" or a NUL character. Text that becomes a file name is
// checked with it so that it can never reach another folder.
bool isSingleFileName(std::string_view name);

// Where every folder of the system lies. A program builds one at start-up
// from the system root ("/" in production) and the user it runs for, and
// hands it to whatever reads or writes the folders; a test or a local run
// puts the whole system under a temporary root. Every path keeps the text
// the programs agree on ("/Library/Application Support/Marvane") and is
// resolved under the root. A plain value: copies are cheap and it reads
// nothing from the disk.
class Paths {
 public:
  // Throws std::invalid_argument unless the root and the user's home are
  // absolute paths.
  explicit Paths(std::filesystem::path root = "/", User user = currentUser());

  const std::filesystem::path& root() const { return root_; }
  const User& user() const { return user_; }

  // A path as the system names it ("/run/marvane"), under the root. A
  // relative text is taken from the root as well; ".." cannot climb above
  // the root.
  std::filesystem::path resolve(std::string_view systemPath) const;

  // The root-owned folder that only root programs write:
  // "/Library/Application Support/Marvane".
  std::filesystem::path guardianFolder() const;
  // The network extension's own folder, root's Application Support plus
  // "Marvane": "/root/Library/Application Support/Marvane".
  std::filesystem::path extensionFolder() const;

  // "/Applications" and the installed application "/Applications/Marvane.app".
  std::filesystem::path applicationsFolder() const;
  std::filesystem::path application() const;
  // The system extensions inside the installed application:
  // "Contents/Library/SystemExtensions".
  std::filesystem::path systemExtensionsFolder() const;

  // The runtime folder of the service sockets, "/run/marvane/services".
  std::filesystem::path servicesFolder() const;
  // The runtime folder of the notifications that reach every process of the
  // machine, "/run/marvane/notify".
  std::filesystem::path notificationsFolder() const;
  // The runtime folder of the notifications that reach the processes of
  // this user alone, "/run/user/<uid>/marvane/notify".
  std::filesystem::path userNotificationsFolder() const;

  // The user's home folder and its "Library/Application Support".
  std::filesystem::path userHome() const;
  std::filesystem::path userApplicationSupport() const;
  // The container of an application group in the user's
  // "Library/Group Containers"; nothing when the group is not a single file
  // name.
  std::optional<std::filesystem::path> groupContainer(std::string_view group) const;

  bool operator==(const Paths&) const = default;

 private:
  std::filesystem::path root_;
  User user_;
};

}  // namespace platform
