/*
 * Builds the ordered list of service names a client may try. The reading form of candidates()
 * collects the recorded name and the name embedded in the surrounding application, then hands both
 * to the pure form, which adds the computed names, filters everything through isOurs() and removes
 * repeats. A source that yields nothing only shortens the list. No state is kept between calls.
 */
#include "lib/ipc/net_service_name.hpp"

#include <algorithm>

#include "lib/ipc/root_owned_file.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/plist/property_list.hpp"
#include "platform/text/unicode.hpp"

namespace MacIPC::NetServiceName {
namespace {

// The major version the system's service names carry.
constexpr std::int64_t kServiceMajor = 1;

// A build character: an ASCII digit or a dot. The transport takes only ASCII
// names, so wider Unicode digits could never name a reachable service.
bool isBuildCharacter(char c) { return (c >= '0' && c <= '9') || c == '.'; }

}  // namespace

std::filesystem::path recordedFile(const platform::Paths& paths) {
  return RootOwnedFile::guardianFolder(paths) / kRecordedFileName;
}

// The path is worked out once and captured, but the file is read again on each call of the
// function.
Sources systemSources(const platform::Paths& paths) {
  return Sources{[file = recordedFile(paths)] {
                   return RootOwnedFile::read(file, RootOwnedFile::fileSystemAttributes);
                 },
                 readWholeFile};
}

// With prefix P, the names P, P.b7 and P.b1.2 pass; P.b (empty build), P.beta ("eta" is no build)
// and Px fail. Recorded and embedded names come from files, so this check decides whether they are
// used at all.
bool isOurs(std::string_view name, const IPCNames& names) {
  const std::string prefix = names.networkExtensionServicePrefix(kServiceMajor);
  if (!name.starts_with(prefix)) return false;
  std::string_view rest = name.substr(prefix.size());
  if (rest.empty()) return true;
  if (!rest.starts_with(".b")) return false;
  const std::string_view build = rest.substr(2);
  if (build.empty() || build.size() > kMaxBuildLength) return false;
  return std::all_of(build.begin(), build.end(), isBuildCharacter);
}

std::optional<std::filesystem::path> outermostApp(const std::filesystem::path& executable) {
  // Normalizing first keeps a bundle that the path leaves again from counting: /A.app/../B/x
  // becomes /B/x and gives nothing.
  const std::filesystem::path standard = executable.lexically_normal();
  std::filesystem::path bundle;
  // Walking from the root makes the first match the outermost:
  // /Applications/A.app/Contents/B.app/Contents/MacOS/b gives /Applications/A.app.
  for (const auto& component : standard) {
    bundle /= component;
    const std::string text = component.string();
    if (text.size() >= 4 && text.ends_with(".app")) return bundle;
  }
  return std::nullopt;
}

std::optional<platform::Bytes> readWholeFile(const std::filesystem::path& path) {
  // A missing file and one that cannot be read alike give nothing.
  return platform::fs::readFileIfPresent(path).valueOr(std::nullopt);
}

std::optional<std::string> embeddedName(const std::filesystem::path& app, const IPCNames& names,
                                        const ReadFile& read) {
  const auto plist = app / "Contents/Library/SystemExtensions" /
                     (names.bundlePrefix + ".net.systemextension") / "Contents/Info.plist";
  const auto bytes = read(plist);
  if (!bytes) return std::nullopt;
  const auto root = platform::plist::parse(*bytes);
  if (!root) return std::nullopt;
  return root->stringAt({"NetworkExtension", "NEMachServiceName"});
}

std::vector<std::string> candidates(const IPCNames& names,
                                    const std::optional<std::string>& recorded,
                                    const std::optional<std::string>& embedded,
                                    const std::optional<std::string>& ownBuild) {
  const std::string prefix = names.networkExtensionServicePrefix(kServiceMajor);
  // Order is preference: NetServiceClient starts at the first entry and moves one further each
  // time it loses a connection.
  const std::optional<std::string> entries[] = {
      recorded,
      embedded,
      ownBuild ? std::optional<std::string>(prefix + ".b" + *ownBuild) : std::nullopt,
      prefix,
  };
  std::vector<std::string> out;
  for (const auto& entry : entries) {
    // The own build is checked like the rest, so a build such as "1.2-rc" drops its entry. The
    // bare prefix passes by definition, which keeps the list from being empty.
    if (!entry || !isOurs(*entry, names)) continue;
    // Repeats would spend a retry on a name already tried. If recorded and embedded are both P.b12
    // and the own build is "12", the result is P.b12, P.
    if (std::find(out.begin(), out.end(), *entry) != out.end()) continue;
    out.push_back(*entry);
  }
  return out;
}

std::vector<std::string> candidates(const IPCNames& names,
                                    const std::optional<std::filesystem::path>& executable,
                                    const std::optional<std::string>& ownBuild,
                                    const Sources& sources) {
  std::optional<std::string> recorded;
  if (sources.readRecorded) {
    if (const auto bytes = sources.readRecorded()) {
      const std::string text = platform::toString(*bytes);
      // Trimming lets a file that ends in a newline still match, since isOurs() accepts no white
      // space. Text that is not UTF-8 is dropped whole.
      if (platform::text::isValidUtf8(text)) recorded = platform::text::trimmed(text);
    }
  }
  std::optional<std::string> embedded;
  // Without a known executable, or outside any application bundle, the embedded name is simply
  // left out.
  if (executable && sources.readFile) {
    if (const auto app = outermostApp(*executable)) {
      embedded = embeddedName(*app, names, sources.readFile);
    }
  }
  return candidates(names, recorded, embedded, ownBuild);
}

}  // namespace MacIPC::NetServiceName
