/*
 * Tests the way from a process token to a signing identity in two layers. The cache tests run
 * SigningIdentity over a fake reader that counts its reads, to pin down when an identity is read
 * again, kept or dropped. The SealedProcessReader tests start real processes from sealed bundles
 * in a temporary folder and check the identity, the refusal text and the stamp that come back. A
 * process has to be running while it is asked about, so each test controls when it ends.
 */
#include "netext/filter/signing_identity.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "netext/filter/sealed_process_reader.hpp"
#include "netext/filter/testing/fake_process_reader.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/plist/property_list.hpp"

namespace netext::filter {
namespace {

namespace codesign = platform::codesign;
namespace plist = platform::plist;
using Identity = SigningIdentity::Identity;

// The cache, over a reader the test controls.

TEST(SigningIdentity, WithoutATokenTheIdentityIsEmptyAndNothingIsRead) {
  FakeProcessReader reader;
  SigningIdentity identities(reader);
  EXPECT_EQ(identities.identity(std::nullopt), Identity{});
  EXPECT_EQ(reader.reads(), 0);
  EXPECT_EQ(identities.cached(), 0u);
}

TEST(SigningIdentity, ReadsEachProcessOnceWhileItRunsTheSameProgram) {
  FakeProcessReader reader;
  SigningIdentity identities(reader);
  // The values are pid, user id and start time, in the order tokenOf below fills them.
  const ProcessToken token{40, 501, 9};
  const Identity app{"com.example.app", "TEAM000001", false, {}};
  reader.run(token, app);
  EXPECT_EQ(identities.identity(token), app);
  EXPECT_EQ(identities.identity(token), app);
  EXPECT_EQ(reader.reads(), 1);

  // The process runs another program: its identity is read again.
  const Identity other{"com.example.other", "TEAM000001", false, {}};
  // The token does not change here, so a cache that went by the token alone would still answer
  // with the first identity.
  reader.run(token, other);
  EXPECT_EQ(identities.identity(token), other);
  EXPECT_EQ(reader.reads(), 2);

  // Another process on the same pid is another token.
  const ProcessToken reused{40, 501, 10};
  // Only the start time differs, 10 instead of 9. The fake reader was never told of this token, so
  // the identity is empty and not the one kept for pid 40.
  EXPECT_EQ(identities.identity(reused), Identity{});

  // A process that has gone is not asked about and not kept.
  reader.exit(token);
  // Counted after the exit and before the lookup, so the comparison shows that asking about a gone
  // process leaves the number of entries as it was.
  const auto cached = identities.cached();
  EXPECT_EQ(identities.identity(token), Identity{});
  EXPECT_EQ(identities.cached(), cached);
}

TEST(SigningIdentity, TheCacheIsEmptiedWhenFull) {
  FakeProcessReader reader;
  SigningIdentity identities(reader);
  // Runs one past the limit with a different pid each time. The cache holds exactly limit entries
  // after the last pid that fits; the next one empties it and is then stored alone, which leaves
  // 1.
  for (pid_t pid = 1; pid <= static_cast<pid_t>(SigningIdentity::limit) + 1; ++pid) {
    const ProcessToken token{pid, 501, 1};
    reader.run(token, Identity{"com.example." + std::to_string(pid)});
    identities.identity(token);
    if (pid == static_cast<pid_t>(SigningIdentity::limit)) {
      EXPECT_EQ(identities.cached(), SigningIdentity::limit);
    }
  }
  EXPECT_EQ(identities.cached(), 1u);
}

// The real reader, with sealed bundles in a temporary folder and processes that run them.

constexpr const char* kProgram = "/bin/sleep";

// A process started from a program, ended and reaped when the object goes.
class Running {
 public:
  explicit Running(const std::filesystem::path& program) {
    const std::string path = program.string();
    // posix_spawn takes pointers to non-const char, so the arguments are arrays and not literals.
    // Sleeping for 600 seconds keeps the process alive while a test asks about it.
    char name[] = "helper";
    char seconds[] = "600";
    char* argv[] = {name, seconds, nullptr};
    EXPECT_EQ(::posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, environ), 0);
  }
  ~Running() { end(); }
  // With a copy, two objects would kill and reap the same pid, and the second could hit a process
  // that has since been given that number.
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

  // Kills and then waits, because a killed child keeps its pid until it is reaped. Once this
  // returns the process is really gone, which the tests for gone processes rely on. A second call,
  // such as the one from the destructor, does nothing.
  void end() {
    // kill treats 0 as the caller's process group and -1 as every process it may signal, so
    // neither may reach it.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// The child inherits the user id of the test, so getuid fits both. A start time that cannot be
// read becomes 0, so a test that depends on it has to rule out 0 first.
ProcessToken tokenOf(pid_t pid) {
  return ProcessToken{pid, ::getuid(), processStartTime(pid).value_or(0)};
}

// The members are public because the prepare functions in the table of refusals reach them through
// a plain reference to this class, which protected access would not allow from a derived test.
class SealedProcessReaderTest : public ::testing::Test {
 public:
  SealedProcessReaderTest() { makeBundle(bundle, "com.example.browser"); }

  // Writes a bundle and seals it with the fixture's key, also over one that is already there. The
  // https scheme and the tunnel entitlement are what the tests later expect back as the traits
  // {true, true}.
  void makeBundle(const std::filesystem::path& at, const std::string& identifier) {
    const plist::Value info(plist::Dictionary{
        {"CFBundleIdentifier", identifier},
        {"CFBundleExecutable", "helper"},
        {"CFBundleVersion", "3"},
        {"CFBundleURLTypes",
         plist::Array{plist::Dictionary{{"CFBundleURLSchemes", plist::Array{"https"}}}}}});
    codesign::testing::writeText(at / "Contents/Info.plist",
                                 platform::toString(plist::write(info, plist::Format::xml)));
    const plist::Value entitlements(
        plist::Dictionary{{"com.apple.developer.networking.networkextension",
                           plist::Array{"packet-tunnel-provider"}}});
    codesign::testing::writeText(
        at / "Contents/Entitlements.plist",
        platform::toString(plist::write(entitlements, plist::Format::xml)));
    const auto program = at / "Contents/MacOS/helper";
    std::filesystem::create_directories(program.parent_path());
    // A new file each time, owned by root whatever a case did to the last one.
    std::filesystem::remove(program);
    // copy_file without options fails if the target exists, so the removal above is also what
    // allows a second bundle at the same path.
    std::filesystem::copy_file(kProgram, program);
    ::chmod(program.c_str(), 0755);
    // Sealing comes last, since a file changed after it is refused as file_modified.
    codesign::testing::sealWith(at, key);
  }

  std::filesystem::path program() const { return bundle / "Contents/MacOS/helper"; }

  SealedProcessReader::Check check(const std::filesystem::path& path) {
    Running run(path);
    return reader.check(tokenOf(run.pid()));
  }

  // Members are initialised in this order, and later ones use earlier ones: bundle needs folder,
  // codes needs key, and reader needs codes.
  codesign::testing::TempFolder folder;
  codesign::testing::TeamKey key;
  std::filesystem::path bundle = folder.path() / "Browser.app";
  codesign::CodeIdentityReader codes{key.pinned()};
  SealedProcessReader reader{codes};
};

TEST_F(SealedProcessReaderTest, AVerifiedBundleNamesItsProgram) {
  ASSERT_EQ(::geteuid(), 0u) << "the checks need root-owned executables";
  Running run(program());
  const auto token = tokenOf(run.pid());
  const auto found = reader.check(token);
  ASSERT_TRUE(found.code) << found.refusal;
  EXPECT_EQ(found.code->identifier, "com.example.browser");
  EXPECT_EQ(found.executable, program());

  const auto reading = reader.read(token);
  EXPECT_EQ(reading.identity,
            (Identity{"com.example.browser", codesign::testing::kTeam, false, {true, true}}));
  // The stamp asked for on its own must equal the one that came with the reading; otherwise an
  // unchanged process would look like one that now runs another program.
  EXPECT_EQ(reading.stamp, reader.stamp(token));

  SigningIdentity identities(reader);
  EXPECT_EQ(identities.identity(token).signingID, "com.example.browser");
  run.end();
  // Gone: nothing is known of it any more, even though its identity was kept.
  EXPECT_EQ(identities.identity(token), Identity{});
}

TEST_F(SealedProcessReaderTest, RefusesWhatCannotBeVerified) {
  ASSERT_EQ(::geteuid(), 0u);
  struct Case {
    std::string name;
    // Gets the fixture with a newly sealed bundle, spoils that bundle or a copy in one way, and
    // returns the program to start.
    std::function<std::filesystem::path(SealedProcessReaderTest&)> prepare;
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {"an unsealed copy",
       [](auto& t) {
         const auto copy = t.folder.path() / "Copy.app";
         std::filesystem::copy(t.bundle, copy, std::filesystem::copy_options::recursive);
         std::filesystem::remove(copy / codesign::kSealPath);
         return copy / "Contents/MacOS/helper";
       },
       "seal_missing"},
      {"a copy sealed by a key that is not pinned",
       [](auto& t) {
         const auto copy = t.folder.path() / "Foreign.app";
         t.makeBundle(copy, "com.example.browser");
         // Replaces the seal makeBundle has just made with one from a new key, which the fixture's
         // reader was not given.
         codesign::testing::sealWith(copy, codesign::testing::TeamKey{});
         return copy / "Contents/MacOS/helper";
       },
       "bad_signature"},
      {"a changed file of the bundle",
       [](auto& t) {
         // The program itself stays as it was, so the refusal shows that the check reaches the
         // other files of the bundle.
         codesign::testing::writeText(t.bundle / "Contents/Info.plist", "changed");
         return t.program();
       },
       "file_modified"},
      {"a program outside any bundle", [](auto&) { return std::filesystem::path(kProgram); },
       "no_bundle"},
      {"a program not owned by root",
       [](auto& t) {
         EXPECT_EQ(::chown(t.program().c_str(), 65534, 65534), 0);
         return t.program();
       },
       "not_root_owned"},
      {"a program others may write",
       [](auto& t) {
         ::chmod(t.program().c_str(), 0757);
         // 0757 is 0755 plus the write bit for others.
         return t.program();
       },
       "writable_by_others"},
      {"a folder others may write",
       [](auto& t) {
         ::chmod((t.bundle / "Contents").c_str(), 0777);
         // The program keeps its mode. The open folder is two levels above it, and whoever can
         // write there could replace what lies inside.
         return t.program();
       },
       "folder_writable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases damage the shared bundle, so each starts from a new one. The mode of Contents is set
    // back separately, because makeBundle leaves the mode of an existing folder alone.
    makeBundle(bundle, "com.example.browser");
    ::chmod((bundle / "Contents").c_str(), 0755);
    const auto path = c.prepare(*this);
    Running run(path);
    const auto token = tokenOf(run.pid());
    const auto found = reader.check(token);
    EXPECT_FALSE(found.code);
    EXPECT_EQ(found.refusal, c.refusal);
    // The program was seen, so its empty identity may be kept.
    const auto reading = reader.read(token);
    EXPECT_EQ(reading.identity, Identity{});
    EXPECT_TRUE(reading.stamp);
  }
}

TEST_F(SealedProcessReaderTest, AReusedPidOrAGoneProcessIsNeverTakenForTheProcessMeant) {
  Running run(program());
  ProcessToken token = tokenOf(run.pid());
  ASSERT_NE(token.startTime, 0u);

  // The token names a process that started at another time on the same pid.
  ProcessToken other = token;
  // One unit is enough: the pid is alive and the user matches, yet the token means another
  // process.
  other.startTime += 1;
  auto found = reader.check(other);
  EXPECT_EQ(found.refusal, "process_reused");
  EXPECT_FALSE(found.stamp);
  const auto reading = reader.read(other);
  EXPECT_EQ(reading.identity, Identity{});
  EXPECT_FALSE(reading.stamp) << "a refusal for another process must not be kept";

  run.end();
  found = reader.check(token);
  EXPECT_EQ(found.refusal, "process_gone");
  EXPECT_FALSE(reader.stamp(token));
  EXPECT_EQ(reader.check(ProcessToken{0, 0, 0}).refusal, "process_gone");
}

TEST_F(SealedProcessReaderTest, OnlyTheSystemTeamsOwnIdentifiersCountAsTheSystems) {
  ASSERT_EQ(::geteuid(), 0u);
  makeBundle(bundle, "com.apple.Safari");
  Running run(program());
  const auto token = tokenOf(run.pid());
  // Without a system team, a program claiming such an identifier is any other program.
  EXPECT_EQ(reader.read(token).identity,
            (Identity{"com.apple.Safari", codesign::testing::kTeam, false, {true, true}}));

  SealedProcessReader system(codes, {.systemTeam = codesign::testing::kTeam});
  // The same running program now belongs to the system team: the apple flag is set, and the traits
  // are empty although the bundle still declares both.
  EXPECT_EQ(system.read(token).identity,
            (Identity{"com.apple.Safari", codesign::testing::kTeam, true, {}}));
  SealedProcessReader another(codes, {.systemTeam = "OTHERTEAM1"});
  EXPECT_FALSE(another.read(token).identity.apple);
}

TEST(ProcessStartTime, ReadsTheStartOfARunningProcess) {
  const auto own = processStartTime(::getpid());
  ASSERT_TRUE(own);
  Running run(kProgram);
  const auto child = processStartTime(run.pid());
  ASSERT_TRUE(child);
  // Not strictly greater, because a child started soon after the test may get the same value from
  // a coarse clock.
  EXPECT_GE(*child, *own);
  EXPECT_FALSE(processStartTime(0));
  EXPECT_FALSE(processStartTime(-5));
}

}  // namespace
}  // namespace netext::filter
