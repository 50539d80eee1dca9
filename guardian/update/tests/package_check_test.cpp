/*
 * Feeds made-up tool output and property lists to the package parsers, then checks the verdict
 * drawn from the parsed facts. pkgutil() and infoPlist() build good input whose parts can be
 * swapped through their arguments, so a test spoils one thing and leaves the rest intact. The
 * PackageJudgement fixture starts from facts that pass and breaks them case by case, which also
 * pins the order in which refusals win. The remaining tests cover when a second look is worthwhile
 * and the words that stand for the refusals.
 */
#include "guardian/update/package_check.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace MacUpdate {
namespace {

namespace fs = std::filesystem;
// Must stay equal to the team in the parentheses of pkgutil()'s default leaf, because the tests
// compare the parsed team with it.
constexpr std::string_view kPackageCheckTeam = "R5KX8WQ3TE";

// The package tool's report of a good package, with the chain's lines numbered as given.
std::string pkgutil(const std::string& leaf = "Developer ID Installer: Corvella Labs (R5KX8WQ3TE)",
                    const std::string& numbers = "123", bool notarized = true,
                    const std::string& root = "Apple Root CA") {
  // One name per position from leaf to root, so numbers may hold at most three characters. A
  // shorter string cuts the chain at the root end: "12" prints the leaf and the certification
  // authority and no root.
  const std::string entries[] = {leaf, "Developer ID Certification Authority", root};
  std::string out =
      "Package \"Marvane-12.pkg\":\n"
      "   Status: signed by a developer certificate issued by Apple for distribution\n";
  // This line ends in a carriage return and a newline while the others end in a newline, so a good
  // report also proves that the parser copes with the stray carriage return.
  if (notarized) out += "   Notarization: trusted by the Apple notary service\r\n";
  out +=
      "   Signed with a trusted timestamp on: 2025-06-01 09:30:00 +0000\n"
      "   Certificate Chain:\n";
  // The characters are printed as labels and do not select entries. "134" still prints the three
  // names in order, but under 1., 3. and 4.
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    out += "    " + std::string(1, numbers[i]) + ". " + entries[i] + "\n";
    out += "       Expires: 2030-01-01 00:00:00 +0000\n";
  }
  return out;
}

TEST(PackageSignatureParse, AGoodPackage) {
  EXPECT_EQ(PackageSignature::parse(pkgutil()),
            (PackageSignature{.signedForDistribution = true,
                              .notarized = true,
                              .developerIDInstaller = true,
                              .teamID = std::string(kPackageCheckTeam),
                              .appleChain = true}));
  // An empty report gives the default value instead of an error.
  // ToolsThatCouldNotStartMeanUnsigned depends on that.
  EXPECT_EQ(PackageSignature::parse(""), PackageSignature{});
}

TEST(PackageSignatureParse, ChainNumbering) {
  EXPECT_TRUE(PackageSignature::parse(pkgutil()).appleChain);
  // The three certificates are present and in order here, and just their labels skip from 1 to 3.
  // The chain fails for that, while the leaf is still recognised, so the two facts are judged
  // apart.
  const auto skipped =
      PackageSignature::parse(pkgutil("Developer ID Installer: Corvella Labs (R5KX8WQ3TE)", "134"));
  EXPECT_FALSE(skipped.appleChain);
  EXPECT_TRUE(skipped.developerIDInstaller);
  EXPECT_FALSE(
      PackageSignature::parse(pkgutil("Developer ID Installer: Corvella Labs (R5KX8WQ3TE)", "12"))
          .appleChain);
  // The root's name has to match whole. "Apple Root CA - G3" begins with the right words and still
  // does not count.
  EXPECT_FALSE(PackageSignature::parse(pkgutil("Developer ID Installer: Corvella Labs (R5KX8WQ3TE)",
                                               "123", true, "Apple Root CA - G3"))
                   .appleChain);
}

TEST(PackageSignatureParse, TeamInTheLastParentheses) {
  struct Case {
    const char* leaf;
    std::optional<std::string> team;
  };
  // The first leaf has parentheses inside the company name, and the last pair wins. The others
  // hold nine characters, eleven characters, a lower-case letter, and text after the closing
  // parenthesis; none of these yields a team, not even a shortened one.
  const Case cases[] = {
      {"Developer ID Installer: Corvella (Labs) Ltd (R5KX8WQ3TE)", "R5KX8WQ3TE"},
      {"Developer ID Installer: Corvella Labs (R5KX8WQ3T)", std::nullopt},
      {"Developer ID Installer: Corvella Labs (R5KX8WQ3TEX)", std::nullopt},
      {"Developer ID Installer: Corvella Labs (r5KX8WQ3TE)", std::nullopt},
      {"Developer ID Installer: Corvella Labs (R5KX8WQ3TE) extra", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto signature = PackageSignature::parse(pkgutil(c.leaf));
    EXPECT_EQ(signature.teamID, c.team) << c.leaf;
    // The installer flag does not depend on a readable team. A package with the flag but no team
    // is refused later as otherTeam.
    EXPECT_TRUE(signature.developerIDInstaller) << c.leaf;
  }
  EXPECT_FALSE(PackageSignature::parse(pkgutil("Developer ID Application: X (R5KX8WQ3TE)"))
                   .developerIDInstaller);
}

TEST(PackageSignatureParse, StatusLinesMustBeExact) {
  auto text = pkgutil();
  // "for distribution" is 16 characters long, so the replacement just adds " only" to the status
  // line. A match on the beginning of the line would still accept it.
  text.replace(text.find("for distribution"), 16, "for distribution only");
  EXPECT_FALSE(PackageSignature::parse(text).signedForDistribution);
  EXPECT_FALSE(PackageSignature::parse(
                   pkgutil("Developer ID Installer: Corvella Labs (R5KX8WQ3TE)", "123", false))
                   .notarized);
}

TEST(GatekeeperAnswerRead, NotarizedDeveloperIDWithStatusZero) {
  // Acceptance needs both the notarized source line and exit status 0. The same text with status 3
  // is refused, and so is a plain Developer ID source with status 0.
  const std::string good = "/x/Marvane-12.pkg: accepted\nsource=Notarized Developer ID\n";
  EXPECT_TRUE(GatekeeperAnswer::accepted(good, 0));
  EXPECT_FALSE(GatekeeperAnswer::accepted(good, 3));
  EXPECT_FALSE(GatekeeperAnswer::accepted("/x.pkg: accepted\nsource=Developer ID\n", 0));
  EXPECT_FALSE(GatekeeperAnswer::accepted("/x.pkg: accepted\nsource=Mac App Store\n", 0));
  EXPECT_FALSE(GatekeeperAnswer::accepted("", -1));
}

// The build is inserted as raw XML, element tags included, so a caller can vary the element's type
// as well as its text.
std::string infoPlist(const std::string& build) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
         R"(<key>CFBundleIdentifier</key><string>in.corvella.marvane.mac</string>)"
         R"(<key>CFBundleShortVersionString</key><string>1.5</string>)"
         R"(<key>CFBundleVersion</key>)" +
         build + "</dict></plist>";
}

platform::Bytes packageBytes(const std::string& text) {
  return platform::Bytes(text.begin(), text.end());
}

TEST(PackagedAppRead, BuildMustBeAnIntegerText) {
  EXPECT_EQ(PackagedApp::read(packageBytes(infoPlist("<string>12</string>"))),
            (PackagedApp{"in.corvella.marvane.mac", "1.5", 12}));
  // The number 12 is refused when it comes as an integer element, and "12a" is refused instead of
  // being read as 12.
  EXPECT_FALSE(PackagedApp::read(packageBytes(infoPlist("<integer>12</integer>"))));
  EXPECT_FALSE(PackagedApp::read(packageBytes(infoPlist("<string>12a</string>"))));
}

TEST(PackagedAppRead, ExactlyOneApplicationInTheExpansion) {
  // The process id keeps test processes running at the same time apart, and the removal clears
  // what an earlier run with the same id may have left.
  const auto folder =
      fs::temp_directory_path() / ("marvane-expanded-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const auto place = [&](const std::string& component) {
    const auto contents = folder / component / "Payload/Marvane.app/Contents";
    fs::create_directories(contents);
    std::ofstream(contents / "Info.plist") << infoPlist("<string>12</string>");
  };
  // The folder does not exist yet at this point, and the answer is still a plain no. One component
  // with an application is then found, and a second one makes the answer empty again although both
  // property lists are identical.
  EXPECT_FALSE(PackagedApp::inExpandedProduct(folder));
  place("app.pkg");
  EXPECT_TRUE(PackagedApp::inExpandedProduct(folder));
  place("other.pkg");
  EXPECT_FALSE(PackagedApp::inExpandedProduct(folder));
  fs::remove_all(folder);
}

class PackageJudgement : public ::testing::Test {
 protected:
  PackageJudgement() {
    manifest_.version = "1.5";
    manifest_.build = 12;
    manifest_.size = 1000;
    manifest_.sha256 = std::string(64, 'a');
  }

  // Facts that pass every check. They agree with the manifest set up in the constructor, and the
  // installed build 11 is one below the offered 12, so changing a single field is enough to cause
  // a refusal.
  PackageCheck::Facts good() const {
    return {.manifest = manifest_,
            .size = 1000,
            .sha256 = std::string(64, 'a'),
            .signature = PackageSignature::parse(pkgutil()),
            .gatekeeper = true,
            .app = PackagedApp{"in.corvella.marvane.mac", "1.5", 12},
            .teamID = std::string(kPackageCheckTeam),
            .installedBuild = 11};
  }

  ReleaseManifest manifest_;
};

TEST_F(PackageJudgement, EachTestInItsOrder) {
  using R = PackageRefusal;
  EXPECT_EQ(PackageCheck::refusal(good()), std::nullopt);
  struct Case {
    const char* what;
    std::function<void(PackageCheck::Facts&)> change;
    std::optional<R> refusal;
  };
  // The cases follow the order of the checks, and when several things are wrong the earliest
  // refusal is the one reported. An unsigned package naming a foreign team is therefore notSigned
  // and not otherTeam. The digest is compared without regard to letter case. With nothing
  // installed the answer is notNewer, so this path does not serve a first installation.
  const Case cases[] = {
      {"size", [](auto& f) { f.size = 999; }, R::notWhatWasListed},
      {"digest, all else wrong too",
       [](auto& f) {
         // The signature and the application are spoiled as well, so notWhatWasListed shows that
         // the digest is judged before either of them.
         f.sha256 = std::string(64, 'b');
         f.signature = {};
         f.app.reset();
       },
       R::notWhatWasListed},
      {"upper-case digest", [](auto& f) { f.sha256 = std::string(64, 'A'); }, std::nullopt},
      {"unsigned, foreign team", [](auto& f) { f.signature = {.teamID = "OTHERTEAM1"}; },
       R::notSigned},
      {"other team", [](auto& f) { f.teamID = "OTHERTEAM1"; }, R::otherTeam},
      {"no team", [](auto& f) { f.signature.teamID.reset(); }, R::otherTeam},
      {"not notarized", [](auto& f) { f.signature.notarized = false; }, R::notNotarized},
      {"gatekeeper", [](auto& f) { f.gatekeeper = false; }, R::gatekeeper},
      {"no app", [](auto& f) { f.app.reset(); }, R::notMarvane},
      {"other app", [](auto& f) { f.app->bundleID = "in.corvella.other"; }, R::notMarvane},
      {"other build", [](auto& f) { f.app->build = 13; }, R::notTheRelease},
      {"other version", [](auto& f) { f.app->version = "1.5.0"; }, R::notTheRelease},
      {"same build installed", [](auto& f) { f.installedBuild = 12; }, R::notNewer},
      {"nothing installed", [](auto& f) { f.installedBuild.reset(); }, R::notNewer},
  };
  for (const auto& c : cases) {
    // Built anew for each case, so that one case's change does not leak into the next.
    auto facts = good();
    c.change(facts);
    EXPECT_EQ(PackageCheck::refusal(facts), c.refusal) << c.what;
  }
}

TEST_F(PackageJudgement, ToolsThatCouldNotStartMeanUnsigned) {
  auto facts = good();
  // Empty text and status -1 stand for a tool that gave no answer. Both the signature and the
  // Gatekeeper fact are bad then, and the signature decides the refusal.
  facts.signature = PackageSignature::parse("");
  facts.gatekeeper = GatekeeperAnswer::accepted("", -1);
  EXPECT_EQ(PackageCheck::refusal(facts), PackageRefusal::notSigned);
}

TEST(PackageCheckLookAgain, OnlyOurOwnSignedPackageWaitingForNotarization) {
  const auto signature = PackageSignature::parse(pkgutil());
  // A package with both notarization and Gatekeeper's approval has nothing left to wait for. If
  // either is lacking, another look is worthwhile, provided that the package is signed by the
  // expected team.
  EXPECT_FALSE(PackageCheck::worthAnotherLook(signature, true, kPackageCheckTeam));
  EXPECT_TRUE(PackageCheck::worthAnotherLook(signature, false, kPackageCheckTeam));
  auto pending = signature;
  pending.notarized = false;
  EXPECT_TRUE(PackageCheck::worthAnotherLook(pending, true, kPackageCheckTeam));
  EXPECT_FALSE(PackageCheck::worthAnotherLook(pending, false, "OTHERTEAM1"));
  EXPECT_FALSE(PackageCheck::worthAnotherLook(PackageSignature{}, false, kPackageCheckTeam));
}

TEST(PackageRefusalWords, InOrder) {
  std::string words;
  for (const auto refusal : platform::allCases<PackageRefusal>()) {
    words += std::string(platform::rawValue(refusal)) + " ";
  }
  // Pins both the spelling and the order of the cases, which is the order the refusals are judged
  // in above. The loop adds a space after each word, hence the one at the end.
  EXPECT_EQ(words,
            "not_what_was_listed not_signed other_team not_notarized gatekeeper not_marvane "
            "not_the_release not_newer ");
}

}  // namespace
}  // namespace MacUpdate
