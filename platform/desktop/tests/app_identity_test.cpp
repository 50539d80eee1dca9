/*
 * Tests identification from the bottom up: reading desktop entries, judging who may change a file,
 * comparing program contents, then naming real processes and picking the applications among them.
 * The fixture makes a new catalogue for every identify() call, so edits to the data folder show in
 * the next call, while the key, reader and fake windows last for the whole test. Spawned programs
 * sleep for 60 seconds, to be alive while they are examined. Tests that need files only root may
 * change assert that they run as root.
 */
#include "platform/desktop/app_identity.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock/system_clock.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/desktop/app_identity_gio.hpp"
#include "platform/desktop/app_identity_linux.hpp"
#include "platform/desktop/apps_proc.hpp"
#include "platform/desktop/program_contents.hpp"
#include "platform/desktop/testing/fake_app_identities.hpp"
#include "platform/desktop/testing/fake_app_windows.hpp"
#include "platform/desktop/tests/desktop_files.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/tools/testing/spawned_program.hpp"

namespace platform::desktop {
namespace {

// The catalogue's clock: its wall time against the folders' file times.
const SystemClock wallClock;

using Established = AppIdentity::Established;
using fs::testing::TemporaryFolder;
using testing::applicationEntry;
using testing::writeDesktopFile;
using tools::SpawnedProgram;

// Links are resolved because the catalogue reports resolved program paths, and the two are
// compared for equality.
const std::filesystem::path kSleep = std::filesystem::canonical("/bin/sleep");
constexpr uid_t kNobodyUser = 65534;

RunningApp processOf(pid_t pid) {
  auto app = readProcess(pid, std::nullopt);
  // A process that cannot be read fails the test here; the empty value lets the caller go on
  // without dereferencing nothing.
  EXPECT_TRUE(app.has_value()) << pid;
  return app.value_or(RunningApp{});
}

std::vector<std::string> idsOf(const DesktopEntryList& entries) {
  std::vector<std::string> ids;
  for (const auto& entry : entries) ids.push_back(entry.id);
  return ids;
}

TEST(XdgDataFolders, TheUsersFolderThenTheSystemsAbsoluteOnes) {
  using Folders = std::vector<std::filesystem::path>;
  // The arguments are the user's data folder, the system list and the home folder. "relative" is
  // dropped because it is not absolute, and the trailing slash of the last folder is kept.
  EXPECT_EQ(xdgDataFolders("/home/a/data", "/opt/share:relative:/usr/share/", "/home/a"),
            (Folders{"/home/a/data", "/opt/share", "/usr/share/"}));
  // With neither variable set, the user's folder is derived from the home folder and the two
  // standard system folders follow.
  EXPECT_EQ(xdgDataFolders(std::nullopt, std::nullopt, "/home/a"),
            (Folders{"/home/a/.local/share", "/usr/local/share/", "/usr/share/"}));
  // Empty text counts as unset. With no home folder either, there is no user folder to put first.
  EXPECT_EQ(xdgDataFolders("", "", std::nullopt), (Folders{"/usr/local/share/", "/usr/share/"}));
  // A relative user folder is dropped without falling back to the one under the home folder.
  EXPECT_EQ(xdgDataFolders("data", "/x", "/home/a"), (Folders{"/x"}));
}

// Each file tries one rule for leaving out, replacing or renaming an entry; three of them end up
// in force.
TEST(GioDesktopEntries, ReadsTheEntriesInForceOfEachFolder) {
  TemporaryFolder user;
  TemporaryFolder system;
  // Field codes such as %u and %F are removed and %% becomes a single %, so the arguments come out
  // as "--for" and "100%". The bare name "sleep" must be found on the search path.
  writeDesktopFile(system.path(), "sleepy.desktop",
                   applicationEntry("Sleepy", "sleep --for %u 100%% %F", "StartupWMClass=Dozer\n"));
  // A file in a subfolder gets the folder's name in its id: kde/konsole.desktop becomes
  // kde-konsole.desktop.
  writeDesktopFile(system.path(), "kde/konsole.desktop", applicationEntry("Konsole", "/bin/sleep"));
  writeDesktopFile(system.path(), "shadowed.desktop", applicationEntry("System's", "/bin/true"));
  // The user's folder comes first in the list below, so this file replaces the system's of the
  // same id.
  writeDesktopFile(user.path(), "shadowed.desktop", applicationEntry("User's", "/bin/false"));
  writeDesktopFile(system.path(), "removed.desktop", applicationEntry("Removed", "/bin/true"));
  // A hidden entry in the user's folder also removes the system's entry of that id.
  writeDesktopFile(user.path(), "removed.desktop",
                   applicationEntry("Removed", "/bin/true", "Hidden=true\n"));
  writeDesktopFile(system.path(), "link.desktop",
                   "[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.org/\n");
  // TryExec names a program that does not exist, so the entry is not in force although its command
  // is.
  writeDesktopFile(system.path(), "needs.desktop",
                   applicationEntry("Needs", "/bin/true", "TryExec=/nonexistent/tool\n"));
  writeDesktopFile(system.path(), "missing.desktop", applicationEntry("Missing", "no-such-tool"));
  // The unclosed quote makes the command impossible to split into words.
  writeDesktopFile(system.path(), "broken.desktop", applicationEntry("Broken", "'unclosed"));
  writeDesktopFile(system.path(), "notes.txt", applicationEntry("Not one", "/bin/true"));

  GioDesktopEntries catalogue(wallClock, {user.path(), system.path()});
  const auto entries = catalogue.entries();
  // Ids come back sorted, whichever folder they were found in.
  EXPECT_EQ(idsOf(*entries), (std::vector<std::string>{"kde-konsole.desktop", "shadowed.desktop",
                                                       "sleepy.desktop"}));
  const auto* sleepy = entryWithId(*entries, "sleepy.desktop");
  ASSERT_NE(sleepy, nullptr);
  EXPECT_EQ(sleepy->file, system.path() / "applications/sleepy.desktop");
  EXPECT_EQ(sleepy->program, kSleep);
  EXPECT_EQ(sleepy->arguments, (std::vector<std::string>{"--for", "100%"}));
  EXPECT_EQ(sleepy->startupWMClass, "Dozer");
  EXPECT_EQ(entryWithId(*entries, "shadowed.desktop")->program,
            std::filesystem::canonical("/bin/false"));
  // Compared by content, not by pointer: the folders were written just now, so a second reading
  // may build a new list.
  EXPECT_EQ(*catalogue.entries(), *entries);
}

// Sets a folder's modification time a minute back, as if it had not changed for that long.
void leaveAlone(const std::filesystem::path& folder) {
  // The first time is the access time, left alone by UTIME_OMIT; the second is the modification
  // time.
  timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 60, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

// Compares the returned pointers to tell a kept list from a new reading: equal pointers mean that
// nothing was read again.
TEST(GioDesktopEntries, KeepsWhatItReadUntilAFolderChanges) {
  TemporaryFolder data;
  writeDesktopFile(data.path(), "first.desktop", applicationEntry("First", "/bin/true"));
  // The second folder does not exist yet; it has to be noticed when it appears later.
  GioDesktopEntries catalogue(wallClock, {data.path(), data / "none"});
  const auto recent = catalogue.entries();
  // Read again: the folder had changed too recently for the first reading to be kept.
  leaveAlone(data / "applications");
  const auto settled = catalogue.entries();
  // The first list is still held here, so a new one cannot reuse its address and look the same.
  EXPECT_NE(settled, recent);
  // The folder now looks a minute old, so this reading is kept and the same list comes back.
  EXPECT_EQ(catalogue.entries(), settled);

  // Adding a file updates the folder's modification time, which is what gives the change away.
  writeDesktopFile(data.path(), "later.desktop", applicationEntry("Later", "/bin/true"));
  const auto later = catalogue.entries();
  EXPECT_EQ(idsOf(*later), (std::vector<std::string>{"first.desktop", "later.desktop"}));
  EXPECT_EQ(idsOf(*settled), std::vector<std::string>{"first.desktop"});  // a snapshot held
  std::filesystem::create_directories(data / "none/applications");        // a folder that appears
  writeDesktopFile(data / "none", "third.desktop", applicationEntry("Third", "/bin/true"));
  leaveAlone(data / "applications");
  leaveAlone(data / "none/applications");
  EXPECT_EQ(idsOf(*catalogue.entries()),
            (std::vector<std::string>{"first.desktop", "later.desktop", "third.desktop"}));
}

TEST(GioDesktopEntries, FollowsTheXdgEnvironmentOfThisProcess) {
  TemporaryFolder data;
  writeDesktopFile(data.path(), "from-the-environment.desktop",
                   applicationEntry("Here", "/bin/true"));
  const auto keep = [](const char* name) {
    const char* value = ::getenv(name);
    // The value is copied, because the pointer from getenv may not survive the setenv calls below.
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto dataDirs = keep("XDG_DATA_DIRS");
  const auto dataHome = keep("XDG_DATA_HOME");
  ::setenv("XDG_DATA_DIRS", data.path().c_str(), 1);
  ::setenv("XDG_DATA_HOME", (data.path() / "no-user-data").c_str(), 1);
  // The environment is put back before the entries are read, so this passes only if the
  // constructor settles which folders to use.
  GioDesktopEntries catalogue(wallClock);
  // A variable that was unset is removed again, not set to empty, so later tests see the
  // environment unchanged.
  const auto restore = [](const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  };
  restore("XDG_DATA_DIRS", dataDirs);
  restore("XDG_DATA_HOME", dataHome);
  EXPECT_EQ(idsOf(*catalogue.entries()), std::vector<std::string>{"from-the-environment.desktop"});
}

TEST(OnlyRootCanChange, HoldsForTheSystemsProgramsAndNotForSharedFolders) {
  EXPECT_TRUE(onlyRootCanChange("/bin/sleep"));  // a link to a root-owned file
  EXPECT_TRUE(onlyRootCanChange("/usr/bin"));
  // A file that cannot be examined counts as one others may change.
  EXPECT_FALSE(onlyRootCanChange("/nonexistent/file"));

  TemporaryFolder shared;  // under the temporary folder, which everyone may write
  writeDesktopFile(shared.path(), "x.desktop", "");
  EXPECT_FALSE(onlyRootCanChange(shared / "applications/x.desktop"));

  ASSERT_EQ(::geteuid(), 0u) << "a folder only root may change needs root";
  // Unlike the temporary folder, /run is normally writable by root alone, so the whole path can
  // pass. The checks below then spoil one property at a time and restore it before the next.
  TemporaryFolder rootOnly("/run");
  writeDesktopFile(rootOnly.path(), "x.desktop", "");
  const auto entry = rootOnly / "applications/x.desktop";
  EXPECT_TRUE(onlyRootCanChange(entry));
  ::chmod(entry.c_str(), 0664);
  // Mode 0664 lets the group write, so root ownership is not enough by itself.
  EXPECT_FALSE(onlyRootCanChange(entry));
  ::chmod(entry.c_str(), 0644);
  ::chown(entry.c_str(), 65534, 0);
  // The mode is 0644 again, but an owner other than root may write the file or change its mode.
  EXPECT_FALSE(onlyRootCanChange(entry));
  ::chown(entry.c_str(), 0, 0);
  ::chmod((rootOnly / "applications").c_str(), 0777);
  // The file itself is as it was when it passed; a folder with mode 0777 lets anyone put another
  // file in its place.
  EXPECT_FALSE(onlyRootCanChange(entry));
}

// The identities of real processes, from desktop entries written by the test and from a
// sealed bundle.
class LinuxAppIdentitiesTest : public ::testing::Test {
 protected:
  std::optional<AppIdentity> identify(const std::filesystem::path& dataFolder, pid_t pid) {
    // A new catalogue and a new identifier each time, so nothing kept from an earlier call can
    // affect the result.
    GioDesktopEntries entries(wallClock, {dataFolder});
    LinuxAppIdentities identities(reader_, entries, windows_);
    return identities.identify(processOf(pid));
  }

  // The identity "sleepy.desktop" in a data folder gives a program it names, as claimed.
  static AppIdentity claimedSleepy(const TemporaryFolder& data) {
    // There is no team, and the location is the desktop file, not the program. Tests compare the
    // whole value, so a field that is filled in unexpectedly fails them.
    return {.identifier = "sleepy",
            .established = Established::executable,
            .desktopId = "sleepy.desktop",
            .location = data / "applications/sleepy.desktop"};
  }

  // The main application's bundle holding a copy of sleep as its program, owned by `owner`
  // and sealed with the pinned key; the program's path.
  std::filesystem::path sealedSleeper(const std::filesystem::path& bundle, uid_t owner) {
    const auto program = bundle / "Contents/MacOS/marvane";
    codesign::testing::writeInfoPlist(bundle, "in.corvella.marvane.mac", "marvane", "412");
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::copy_file(kSleep, program);
    EXPECT_EQ(::chown(program.c_str(), owner, owner), 0);
    ::chmod(program.c_str(), 0755);
    // Sealed last, once the property list and the program are in place.
    codesign::testing::sealWith(bundle, key_);
    return program;
  }

  // Must stay declared before reader_, which is built from this key: members are initialised in
  // the order of declaration.
  codesign::testing::TeamKey key_;
  codesign::CodeIdentityReader reader_{key_.pinned()};
  FakeAppWindows windows_;
};

TEST_F(LinuxAppIdentitiesTest, AProgramOfAnEntryInAFolderOthersMayWriteIsNotVerified) {
  TemporaryFolder data;
  writeDesktopFile(data.path(), "sleepy.desktop", applicationEntry("Sleepy", "/bin/sleep"));
  SpawnedProgram sleeper("/bin/sleep", {"60"});
  const auto identity = identify(data.path(), sleeper.pid());
  ASSERT_TRUE(identity.has_value());
  // The program is the system's own, but the entry lies under a folder everyone may write, so it
  // remains a claim.
  EXPECT_EQ(*identity, claimedSleepy(data));
  EXPECT_FALSE(identity->verified());
}

TEST_F(LinuxAppIdentitiesTest, ARootOwnedProgramOfARootOwnedEntryIsVerified) {
  ASSERT_EQ(::geteuid(), 0u) << "a folder only root may change needs root";
  TemporaryFolder data("/run");
  ::chmod(data.path().c_str(), 0755);
  // The identifier follows from the desktop id through the settings, not from the program: this
  // entry runs sleep and still gets the browser's identifier.
  writeDesktopFile(data.path(), "chromium.desktop", applicationEntry("Browser", "sleep %U"));
  SpawnedProgram sleeper("/bin/sleep", {"60"});
  const auto identity = identify(data.path(), sleeper.pid());
  ASSERT_TRUE(identity.has_value());
  EXPECT_EQ(identity->identifier, "com.google.Chrome");
  // Both the entry and the program can be changed by root alone, which raises the result from
  // executable to systemEntry.
  EXPECT_EQ(identity->established, Established::systemEntry);
  EXPECT_TRUE(identity->verified());
}

TEST_F(LinuxAppIdentitiesTest, TheWindowClassNamesAProgramNoEntryRuns) {
  TemporaryFolder data;
  writeDesktopFile(data.path(), "dozer.desktop",
                   applicationEntry("Dozer", "/bin/true", "StartupWMClass=Dozer\n"));
  SpawnedProgram sleeper("/bin/sleep", {"60"});
  // The one entry runs /bin/true, so without a window nothing connects it to this process.
  EXPECT_EQ(identify(data.path(), sleeper.pid()), std::nullopt);
  // The fixture's fake is shared with the next identify() call, which now finds the entry by its
  // StartupWMClass.
  windows_.setWindows(sleeper.pid(), 1, WindowClass{"dozer", "Dozer"});
  const auto identity = identify(data.path(), sleeper.pid());
  ASSERT_TRUE(identity.has_value());
  EXPECT_EQ(identity->identifier, "dozer");
  EXPECT_EQ(identity->established, Established::windowClass);
  // A program chooses its own window class, so a match by class proves nothing about what is
  // running.
  EXPECT_FALSE(identity->verified());
}

TEST_F(LinuxAppIdentitiesTest, ASealedBundleKeepsItsIdentifierAndTeam) {
  ASSERT_EQ(::geteuid(), 0u) << "a sealed program must be root-owned";
  TemporaryFolder folder;
  const auto bundle = folder / "Marvane.app";
  const auto program = sealedSleeper(bundle, 0);
  // An entry naming the same program must not outrank the seal.
  writeDesktopFile(folder.path(), "claimed.desktop", applicationEntry("Claimed", program));

  SpawnedProgram app(program, {"60"});
  const auto identity = identify(folder.path(), app.pid());
  ASSERT_TRUE(identity.has_value());
  // The desktop id is left empty here, so the comparison also shows that the entry added nothing
  // to the sealed identity.
  EXPECT_EQ(*identity, (AppIdentity{.identifier = "in.corvella.marvane.mac",
                                    .established = Established::seal,
                                    .team = codesign::testing::kTeam,
                                    .location = bundle}));
  EXPECT_TRUE(identity->verified());

  // Sealed by a team whose key is not pinned: what is left is the entry's claim.
  codesign::testing::TeamKey stranger;
  // Replaces the seal while the program keeps running, so the next call has to judge the bundle as
  // it is on disk.
  codesign::testing::sealWith(bundle, stranger);
  const auto claimed = identify(folder.path(), app.pid());
  ASSERT_TRUE(claimed.has_value());
  EXPECT_EQ(claimed->identifier, "claimed");
  EXPECT_FALSE(claimed->verified());
}

// A renamed copy of an entry's program is that entry's app, by content, for a rest: never
// verified. A program of the same size with other content, or no entry's at all, is nobody.
TEST_F(LinuxAppIdentitiesTest, ARenamedCopyOfAnEntrysProgramIsThatApp) {
  TemporaryFolder data;
  writeDesktopFile(data.path(), "sleepy.desktop", applicationEntry("Sleepy", kSleep));
  const auto copy = data / "a-nap";
  std::filesystem::copy_file(kSleep, copy);
  ::chmod(copy.c_str(), 0755);
  SpawnedProgram renamed(copy, {"60"});
  const auto identity = identify(data.path(), renamed.pid());
  ASSERT_TRUE(identity.has_value());
  // Equal in every field to the identity of the original program, including the way it was
  // established.
  EXPECT_EQ(*identity, claimedSleepy(data));
  EXPECT_FALSE(identity->verified());

  TemporaryFolder other;
  writeDesktopFile(other.path(), "truthful.desktop", applicationEntry("Truthful", "/bin/true"));
  // The same process against a catalogue whose one program has other content: neither path nor
  // bytes match.
  EXPECT_EQ(identify(other.path(), renamed.pid()), std::nullopt);
}

// What a process runs, whatever it calls itself: the entry's very program or a copy of it.
TEST(RunsProgramOf, TheEntrysProgramOrACopyOfIt) {
  TemporaryFolder data;
  writeDesktopFile(data.path(), "sleepy.desktop", applicationEntry("Sleepy", kSleep));
  GioDesktopEntries entries(wallClock, {data.path()});
  ProgramContents contents;
  const auto copy = data / "settings-by-another-name";
  std::filesystem::copy_file(kSleep, copy);
  ::chmod(copy.c_str(), 0755);
  SpawnedProgram original(kSleep, {"60"}), renamed(copy, {"60"});
  // Following /dev/null keeps tail running, a process whose program differs from the entry's.
  SpawnedProgram other("/usr/bin/tail", {"-f", "/dev/null"});
  EXPECT_TRUE(runsProgramOf(original.pid(), "sleepy", entries, contents, {}));
  EXPECT_TRUE(runsProgramOf(renamed.pid(), "sleepy", entries, contents, {}));
  EXPECT_FALSE(runsProgramOf(other.pid(), "sleepy", entries, contents, {}));
  // The process runs a known program, but no entry in this folder has the identifier asked for.
  EXPECT_FALSE(runsProgramOf(original.pid(), "org.gnome.Settings", entries, contents, {}));
  // A pid above the highest that Linux hands out, so there is no process to read.
  EXPECT_FALSE(runsProgramOf(999999999, "sleepy", entries, contents, {}));
}

TEST(ProgramContents, MatchesByContentNotBySizeOrName) {
  TemporaryFolder folder;
  const auto write = [&](const char* name, const std::string& text) {
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  };
  const auto program = write("program", "the code of a program");
  // One letter differs and the length stays at 21 bytes, so comparing sizes cannot tell the two
  // apart.
  const auto sameSize = write("same-size", "the code of a pr0gram");
  const auto copy = write("copy", "the code of a program");
  const auto empty = write("empty", "");
  const auto emptyToo = write("empty-too", "");
  const auto entryOf = [](const char* id, std::filesystem::path program) {
    DesktopEntry entry;
    entry.id = id;
    entry.program = std::move(program);
    return entry;
  };
  // A missing file and a folder come first: neither can be read as a program, and neither may end
  // the search. The empty program is listed to show that an empty file does not match it.
  const auto entries = std::make_shared<const DesktopEntryList>(DesktopEntryList{
      entryOf("gone.desktop", folder / "missing"),
      entryOf("folder.desktop", folder.path()),
      entryOf("other.desktop", sameSize),
      entryOf("program.desktop", program),
      entryOf("empty.desktop", emptyToo),
  });
  ProgramContents contents;
  const auto copyOf = [&](const std::filesystem::path& path) -> std::string {
    // The lookup takes an open descriptor rather than a path, so the file's name cannot influence
    // the result.
    const fs::OwnedFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    const auto* entry = contents.copyOf(fd.get(), entries);
    return entry ? entry->id : "";
  };
  EXPECT_EQ(copyOf(copy), "program.desktop");
  EXPECT_EQ(copyOf(copy), "program.desktop") << "from the kept digests";
  EXPECT_EQ(copyOf(program), "") << "the very file is no copy of itself";
  EXPECT_EQ(copyOf(empty), "") << "empty files name nothing";
  // Rewritten in place, the copy is read again.
  std::ofstream(copy, std::ios::binary) << "the code of a pr0gram";
  // Rewriting in place keeps the inode and the 21 bytes of length, so neither shows that a kept
  // digest is out of date. The content now equals that of other.desktop.
  EXPECT_EQ(copyOf(copy), "other.desktop");
  // An invalid descriptor gives no match instead of an error.
  EXPECT_EQ(contents.copyOf(-1, entries), nullptr);
}

// A copy of a sealed bundle that someone other than root may change (a user's copy in their
// home folder) is still a copy of that app: it rests as the app does, and exempts nothing.
TEST_F(LinuxAppIdentitiesTest, AProgramOthersMayRewriteIsASealedCopyNeverVerified) {
  ASSERT_EQ(::geteuid(), 0u) << "the program's owner is changed";
  TemporaryFolder folder;
  const auto bundle = folder / "Marvane.app";
  // Apart from the owner this is the bundle of the sealed test. Since that owner could rewrite the
  // program, the valid seal gives sealedCopy and not seal.
  const auto program = sealedSleeper(bundle, kNobodyUser);
  SpawnedProgram app(program, {"60"});
  const auto identity = identify(folder.path(), app.pid());
  ASSERT_TRUE(identity.has_value());
  EXPECT_EQ(*identity, (AppIdentity{.identifier = "in.corvella.marvane.mac",
                                    .established = Established::sealedCopy,
                                    .team = codesign::testing::kTeam,
                                    .location = bundle}));
  EXPECT_FALSE(identity->verified());
}

// The dynamic loader handed a program runs that program: a sealed one is a sealed copy (the
// loader may load other code with it), an entry's program at most claimed. A command line
// naming a file that is not mapped into the process names nothing.
TEST_F(LinuxAppIdentitiesTest, AProgramRunThroughTheLoaderIsThatProgramAtMostClaimed) {
  ASSERT_EQ(::geteuid(), 0u) << "a sealed program must be root-owned";
  const std::filesystem::path loader = "/lib64/ld-linux-x86-64.so.2";
  if (!std::filesystem::exists(loader)) GTEST_SKIP() << "no x86-64 loader here";
  TemporaryFolder folder;
  const auto bundle = folder / "Marvane.app";
  const auto program = sealedSleeper(bundle, 0);
  // The loader maps the program a moment after it starts.
  const auto identifyLoaded = [&](pid_t pid) {
    std::optional<AppIdentity> identity;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Asks every 10 milliseconds for at most 5 seconds. Until the program is mapped its name on
    // the command line counts for nothing, so the first answers may be empty.
    while (!(identity = identify(folder.path(), pid)) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return identity;
  };
  // The process's executable is the loader here. The program is found in its arguments, after an
  // option that has to be stepped over.
  SpawnedProgram sealedRun(loader, {"--inhibit-cache", program.string(), "60"});
  const auto sealedIdentity = identifyLoaded(sealedRun.pid());
  ASSERT_TRUE(sealedIdentity.has_value());
  EXPECT_EQ(sealedIdentity->identifier, "in.corvella.marvane.mac");
  // The bundle is root-owned and sealed with the pinned key, as in the sealed test; being run
  // through the loader is what lowers the result.
  EXPECT_EQ(sealedIdentity->established, Established::sealedCopy);
  EXPECT_FALSE(sealedIdentity->verified());

  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  writeDesktopFile(folder.path(), "sleepy.desktop", applicationEntry("Sleepy", kSleep));
  SpawnedProgram entryRun(loader, {kSleep.string(), "60"});
  const auto entryIdentity = identifyLoaded(entryRun.pid());
  ASSERT_TRUE(entryIdentity.has_value());
  EXPECT_EQ(entryIdentity->identifier, "sleepy");
  EXPECT_FALSE(entryIdentity->verified());
}

TEST(ProgramOfLoader, ReadsPastTheLoadersOwnOptions) {
  struct Case {
    const char* executable;
    std::vector<std::string> arguments;
    std::optional<std::filesystem::path> program;
  };
  // Reading starts after the program's own name. Options with a value take two words: in the third
  // case one plain option and two pairs are passed over, leaving "/a". No program results when the
  // words run out, when the name is empty, or when the executable is not a loader, as with
  // ldconfig, whose name merely begins alike.
  const Case cases[] = {
      {"/usr/lib/x86_64-linux-gnu/ld-linux-x86-64.so.2", {"ld", "/opt/app", "-x"}, "/opt/app"},
      {"/lib/ld-linux-aarch64.so.1", {"ld", "--library-path", "/tmp", "app"}, "app"},
      {"/lib/ld-2.31.so",
       {"ld", "--inhibit-cache", "--preload", "x.so", "--argv0", "y", "/a"},
       "/a"},
      {"/usr/lib/ld.so", {"ld", "--list"}, std::nullopt},
      {"/usr/lib/ld-linux.so.2", {"ld", "--preload"}, std::nullopt},
      {"/usr/lib/ld-linux.so.2", {"ld", ""}, std::nullopt},
      {"/usr/bin/sleep", {"sleep", "/opt/app"}, std::nullopt},
      {"/usr/bin/ldconfig", {"ldconfig", "/opt/app"}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(programOfLoader(c.executable, c.arguments), c.program) << c.executable;
}

TEST(MapsFile, FindsAFileByItsDeviceAndInode) {
  // The device is written as major and minor in hexadecimal and the inode in decimal, so fe:01
  // 1573302 is device (0xfe, 0x01). The last line has no newline and the second no path, as the
  // parser must accept both.
  const std::string maps =
      "55d0c0a00000-55d0c0a02000 r--p 00000000 fe:01 1573302  /usr/bin/sleep\n"
      "7f1b2c000000-7f1b2c021000 rw-p 00000000 00:00 0 \n"
      "7ffd8e1fe000-7ffd8e21f000 rw-p 00000000 00:00 0          [stack]";
  EXPECT_TRUE(mapsFile(maps, ::makedev(0xfe, 0x01), 1573302));
  // Device and inode must both match: here the minor number differs, and in the next check the
  // inode is one too high.
  EXPECT_FALSE(mapsFile(maps, ::makedev(0xfe, 0x02), 1573302));
  EXPECT_FALSE(mapsFile(maps, ::makedev(0xfe, 0x01), 1573303));
  EXPECT_FALSE(mapsFile(maps, ::makedev(0, 0), 0)) << "anonymous memory is no file";
  EXPECT_FALSE(mapsFile("", ::makedev(0xfe, 0x01), 1573302));
}

TEST_F(LinuxAppIdentitiesTest, AProcessThatIsNoLongerTheOneListedHasNoIdentity) {
  TemporaryFolder data;
  writeDesktopFile(data.path(), "sleepy.desktop", applicationEntry("Sleepy", "/bin/sleep"));
  SpawnedProgram sleeper("/bin/sleep", {"60"});
  auto app = processOf(sleeper.pid());
  // One tick off stands for a pid that was reused: the number is the same, but the process started
  // at another time.
  app.startTicks += 1;
  GioDesktopEntries entries(wallClock, {data.path()});
  LinuxAppIdentities identities(reader_, entries, windows_);
  EXPECT_EQ(identities.identify(app), std::nullopt);
}

TEST_F(LinuxAppIdentitiesTest, AnApplicationsHelpersAreNotApplicationsOfTheirOwn) {
  TemporaryFolder data;
  writeDesktopFile(data.path(), "helped.desktop", applicationEntry("Helped", MARVANE_APPS_HELPER));
  // The helper prints one pid a line; the loop below reads three of them, so the processes are
  // known to have started before they are examined.
  SpawnedProgram app(MARVANE_APPS_HELPER, {"2"});
  std::vector<RunningApp> processes;
  for (int index = 0; index < 3; ++index) {
    const auto line = app.line();
    ASSERT_TRUE(line.has_value());
    processes.push_back(processOf(std::stoi(*line)));
  }
  GioDesktopEntries entries(wallClock, {data.path()});
  LinuxAppIdentities identities(reader_, entries, windows_);
  for (const auto& process : processes) {
    // Taken alone, every one of them is identified as the application; leaving out the helpers is
    // the work of the next step.
    EXPECT_EQ(identities.identify(process)->identifier, "helped") << process.pid;
  }
  const auto applications = applicationsAmong(processes, identities);
  ASSERT_EQ(applications.size(), 1u);
  // The process kept is the one the test started, not one of its descendants.
  EXPECT_EQ(applications.front().process.pid, app.pid());
}

TEST(ApplicationsAmong, CountsEachInstanceOnceAndLeavesOutTheUnknown) {
  const auto process = [](pid_t pid, pid_t parent) {
    return RunningApp{.pid = pid, .parent = parent, .uid = 1000, .startTicks = 1};
  };
  const auto named = [](const std::string& identifier) {
    return AppIdentity{.identifier = identifier, .established = Established::appScope};
  };
  FakeAppIdentities identities;
  identities.set(10, named("org.gnome.Terminal"));
  identities.set(11, named("org.gnome.Terminal"));    // a shell of the terminal
  identities.set(12, named("org.gnome.Calculator"));  // started from that shell
  identities.set(20, named("org.gnome.Terminal"));    // a second terminal, started by the session
  identities.set(30, named("com.google.Chrome"));     // parent not listed (another user's)
  // A process counts when it has an identity that its parent does not share. 10 counts because 5
  // is unknown, 11 repeats its parent 10, 12 differs from 11, and 13 is unknown. 20 has the
  // identifier of 10 but does not descend from it, so it is a second instance. 30 counts although
  // its parent 2 is not listed.
  const std::vector<RunningApp> processes{process(5, 1),   process(10, 5),  process(11, 10),
                                          process(12, 11), process(13, 12), process(20, 5),
                                          process(30, 2)};
  std::vector<pid_t> pids;
  for (const auto& application : applicationsAmong(processes, identities)) {
    pids.push_back(application.process.pid);
  }
  // The result keeps the order in which the processes were listed.
  EXPECT_EQ(pids, (std::vector<pid_t>{10, 12, 20, 30}));
}

}  // namespace
}  // namespace platform::desktop
