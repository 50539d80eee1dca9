/*
 * Builds real signed packages from small sealed applications and checks them from inspection
 * through to installation. The fixture makes fresh keys for two teams and a notary, makeApp()
 * seals a bundle, makePackage() signs it, and the tests then spoil one of these steps. The later
 * tests bypass the package format and hand tar payloads to the unpacker, mostly with entries it
 * has to refuse. Refused work must leave the installed application or the staging place as it was.
 */
#include "guardian/update/signed_package.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "guardian/update/installer.hpp"
#include "guardian/update/payload_archive.hpp"
#include "platform/codesign/sealer.hpp"
#include "platform/codesign/tests/sealed_caller.hpp"
#include "platform/crypto/ed25519.hpp"

namespace MacUpdate {
namespace {

namespace fs = std::filesystem;
namespace ed25519 = platform::crypto::ed25519;
constexpr std::string_view kSignedPackageTeam = "R5KX8WQ3TE";

std::string signedPackageReadText(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SignedPackageTest : public ::testing::Test {
 protected:
  SignedPackageTest()
      : folder_(fs::temp_directory_path() / ("marvane-package-" + std::to_string(::getpid()))),
        team_(ed25519::generateKeyPair()),
        other_(ed25519::generateKeyPair()),
        notary_(ed25519::generateKeyPair()) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The other team's key is pinned too, under its own name. A package it signs therefore has a
    // valid signature and can be refused only for belonging to the wrong team.
    trust_.teamKeys.keys[std::string(kSignedPackageTeam)] = {team_.publicKey};
    trust_.teamKeys.keys["OTHERTEAM1"] = {other_.publicKey};
    trust_.notaryKeys = {notary_.publicKey};
  }
  ~SignedPackageTest() override { fs::remove_all(folder_); }

  // A sealed application of a build, with a helper link inside it.
  fs::path makeApp(const std::string& name, const std::string& build,
                   const platform::crypto::SecretBytes* key = nullptr) {
    // The name chooses the parent folder and the bundle is Marvane.app in each of them, so an
    // installed and a new build can exist side by side.
    const auto app = folder_ / name / "Marvane.app";
    fs::create_directories(app / "Contents/MacOS");
    std::ofstream(app / "Contents/Info.plist")
        << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
           R"(<key>CFBundleIdentifier</key><string>in.corvella.marvane.mac</string>)"
           R"(<key>CFBundleExecutable</key><string>Marvane</string>)"
           R"(<key>CFBundleShortVersionString</key><string>1.5</string>)"
           R"(<key>CFBundleVersion</key><string>)" +
               build + "</string></dict></plist>";
    std::ofstream(app / "Contents/MacOS/Marvane") << "build " << build;
    fs::permissions(app / "Contents/MacOS/Marvane", fs::perms(0755));
    fs::create_symlink("MacOS/Marvane", app / "Contents/Current");
    // Sealing comes last because the seal covers the files as they are now; a later change breaks
    // it. Without a key argument the team's own key is used.
    platform::codesign::sealBundle(
        app, platform::codesign::sealRequestFromInfoPlist(app, std::string(kSignedPackageTeam)),
        key ? *key : team_.privateKey);
    return app;
  }

  // Writes to the same path on each call, so look at one package before making the next. Team and
  // key are separate arguments, which lets a test name one team and sign with the other's key.
  fs::path makePackage(const fs::path& app, bool notarized = true,
                       const std::string& team = std::string(kSignedPackageTeam),
                       const platform::crypto::SecretBytes* key = nullptr) {
    const auto package = folder_ / "Marvane-12.pkg";
    writeSignedPackage(package, app,
                       {.team = team,
                        .teamKey = key ? *key : team_.privateKey,
                        .notaryKey = notarized ? &notary_.privateKey : nullptr});
    return package;
  }

  // Carries the expected team and the team keys but no notary keys, so these installer tests
  // depend on the team's signature and the application's seal.
  Installation installation(const fs::path& package, const fs::path& target) const {
    return {.package = package,
            .target = target,
            .team = std::string(kSignedPackageTeam),
            .teamKeys = trust_.teamKeys};
  }

  fs::path folder_;
  ed25519::KeyPair team_;
  ed25519::KeyPair other_;
  ed25519::KeyPair notary_;
  PackageTrust trust_;
};

TEST_F(SignedPackageTest, AGoodPackageGivesEveryFactAndItsApplication) {
  const auto package = makePackage(makeApp("new", "12"));
  SignedPackageTools tools(trust_);
  const auto look = tools.look(package);
  EXPECT_EQ(look.signature, (PackageSignature{.signedForDistribution = true,
                                              .notarized = true,
                                              .developerIDInstaller = true,
                                              .teamID = std::string(kSignedPackageTeam),
                                              .appleChain = true}));
  EXPECT_TRUE(look.gatekeeper);
  EXPECT_EQ(tools.app(package), (PackagedApp{"in.corvella.marvane.mac", "1.5", 12}));
}

TEST_F(SignedPackageTest, SignaturesThatDoNotHold) {
  const auto app = makeApp("new", "12");
  SignedPackageTools tools(trust_);
  {
    // Leaving out the notary keeps the team's signature valid but costs both the notarization and
    // the Gatekeeper answer.
    const auto look = tools.look(makePackage(app, false));
    EXPECT_TRUE(look.signature.signedForDistribution);
    EXPECT_FALSE(look.signature.notarized);
    EXPECT_FALSE(look.gatekeeper);
  }
  {
    // Signed by a pinned key of another team: the signature holds, the team is not ours.
    const auto look = tools.look(makePackage(app, true, "OTHERTEAM1", &other_.privateKey));
    EXPECT_EQ(look.signature.teamID, "OTHERTEAM1");
  }
  {
    // Naming our team with another team's key.
    const auto look =
        tools.look(makePackage(app, true, std::string(kSignedPackageTeam), &other_.privateKey));
    // The key is pinned, but under another name than the one claimed. The whole signature comes
    // back as the default value, so not even the claimed team is reported.
    EXPECT_EQ(look.signature, PackageSignature{});
  }
  {
    const auto package = makePackage(app);
    // Overwrites one byte 700 bytes before the end and keeps the length. The file has to be closed
    // before the look, or the changed byte might still sit in the stream's buffer.
    std::fstream file(package, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(-700, std::ios::end);
    file.put('X');
    file.close();
    EXPECT_EQ(tools.look(package).signature, PackageSignature{});
  }
  // A file that is no package at all gives the default signature and no application, and neither
  // call throws.
  std::ofstream(folder_ / "plain.pkg") << "not a package";
  EXPECT_EQ(tools.look(folder_ / "plain.pkg").signature, PackageSignature{});
  EXPECT_FALSE(tools.app(folder_ / "plain.pkg"));
}

TEST_F(SignedPackageTest, InstallerSwapsTheApplicationWhole) {
  const auto installed = makeApp("installed", "10");
  const auto package = makePackage(makeApp("new", "12"));
  // An empty result means success; otherwise it holds the text of the problem.
  EXPECT_EQ(installPackage(installation(package, installed)), std::nullopt);
  EXPECT_EQ(signedPackageReadText(installed / "Contents/MacOS/Marvane"), "build 12");
  // The link must arrive as a link with its relative target, not as a copy of the program it
  // points to.
  EXPECT_EQ(fs::read_symlink(installed / "Contents/Current"), "MacOS/Marvane");
  EXPECT_EQ(fs::status(installed / "Contents/MacOS/Marvane").permissions() & fs::perms::all,
            fs::perms(0755));
  // Nothing but the application is left beside it.
  std::vector<std::string> beside;
  // Lists the parent folder, where a staging copy or the replaced application would show up if the
  // swap left one behind.
  for (const auto& entry : fs::directory_iterator(installed.parent_path())) {
    beside.push_back(entry.path().filename());
  }
  EXPECT_EQ(beside, std::vector<std::string>{"Marvane.app"});
}

TEST_F(SignedPackageTest, InstallerRefusesAnApplicationWhoseSealDoesNotHold) {
  const auto installed = makeApp("installed", "10");
  const auto app = makeApp("new", "12");
  // Changed after sealing but before packing, so the package's own signature is good and the
  // broken seal is the one reason to refuse.
  std::ofstream(app / "Contents/MacOS/Marvane") << "changed after sealing";
  const auto problem = installPackage(installation(makePackage(app), installed));
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("seal refused: file_modified"), std::string::npos) << *problem;
  // A refusal must come before the swap: the old build is still in place, and the count below
  // shows that nothing was left beside it.
  EXPECT_EQ(signedPackageReadText(installed / "Contents/MacOS/Marvane"), "build 10");
  EXPECT_EQ(std::distance(fs::directory_iterator(installed.parent_path()), {}), 1);
}

TEST_F(SignedPackageTest, InstallerRefusesAPackageOfAnotherTeam) {
  const auto installed = makeApp("installed", "10");
  // Correctly signed and notarized by a team whose key is pinned, so the refusal has to come from
  // comparing the package's team with the one asked for.
  const auto package = makePackage(makeApp("new", "12"), true, "OTHERTEAM1", &other_.privateKey);
  EXPECT_TRUE(installPackage(installation(package, installed)));
  EXPECT_EQ(signedPackageReadText(installed / "Contents/MacOS/Marvane"), "build 10");
}

// A payload archive written entry by entry, for the unpacker's refusals.
struct RawEntry {
  // The defaults let a case name just the leading fields. A hard link has to pass empty data and
  // an empty symbolic link first, since its target is the last argument.
  RawEntry(std::string path, unsigned type = AE_IFREG, unsigned perm = 0644, std::string data = "",
           std::string link = "", std::string hardlink = "")
      : path(std::move(path)),
        type(type),
        perm(perm),
        data(std::move(data)),
        link(std::move(link)),
        hardlink(std::move(hardlink)) {}

  std::string path;
  unsigned type;
  // Holds the set-id and sticky bits as well as the permissions, as in 04755.
  unsigned perm;
  std::string data;
  std::string link;  // symbolic link target
  std::string hardlink;
};

class PayloadUnpacking : public SignedPackageTest {
 protected:
  // Writes the entries to a tar file and returns the unpacker's result: empty on success, the
  // problem's text on refusal. The entries go in unchecked and in the order given, which matters
  // for the link cases.
  std::optional<std::string> unpack(const std::vector<RawEntry>& entries,
                                    UnpackLimits limits = {}) {
    const auto payload = folder_ / "payload.tar";
    {
      // The writer lives in its own block so that the archive is closed, and its last bytes
      // written, before the file size is taken below.
      archive* writer = archive_write_new();
      archive_write_set_format_pax_restricted(writer);
      archive_write_open_filename(writer, payload.c_str());
      for (const auto& raw : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, raw.path.c_str());
        archive_entry_set_filetype(entry, raw.type);
        archive_entry_set_perm(entry, raw.perm);
        if (!raw.link.empty()) archive_entry_set_symlink(entry, raw.link.c_str());
        if (!raw.hardlink.empty()) archive_entry_set_hardlink(entry, raw.hardlink.c_str());
        if (raw.type == AE_IFCHR) archive_entry_set_rdev(entry, makedev(1, 3));
        // A tar header states the length of the data that follows it, so the size must be set
        // before the header is written.
        archive_entry_set_size(entry, static_cast<la_int64_t>(raw.data.size()));
        archive_write_header(writer, entry);
        if (!raw.data.empty()) archive_write_data(writer, raw.data.data(), raw.data.size());
        archive_entry_free(entry);
      }
      archive_write_close(writer);
      archive_write_free(writer);
    }
    // The path is chosen but not created, because the unpacker refuses a folder that already
    // exists.
    bundle_ = folder_ / "staging";
    const PackageHeader header{{}, {}, {}, 0, fs::file_size(payload)};
    return unpackPayload(payload, header, bundle_, limits);
  }

  // The place unpacked into, set anew by each run. The refusal cases check that nothing exists
  // there afterwards.
  fs::path bundle_;
};

TEST_F(PayloadUnpacking, APlainApplicationUnpacks) {
  // The folder packed as 0777 and the program packed as 0775 both come out as 0755, without write
  // permission for group and others. Contents and MacOS have no entries of their own and are
  // created on the way. The link contains a dot-dot but stays inside the application, so it is
  // allowed.
  EXPECT_EQ(unpack({{"Payload/", AE_IFDIR, 0755},
                    {"Payload/Marvane.app/", AE_IFDIR, 0777},
                    {"Payload/Marvane.app/Contents/MacOS/Marvane", AE_IFREG, 0775, "bin"},
                    {"Payload/Marvane.app/Contents/Link", AE_IFLNK, 0777, "", "MacOS/../MacOS"}}),
            std::nullopt);
  EXPECT_EQ(fs::status(bundle_ / "Contents/MacOS/Marvane").permissions() & fs::perms::all,
            fs::perms(0755));
  EXPECT_EQ(fs::status(bundle_).permissions() & fs::perms::all, fs::perms(0755));
  EXPECT_EQ(signedPackageReadText(bundle_ / "Contents/Link/Marvane"), "bin");
}

TEST_F(PayloadUnpacking, RefusesEverythingThatCouldLeaveOrHarm) {
  const std::string app = "Payload/Marvane.app/";
  struct Case {
    const char* what;
    // Among the modes below, 4000 is set-user-id, 2000 set-group-id and 1000 sticky. Set-group-id
    // is refused on a folder and on a file that cannot be executed, though a program may carry it,
    // as ASealedCallerUnpacksInItsGroup shows.
    std::vector<RawEntry> entries;
  };
  // Two link cases cannot be judged by their text. With y pointing to ".", the target "y/.." looks
  // like the application folder, but on disk y is that folder, so dot-dot leads to its parent. In
  // the next case x goes through Contents/y before that link has arrived, so a check made when x
  // is read cannot see the problem.
  const std::vector<Case> cases{
      {"absolute path", {{"/etc/passwd", AE_IFREG, 0644, "x"}}},
      {"dot-dot", {{app + "Contents/../../../x", AE_IFREG, 0644, "x"}}},
      {"outside the application", {{"Payload/Other.app/x", AE_IFREG, 0644, "x"}}},
      {"absolute link", {{app + "l", AE_IFLNK, 0777, "", "/etc"}}},
      {"link leaving", {{app + "Contents/l", AE_IFLNK, 0777, "", "../../x"}}},
      {"link through a link",
       {{app + "y", AE_IFLNK, 0777, "", "."}, {app + "x", AE_IFLNK, 0777, "", "y/.."}}},
      {"link through a later link",
       {{app + "x", AE_IFLNK, 0777, "", "Contents/y/../.."},
        {app + "Contents/y", AE_IFLNK, 0777, "", "."}}},
      {"through a link",
       {{app + "l", AE_IFLNK, 0777, "", "Contents"}, {app + "l/x", AE_IFREG, 0644, "x"}}},
      {"device", {{app + "dev", AE_IFCHR, 0644}}},
      {"pipe", {{app + "fifo", AE_IFIFO, 0644}}},
      {"set-user-id", {{app + "x", AE_IFREG, 04755, "x"}}},
      {"set-group-id folder", {{app + "d", AE_IFDIR, 02755}}},
      {"set-group-id data", {{app + "x", AE_IFREG, 02644, "x"}}},
      {"set-user-id and set-group-id", {{app + "x", AE_IFREG, 06755, "x"}}},
      {"sticky program", {{app + "x", AE_IFREG, 01755, "x"}}},
      {"hard link",
       {{app + "a", AE_IFREG, 0644, "x"}, {app + "b", AE_IFREG, 0644, "", "", app + "a"}}},
      {"duplicate", {{app + "a", AE_IFREG, 0644, "x"}, {app + "a", AE_IFREG, 0644, "y"}}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(unpack(c.entries)) << c.what;
    // Entries accepted before the bad one must be gone as well: in the duplicate case the first
    // file is fine by itself.
    EXPECT_FALSE(fs::exists(bundle_)) << c.what;
  }
  EXPECT_FALSE(fs::exists("/x"));
  // 600 bytes exceed the total of 500, and two entries exceed the limit of one. Both archives are
  // otherwise ordinary, so the limits alone cause the refusal.
  EXPECT_TRUE(unpack({{app + "a", AE_IFREG, 0644, std::string(600, 'x')}}, {.maxTotalBytes = 500}));
  EXPECT_TRUE(unpack({{app + "a", AE_IFREG, 0644, "x"}, {app + "b", AE_IFREG, 0644, "x"}},
                     {.maxEntries = 1}));
}

// A program packed set-group-id is a sealed caller: installed in the sealed programs' group
// with its bit, as the services ask of their callers.
// The payload written from an installed application keeps the mark.
TEST_F(PayloadUnpacking, ASealedCallerUnpacksInItsGroup) {
  const gid_t group = platform::codesign::testing::sealedGroupForTests();
  const auto app = folder_ / "Marvane.app";
  fs::create_directories(app / "Contents/MacOS");
  // Two programs side by side, one to be marked as a sealed caller and one left plain, so the test
  // can show that the mark stays with the one that had it.
  std::ofstream(app / "Contents/MacOS/marvane-agent") << "agent";
  std::ofstream(app / "Contents/MacOS/marvane-nmh") << "host";
  ::chmod((app / "Contents/MacOS/marvane-nmh").c_str(), 0755);
  // Marked after its content is written, since Linux clears set-id bits when an unprivileged
  // process writes to a file.
  platform::codesign::testing::makeSealedCaller(app / "Contents/MacOS/marvane-agent");
  const auto payload = folder_ / "payload.tar";
  {
    const int fd = ::open(payload.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // Writes through the descriptor opened here, which the test then closes itself before it takes
    // the file's size.
    writePayload(app, fd);
    ::close(fd);
  }
  bundle_ = folder_ / "staging";
  const PackageHeader header{{}, {}, {}, 0, fs::file_size(payload)};
  ASSERT_EQ(unpackPayload(payload, header, bundle_, {}), std::nullopt);
  struct stat status {};
  ASSERT_EQ(::stat((bundle_ / "Contents/MacOS/marvane-agent").c_str(), &status), 0);
  // 02755 is the set-group-id bit on top of the usual 0755. The bit is of use only together with
  // the right group, so the group is checked too.
  EXPECT_EQ(status.st_mode & 07777, 02755u);
  // An unprivileged process cannot create files owned by root, so this expectation holds only when
  // the test runs as root.
  EXPECT_EQ(status.st_uid, 0u);
  EXPECT_EQ(status.st_gid, group);
  ASSERT_EQ(::stat((bundle_ / "Contents/MacOS/marvane-nmh").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0755u) << "a program of no group stays one";
}

TEST_F(PayloadUnpacking, NeverIntoAFolderThatExists) {
  // The same path that unpack() chooses. The folder is empty, and its mere existence is enough for
  // a refusal.
  fs::create_directories(folder_ / "staging");
  EXPECT_TRUE(unpack({{"Payload/Marvane.app/a", AE_IFREG, 0644, "x"}}));
  // Cleaning up after a refusal must not remove a folder that the unpacker did not create.
  EXPECT_TRUE(fs::exists(folder_ / "staging"));
}

}  // namespace
}  // namespace MacUpdate
