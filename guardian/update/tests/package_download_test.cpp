/*
 * Runs the package download and the release feed fetch against a local TLS server that picks its
 * reply by the request path. The fixture redirects port 443 of the media host to that server,
 * trusts its certificate authority, and gives each test an empty folder and a clock that stands
 * still. fetch() asks for the same size and digest whatever the path, so the path alone decides
 * what goes wrong. Tests then compare the outcome and look at what is left in the folder.
 */
#include "guardian/update/package_download.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "guardian/update/release_feed.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/http/testing/tls_test_server.hpp"

namespace MacUpdate {
namespace {

namespace fs = std::filesystem;
using platform::http::testing::TlsTestServer;
using Kind = PackageDownload::Failure::Kind;

// The feed in route() states the size as a literal 1000, so a change of this length has to be made
// there too.
const std::string kPackage(1000, 'p');

// Takes the second word of the request line: for "GET /mac/x.pkg HTTP/1.1" the path starts at
// index 4 and ends before the next space.
std::string pathOf(const std::string& head) {
  const auto start = head.find(' ') + 1;
  return head.substr(start, head.find(' ', start) - start);
}

std::string digest(std::string_view text) {
  return platform::crypto::toHex(platform::crypto::sha256(
      platform::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
}

// The media host is "localhost" here, reached on 443 through connect-to, so package addresses
// carry no port, as the package URL rule wants.
TlsTestServer::Reply route(const std::string& head) {
  const auto path = pathOf(head);
  if (path == "/mac/stable.json") {
    return TlsTestServer::reply(
        200, {},
        R"({"schema":1,"version":"1.5","build":12,"url":"https://localhost/mac/Marvane-12.pkg",)"
        R"("size":1000,"sha256":")" +
            digest(kPackage) + R"("})");
  }
  if (path == "/mac/moved.json") return TlsTestServer::reply(304, {}, "");
  if (path == "/mac/Marvane-12.pkg") return TlsTestServer::reply(200, {}, kPackage);
  if (path == "/mac/hop.pkg") {
    return TlsTestServer::reply(302, {"Location: https://localhost/mac/Marvane-12.pkg"}, "");
  }
  if (path == "/mac/elsewhere.pkg") {
    return TlsTestServer::reply(302, {"Location: https://127.0.0.1/mac/Marvane-12.pkg"}, "");
  }
  if (path == "/mac/plain.pkg") {
    return TlsTestServer::reply(302, {"Location: http://localhost/mac/Marvane-12.pkg"}, "");
  }
  // 443 is the default port for https, so this names the same place as the hop above. It is still
  // refused, because the address spells the port out.
  if (path == "/mac/port.pkg") {
    return TlsTestServer::reply(302, {"Location: https://localhost:443/mac/Marvane-12.pkg"}, "");
  }
  if (path == "/mac/partial.pkg") return TlsTestServer::reply(206, {}, "pp");
  if (path == "/mac/big.pkg") return TlsTestServer::reply(200, {}, kPackage + "p");
  // Without a Content-Length the excess shows only as the bytes arrive: the 1001st byte goes past
  // the listed 1000.
  if (path == "/mac/big-unannounced.pkg") {
    return TlsTestServer::Reply{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kPackage + "p"};
  }
  if (path == "/mac/unannounced.pkg") {
    return TlsTestServer::Reply{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kPackage};
  }
  if (path == "/mac/silent.pkg") return TlsTestServer::Reply{"", true};
  return TlsTestServer::reply(404, {}, "");
}

class PackageDownloadTest : public ::testing::Test {
 protected:
  PackageDownloadTest()
      : server_([](const std::string& head, const std::string&) { return route(head); }) {
    settings_.mediaHost = "localhost";
    settings_.caFile = server_.caFile();
    settings_.connectTo = {"localhost:443:127.0.0.1:" + std::to_string(server_.port()),
                           "127.0.0.1:443:127.0.0.1:" + std::to_string(server_.port())};
    // Kept short so that a server that sends nothing, as for /mac/silent.pkg, does not hold up the
    // tests.
    settings_.packageIdleSeconds = 1;
    folder_ = fs::temp_directory_path() / ("marvane-download-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~PackageDownloadTest() override { fs::remove_all(folder_); }

  // Size and digest describe kPackage whatever the path, so a route that serves other bytes
  // contradicts its manifest.
  ReleaseManifest manifest(const std::string& path) const {
    ReleaseManifest out;
    out.version = "1.5";
    out.build = 12;
    out.url = "https://localhost" + path;
    out.size = static_cast<std::int64_t>(kPackage.size());
    out.sha256 = digest(kPackage);
    return out;
  }

  // The progress callback drops its values when no vector is given. A vector that is given must
  // outlive the call.
  PackageDownload::Outcome fetch(const std::string& path, std::vector<double>* reports = nullptr) {
    return PackageDownload::fetch(manifest(path), destination(),
                                  {.settings = settings_, .clock = clock_},
                                  [reports](double fraction) {
                                    if (reports) reports->push_back(fraction);
                                  });
  }

  fs::path destination() const { return folder_ / "Marvane-12.pkg"; }

  // Nothing but the destination may ever be left in the folder.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename());
    return names;
  }

  TlsTestServer server_;
  UpdateSettings settings_;
  platform::ManualClock clock_;
  fs::path folder_;
};

TEST_F(PackageDownloadTest, KeepsTheFileRootOnlyAndHashesIt) {
  // The older file must be replaced and not appended to, or the size and digest below would not
  // match.
  std::ofstream(destination()) << "an older package";
  std::vector<double> reports;
  const auto outcome = fetch("/mac/Marvane-12.pkg", &reports);
  ASSERT_TRUE(std::holds_alternative<PackageDownload::Fetched>(outcome));
  EXPECT_EQ(std::get<PackageDownload::Fetched>(outcome),
            (PackageDownload::Fetched{1000, digest(kPackage)}));
  struct stat status {};
  ASSERT_EQ(::stat(destination().c_str(), &status), 0);
  // The mask keeps the permission bits together with the set-id and sticky bits, so none of those
  // may be set either.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  EXPECT_EQ(leftovers(), std::vector<std::string>{"Marvane-12.pkg"});
  // The clock stood still, so only the first report went out.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_GT(reports.front(), 0);
  EXPECT_LE(reports.front(), 1);
}

TEST_F(PackageDownloadTest, FollowsHopsOnTheMediaHostOnly) {
  EXPECT_TRUE(std::holds_alternative<PackageDownload::Fetched>(fetch("/mac/hop.pkg")));
  // The three redirects name another host, plain http, and an explicit port. They share one
  // outcome, offHost, and leave no partial file.
  for (const char* path : {"/mac/elsewhere.pkg", "/mac/plain.pkg", "/mac/port.pkg"}) {
    EXPECT_EQ(fetch(path), PackageDownload::Outcome(PackageDownload::Failure{Kind::offHost}))
        << path;
    EXPECT_TRUE(leftovers().empty()) << path;
  }
}

TEST_F(PackageDownloadTest, RefusesWhatIsNotTheListedPackage) {
  struct Case {
    const char* path;
    PackageDownload::Failure failure;
  };
  // /mac/gone.pkg has no route and gets the 404 from the end of route(). For status failures the
  // code is part of the outcome, so 206 is refused as itself and not taken for a success.
  const Case cases[] = {
      {"/mac/partial.pkg", {Kind::status, 206}}, {"/mac/gone.pkg", {Kind::status, 404}},
      {"/mac/big.pkg", {Kind::tooBig}},          {"/mac/big-unannounced.pkg", {Kind::tooBig}},
      {"/mac/silent.pkg", {Kind::transport}},
  };
  for (const auto& c : cases) {
    // Written again for each case, because a failed fetch is expected to remove the older package
    // too. Otherwise a stale file could be mistaken for the one just asked for.
    std::ofstream(destination()) << "an older package";
    EXPECT_EQ(fetch(c.path), PackageDownload::Outcome(c.failure)) << c.path;
    EXPECT_TRUE(leftovers().empty()) << c.path;
  }
  // A missing length is no fault in itself: exactly 1000 bytes with the right digest are accepted.
  EXPECT_TRUE(std::holds_alternative<PackageDownload::Fetched>(fetch("/mac/unannounced.pkg")));
}

TEST_F(PackageDownloadTest, RefusesAServerItCannotVerify) {
  settings_.caFile = std::nullopt;  // the system's store does not know the test authority
  EXPECT_EQ(fetch("/mac/Marvane-12.pkg"),
            PackageDownload::Outcome(PackageDownload::Failure{Kind::transport}));
}

TEST(PackageDownloadText, FailureWords) {
  // The number appears for status failures, where it carries the HTTP code. The other kinds are
  // described by their word alone.
  EXPECT_EQ(PackageDownload::describe({Kind::status, 404}), "status(404)");
  EXPECT_EQ(PackageDownload::describe({Kind::offHost}), "offHost");
  EXPECT_EQ(PackageDownload::describe({Kind::tooBig}), "tooBig");
}

TEST(PackageDownloadProgress, AtMostOneReportEveryHalfSecond) {
  PackageDownload::ProgressThrottle throttle;
  std::vector<bool> due;
  // The first call is due at once. 10.5 is exactly half a second after 10.0 and counts as due; the
  // wait then restarts from there, so 10.6 is too early and 11.2 is due.
  for (double at : {10.0, 10.1, 10.49, 10.5, 10.6, 11.2}) due.push_back(throttle.due(at));
  EXPECT_EQ(due, (std::vector<bool>{true, false, false, true, false, true}));
}

TEST(PackageDownloadHash, MissingFileGivesNothing) {
  // A file that cannot be opened gives an empty result and not the digest of no bytes.
  EXPECT_FALSE(PackageDownload::hash("/nonexistent/marvane.pkg"));
}

TEST_F(PackageDownloadTest, FeedIsFetchedAnewAndOnlyFrom200) {
  const auto first = fetchRelease(settings_);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->build, 12);
  EXPECT_TRUE(fetchRelease(settings_));
  const auto heads = server_.heads();
  // Two calls must show up as two requests on the server, which proves that the second answer did
  // not come from a stored copy.
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_NE(heads[0].find("Cache-Control: no-cache"), std::string::npos);
  settings_.mediaHost = "127.0.0.1";  // the server has no feed for this name's path rule
  EXPECT_FALSE(fetchRelease(settings_));
}

}  // namespace
}  // namespace MacUpdate
