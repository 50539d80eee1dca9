#pragma once

// Where a client finds the network extension's service: the name the running
// extension recorded in the guardian folder, the name embedded in the system
// extension's Info.plist inside the installed application, and the names
// computed from the team and the build. Every fault while reading a source
// silently drops that one candidate; the computed bare name always remains.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/ipc/ipc_names.hpp"
#include "platform/core/bytes.hpp"
#include "platform/paths/paths.hpp"

namespace MacIPC::NetServiceName {

inline constexpr std::string_view kRecordedFileName = "net-service";
// Longest build taken after ".b".
inline constexpr std::size_t kMaxBuildLength = 32;

// The file "net-service" in the guardian folder.
std::filesystem::path recordedFile(const platform::Paths& paths);

// Whether a name may be used: the computed prefix for major version 1,
// alone or followed by ".b" and 1 to 32 digits and dots.
bool isOurs(std::string_view name, const IPCNames& names);

// The outermost ".app" bundle on the path ("." and ".." taken out, links not
// resolved); nothing when the path is inside none.
std::optional<std::filesystem::path> outermostApp(const std::filesystem::path& executable);

// Reads a whole file; nothing on any error.
using ReadFile = std::function<std::optional<platform::Bytes>(const std::filesystem::path&)>;

// The production ReadFile: a whole regular file, without following a link at
// its last component; nothing on any error.
std::optional<platform::Bytes> readWholeFile(const std::filesystem::path& path);

// "NetworkExtension" / "NEMachServiceName" of the system extension's
// Info.plist inside the bundle `app`; not validated here.
std::optional<std::string> embeddedName(const std::filesystem::path& app, const IPCNames& names,
                                        const ReadFile& read);

// The validated, de-duplicated candidates in order: recorded, embedded,
// prefix + ".b" + ownBuild, prefix. Never empty. Pure.
std::vector<std::string> candidates(const IPCNames& names,
                                    const std::optional<std::string>& recorded,
                                    const std::optional<std::string>& embedded,
                                    const std::optional<std::string>& ownBuild);

// Where the reading form gets its bytes. `readRecorded` reads the recorded
// file through the root-owned file reader (folder and file owned by root and
// writable by root alone, no links), nothing when it is untrusted or missing.
struct Sources {
  std::function<std::optional<platform::Bytes>()> readRecorded;
  ReadFile readFile = readWholeFile;
};

// The sources of a running program: the recorded file read with the
// root-owned file reader and the file system's attributes, and whole-file
// reads of the Info.plist.
Sources systemSources(const platform::Paths& paths);

// Reads the recorded and embedded names and returns the pure form's list.
// Nothing is cached: each new connection asks again.
std::vector<std::string> candidates(const IPCNames& names,
                                    const std::optional<std::filesystem::path>& executable,
                                    const std::optional<std::string>& ownBuild,
                                    const Sources& sources);

}  // namespace MacIPC::NetServiceName
