#pragma once

// The agent's own small web server for the block page, on 127.0.0.1 only: port 47077 when it is
// free, else one the system picks. One request per connection, then the connection is closed.
// It serves "/blocked" (also "/"), the page's four font files under "/fonts/", and the two
// actions the page's buttons post back with the run's token.
//
//   BlockPageServer server({.token = BlockPageServer::makeToken(), .page = pageProvider,
//                           .fonts = BlockPageServer::fontFiles(kit), .onAction = perform,
//                           .log = log});
//   server.start();                 // any thread; harmless while it listens
//   server.pageURL();               // "http://127.0.0.1:47077/blocked" once it listens
//
// Everything the server does runs on its own serial loop ("in.corvella.marvane.blockpage"): the
// listener, the connections, their deadlines, the restarts and the request handling. A listener
// that cannot bind or fails later is replaced after 1, 2, 4 … 60 seconds, on any free port. The
// socket takes SO_REUSEADDR only: with SO_REUSEPORT another program of the user could bind the
// same port and take the page's connections.
//
// Only the agent's user is served: as a connection is taken, the owner of its client socket is
// looked up, and another account's connection is closed before a byte is read or written (the
// page carries the run's token, which performs both actions). Such connections never hold one
// of the user's kMostOpen slots, so another account's connect loop cannot crowd the user out.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "agent/kit/design/tokens/kit_bundle.hpp"
#include "platform/core/bytes.hpp"
#include "platform/log/logger.hpp"
#include "platform/net/connection_owners.hpp"

namespace MarvaneBlockPage {

class BlockPageServer {
 public:
  // What the page's buttons ask for, by their words.
  enum class Action { open, help };
  static std::string_view word(Action action);
  static std::optional<Action> action(std::string_view word);

  static constexpr std::uint16_t kPreferredPort = 47077;
  // Connections of the agent's user open at once.
  static constexpr int kMostOpen = 8;
  static constexpr double kDeadlineSeconds = 5;
  static constexpr std::size_t kReadSize = 8192;
  // More bytes than this without the end of the head are answered 431.
  static constexpr std::size_t kHeadLimit = 8191;
  static constexpr std::uintmax_t kLargestFont = 2 * 1024 * 1024;
  static constexpr double kFirstRestartDelay = 1;
  static constexpr double kLongestRestartDelay = 60;

  struct Options {
    // The run's action token (makeToken()).
    std::string token;
    // The whole document for one page request, given the token.
    std::function<std::string(const std::string& token)> page;
    // The font files that may be served, by file name (fontFiles()).
    std::map<std::string, std::filesystem::path, std::less<>> fonts;
    // Performs an accepted action, on the server's loop; must return quickly.
    std::function<void(Action)> onAction;
    platform::Logger log;
    // Who opened each connection, and the one user whose connections are served (the agent's).
    // Without owners no connection is served.
    std::shared_ptr<platform::net::ConnectionOwners> owners;
    uid_t user = 0;
    // The port asked for first; tests pass their own.
    std::uint16_t preferredPort = kPreferredPort;
  };

  explicit BlockPageServer(Options options);
  // Closes the listener and every connection and joins the loop.
  ~BlockPageServer();
  BlockPageServer(const BlockPageServer&) = delete;
  BlockPageServer& operator=(const BlockPageServer&) = delete;

  // Starts listening unless a listener exists: on the preferred port while the last listener
  // asked for it, else on any port. Cheap; any thread.
  void start();
  // "http://127.0.0.1:<port>/blocked" while listening; any thread.
  std::optional<std::string> pageURL() const;
  std::optional<std::uint16_t> port() const;
  const std::string& token() const { return options_.token; }

  // The bytes of a served font file, read once and kept; nothing for a name outside the fixed
  // map, a file that cannot be read or one over kLargestFont. The name is only ever a key of
  // the map: no path is made from it.
  std::optional<platform::Bytes> fontData(std::string_view name);

  // 16 random bytes from the system's secure source, as 32 lower-case hex digits.
  static std::string makeToken();
  // The four font files the page uses, those the kit's bundle has, under their file names
  // ("fredoka_600.ttf", "nunito_700.ttf", "nunito_800.ttf", "nunito_900.ttf").
  static std::map<std::string, std::filesystem::path, std::less<>> fontFiles(
      const MarvaneDesign::KitBundle& bundle);
  // The wait after `wait`: twice as long, at most kLongestRestartDelay.
  static double nextRestartDelay(double wait);

  // The request handling, a pure function of its inputs apart from the three functions.
  struct HandleInputs {
    std::string_view head;
    // The port the server listens on; nothing while it has none.
    std::optional<std::uint16_t> port;
    std::string_view token;
    std::function<std::string(const std::string& token)> page;
    std::function<std::optional<platform::Bytes>(std::string_view name)> fontData;
    std::function<void(Action)> onAction;
  };
  // The bytes of the answer to one head. Calls onAction at most once, only for a 303 answer;
  // the page and the font lookup only once the Host was accepted.
  static std::string handle(const HandleInputs& inputs);
  // Whether a Host value names the server: "127.0.0.1:" or "localhost:" and the port, in any
  // letter case.
  static bool hostAllowed(const std::optional<std::string>& host, std::uint16_t port);
  // The first value of `key` in the target's query, as written (no decoding).
  static std::optional<std::string> queryValue(std::string_view target, std::string_view key);

  struct Loop;

 private:
  std::string handleOnLoop(const std::string& head);

  Options options_;
  mutable std::mutex lock_;
  std::map<std::string, platform::Bytes, std::less<>> fontData_;
  std::unique_ptr<Loop> loop_;
};

}  // namespace MarvaneBlockPage
