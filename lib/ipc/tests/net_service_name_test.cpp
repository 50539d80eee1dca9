/*
 * Checks how the name of the network extension's service is found: a list of candidates is built
 * from a recorded name, one embedded in a bundle's Info.plist and the running build, with the bare
 * versioned prefix last. The early tests pass those values straight in; later ones pass an
 * executable path and a set of readers, so the lookup of each source is covered too. An in-memory
 * file map stands in for the disk until the last fixture, which writes real files under a
 * temporary root and changes owners and modes, and so has to run as root.
 */
#include "lib/ipc/net_service_name.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lib/ipc/root_owned_file.hpp"
#include "platform/plist/property_list.hpp"

namespace MacIPC::NetServiceName {
namespace {

using platform::Bytes;
using platform::toBytes;
using Strings = std::vector<std::string>;

// The two identifiers give separate name families: this one yields names under "mac.net", the one
// below under "mac.store.net", although its own identifier has no "mac" part.
const IPCNames kDirect("R5KX8WQ3TE", "in.corvella.marvane.mac");
const IPCNames kStore("R5KX8WQ3TE", "in.corvella.marvane");
// The bare prefix for kDirect at major version 1, spelled out instead of computed so that a change
// in the naming scheme fails here.
const std::string kPrefix = "R5KX8WQ3TE.in.corvella.marvane.mac.net.v1";

TEST(NetServiceName, WorkedExampleOfTheComputedNames) {
  EXPECT_EQ(candidates(kDirect, std::nullopt, std::nullopt, "412"),
            (Strings{"R5KX8WQ3TE.in.corvella.marvane.mac.net.v1.b412",
                     "R5KX8WQ3TE.in.corvella.marvane.mac.net.v1"}));
  // Without a build number there is no ".b" name, which leaves the bare prefix alone.
  EXPECT_EQ(candidates(kStore, std::nullopt, std::nullopt, std::nullopt),
            Strings{"R5KX8WQ3TE.in.corvella.marvane.mac.store.net.v1"});
}

TEST(NetServiceName, WhichNamesAreOurs) {
  // A name is ours when it equals the prefix, or the prefix plus ".b" and 1 to 32 characters that
  // are digits or dots. The 32 and 33 nines sit on either side of that limit. Team, version and
  // letter case must match exactly.
  const struct {
    std::string name;
    bool ours;
  } cases[] = {
      {kPrefix, true},
      {kPrefix + ".b698", true},
      {kPrefix + ".b1.4.12", true},
      {kPrefix + ".b" + std::string(32, '9'), true},
      {kPrefix + ".b" + std::string(33, '9'), false},
      {kPrefix + ".b", false},
      {kPrefix + ".b69a", false},
      {kPrefix + ".b-1", false},
      {kPrefix + ".x698", false},
      {kPrefix + "1", false},
      {"AAAAAAAAAA.in.corvella.marvane.mac.net.v1", false},
      {"R5KX8WQ3TE.in.corvella.marvane.mac.net.v2", false},
      {"R5KX8WQ3TE.in.corvella.marvane.mac.store.net.v1", false},
      {"r5kx8wq3te.in.corvella.marvane.mac.net.v1", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isOurs(c.name, kDirect), c.ours) << c.name;
  EXPECT_TRUE(isOurs("R5KX8WQ3TE.in.corvella.marvane.mac.store.net.v1.b7", kStore));
  // The families do not overlap: a direct name is refused for the store identifier even with the
  // same team.
  EXPECT_FALSE(isOurs(kPrefix, kStore));
}

TEST(NetServiceName, CandidatesValidateAndDeduplicateInOrder) {
  const std::string recorded = kPrefix + ".b700";
  const std::string embedded = kPrefix + ".b699";
  // The order is recorded, embedded, own build, bare prefix: b700, b699, b698, then no suffix.
  EXPECT_EQ(candidates(kDirect, recorded, embedded, "698"),
            (Strings{recorded, embedded, kPrefix + ".b698", kPrefix}));
  // Equal recorded and embedded names count once, in the recorded place.
  EXPECT_EQ(candidates(kDirect, embedded, embedded, "699"), (Strings{embedded, kPrefix}));
  // Invalid ones drop out; the bare prefix always stays.
  EXPECT_EQ(candidates(kDirect, "OTHERTEAM1.in.corvella.marvane.mac.net.v1", kPrefix + ".v2", "x"),
            Strings{kPrefix});
  EXPECT_EQ(candidates(kDirect, "", std::nullopt, std::nullopt), Strings{kPrefix});
  // A recorded name that is itself the bare prefix merges with the closing entry, so the list has
  // one element and not two.
  EXPECT_EQ(candidates(kDirect, kPrefix, std::nullopt, std::nullopt), Strings{kPrefix});
}

TEST(NetServiceName, OutermostApp) {
  // The path is normalised as text, so "Other/../Marvane.app/." becomes "Marvane.app" although
  // none of these files need exist. With nested bundles the outer one wins. The ".app" ending is
  // case-sensitive, and a ".systemextension" folder does not count as an app.
  const struct {
    const char* executable;
    std::optional<std::filesystem::path> app;
  } cases[] = {
      {"/Applications/Marvane.app/Contents/Library/LoginItems/Marvane Agent.app/Contents/MacOS/"
       "Marvane Agent",
       "/Applications/Marvane.app"},
      {"/Applications/Marvane.app/Contents/MacOS/Marvane", "/Applications/Marvane.app"},
      {"/Applications/Other/../Marvane.app/./Contents/MacOS/Marvane", "/Applications/Marvane.app"},
      {"/Library/SystemExtensions/x/in.corvella.marvane.mac.net.systemextension/Contents/MacOS/n",
       std::nullopt},
      {"/Applications/Marvane.APP/Contents/MacOS/Marvane", std::nullopt},
      {"/usr/bin/marvane-nmh", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(outermostApp(c.executable), c.app) << c.executable;
}

// A file system in memory for the readers.
class Files {
 public:
  void put(const std::filesystem::path& path, Bytes bytes) { files_[path] = std::move(bytes); }
  // The returned function keeps a pointer to this object, so the Files must outlive every Sources
  // built from it.
  ReadFile reader() {
    return [this](const std::filesystem::path& path) -> std::optional<Bytes> {
      // Noted before the lookup, so attempts on absent files show up in `reads` as well.
      reads.push_back(path);
      const auto it = files_.find(path);
      if (it == files_.end()) return std::nullopt;
      return it->second;
    };
  }
  std::vector<std::filesystem::path> reads;

 private:
  std::map<std::filesystem::path, Bytes> files_;
};

const std::filesystem::path kApp = "/Applications/Marvane.app";
const std::filesystem::path kPlist =
    kApp /
    "Contents/Library/SystemExtensions/"
    "in.corvella.marvane.mac.net.systemextension/Contents/Info.plist";

// Takes any plist value as the service name, so a test can also store one of the wrong type.
Bytes infoPlist(platform::plist::Value serviceName, platform::plist::Format format) {
  using platform::plist::Dictionary;
  using platform::plist::Value;
  return platform::plist::write(
      Value(
          Dictionary{{"CFBundleIdentifier", Value("in.corvella.marvane.mac.net")},
                     {"NetworkExtension", Value(Dictionary{{"NEMachServiceName", serviceName}})}}),
      format);
}

TEST(NetServiceName, EmbeddedNameFromEitherPlistFormat) {
  for (const auto format : {platform::plist::Format::xml, platform::plist::Format::binary}) {
    Files files;
    files.put(kPlist, infoPlist(platform::plist::Value(kPrefix + ".b698"), format));
    EXPECT_EQ(embeddedName(kApp, kDirect, files.reader()), kPrefix + ".b698");
    // One read of exactly this path: no other file is tried.
    EXPECT_EQ(files.reads, std::vector<std::filesystem::path>{kPlist});
  }
}

TEST(NetServiceName, EmbeddedNameAbsentOnAnyMismatch) {
  using platform::plist::Array;
  using platform::plist::Dictionary;
  using platform::plist::Value;
  const auto xml = platform::plist::Format::xml;
  // In order: no file, bytes that do not parse, a number as the name, an array at the root, a
  // string where the NetworkExtension dictionary belongs, and the right key at the wrong level.
  const std::vector<std::optional<Bytes>> contents = {
      std::nullopt,
      toBytes("not a plist"),
      infoPlist(Value(std::int64_t{5}), xml),
      platform::plist::write(Value(Array{Value("x")}), xml),
      platform::plist::write(Value(Dictionary{{"NetworkExtension", Value("x")}}), xml),
      platform::plist::write(Value(Dictionary{{"NEMachServiceName", Value(kPrefix)}}), xml),
  };
  for (const auto& content : contents) {
    Files files;
    if (content) files.put(kPlist, *content);
    EXPECT_EQ(embeddedName(kApp, kDirect, files.reader()), std::nullopt);
  }
}

TEST(NetServiceName, ReadingFormUsesAllThreeSources) {
  Files files;
  files.put(kPlist,
            infoPlist(platform::plist::Value(kPrefix + ".b699"), platform::plist::Format::binary));
  // The recorded bytes end in a newline, which has to be trimmed before the name is validated.
  const Sources sources{[] { return std::optional<Bytes>(toBytes(kPrefix + ".b700\n")); },
                        files.reader()};
  const std::filesystem::path agent = kApp /
                                      "Contents/Library/LoginItems/Marvane Agent.app/Contents/"
                                      "MacOS/Marvane Agent";
  EXPECT_EQ(candidates(kDirect, agent, "698", sources),
            (Strings{kPrefix + ".b700", kPrefix + ".b699", kPrefix + ".b698", kPrefix}));
  // The Info.plist is looked for in the outermost bundle.
  EXPECT_EQ(files.reads, std::vector<std::filesystem::path>{kPlist});
}

TEST(NetServiceName, RecordedFileFaultsDropOnlyThatName) {
  const std::vector<std::optional<Bytes>> recorded = {
      std::nullopt,                       // missing or untrusted
      Bytes{},                            // empty: fails validation
      Bytes{0xff, 0xfe},                  // not UTF-8
      toBytes("  " + kPrefix + ".b7 x"),  // inner text that is not a name
  };
  for (const auto& bytes : recorded) {
    // Here the second argument of candidates is the executable, not a recorded name; the type of
    // the last argument selects this form.
    const Sources sources{[bytes] { return bytes; }, [](const auto&) { return std::nullopt; }};
    EXPECT_EQ(candidates(kDirect, std::nullopt, "698", sources),
              (Strings{kPrefix + ".b698", kPrefix}));
  }
  // Spaces, tabs, CR and LF are trimmed at both ends. The null file reader is acceptable because
  // no executable is given, so no Info.plist is looked for.
  const Sources trimmed{[] { return std::optional<Bytes>(toBytes("\t " + kPrefix + ".b9 \r\n")); },
                        nullptr};
  EXPECT_EQ(candidates(kDirect, std::nullopt, std::nullopt, trimmed),
            (Strings{kPrefix + ".b9", kPrefix}));
}

TEST(NetServiceName, NoExecutableNoEmbeddedName) {
  Files files;
  files.put(kPlist,
            infoPlist(platform::plist::Value(kPrefix + ".b699"), platform::plist::Format::xml));
  // A null recorded reader counts as no recorded name.
  const Sources sources{nullptr, files.reader()};
  EXPECT_EQ(candidates(kDirect, std::nullopt, std::nullopt, sources), Strings{kPrefix});
  EXPECT_EQ(candidates(kDirect, std::filesystem::path("/usr/bin/tool"), std::nullopt, sources),
            Strings{kPrefix});
  // With no enclosing app there is no plist path to build, so the reader is not called even though
  // kPlist is present.
  EXPECT_TRUE(files.reads.empty());
}

TEST(NetServiceName, RecordedFileSitsInTheGuardianFolder) {
  const platform::Paths paths("/tmp/root", platform::User{501, "/Users/a"});
  EXPECT_EQ(recordedFile(paths),
            std::filesystem::path("/tmp/root/Library/Application Support/Marvane/net-service"));
}

// The recorded name as a running program reads it: through the root-owned
// file reader, so a file or folder someone else could have written counts
// as absent and only that candidate drops out.
class SystemSourcesTest : public ::testing::Test {
 protected:
  SystemSourcesTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "names-XXXXXX").string();
    // mkdtemp replaces the X characters in place, which is why the pattern is a mutable string.
    root = ::mkdtemp(pattern.data());
  }
  ~SystemSourcesTest() override { std::filesystem::remove_all(root); }

  // Builds the sources afresh on each call, so a change made to the file between two calls is seen
  // by the second.
  Strings candidatesNow() {
    const platform::Paths paths(root, platform::User{0, "/root"});
    return candidates(kDirect, std::nullopt, std::nullopt, systemSources(paths));
  }

  std::filesystem::path root;
};

TEST_F(SystemSourcesTest, TrustedRecordedFileComesFirst) {
  const platform::Paths paths(root, platform::User{0, "/root"});
  RootOwnedFile::write(toBytes(kPrefix + ".b700\n"), recordedFile(paths));
  EXPECT_EQ(candidatesNow(), (Strings{kPrefix + ".b700", kPrefix}));
}

TEST_F(SystemSourcesTest, UntrustedRecordedFileCountsAsAbsent) {
  const platform::Paths paths(root, platform::User{0, "/root"});
  const auto file = recordedFile(paths);
  const auto folder = file.parent_path();
  // Each fault spoils one property of a good file: its mode, its owner, the folder's mode, the
  // folder's owner, being a regular file, and existing at all. Changing owners needs root.
  const std::vector<std::function<void()>> faults = {
      [&] { std::filesystem::permissions(file, std::filesystem::perms(0664)); },
      [&] { ASSERT_EQ(::chown(file.c_str(), 501, 0), 0); },
      [&] { std::filesystem::permissions(folder, std::filesystem::perms(0775)); },
      [&] { ASSERT_EQ(::chown(folder.c_str(), 501, 0), 0); },
      [&] {
        // The target lies outside the service folder and keeps its content and owner, so the
        // symbolic link is the one thing wrong.
        const auto real = folder.parent_path() / "real-service";
        std::filesystem::rename(file, real);
        std::filesystem::create_symlink(real, file);
      },
      [&] { std::filesystem::remove(file); },
  };
  for (std::size_t i = 0; i < faults.size(); ++i) {
    RootOwnedFile::write(toBytes(kPrefix + ".b700"), file);
    // Proves the name is accepted before the fault, so its absence afterwards can be put down to
    // the fault.
    ASSERT_EQ(candidatesNow(), (Strings{kPrefix + ".b700", kPrefix}));
    faults[i]();
    EXPECT_EQ(candidatesNow(), Strings{kPrefix}) << "fault " << i;
    // Folder modes and owners would carry over to the next round; removing the folder makes the
    // next write start from a new one.
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace MacIPC::NetServiceName
