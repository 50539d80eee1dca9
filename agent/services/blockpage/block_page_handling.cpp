// What one request head means: checks in a fixed order, each ending in one answer.

#include <string>

#include "agent/services/blockpage/block_page_request.hpp"
#include "agent/services/blockpage/block_page_server.hpp"
#include "agent/services/blockpage/internal/ascii.hpp"

namespace MarvaneBlockPage {

namespace {

std::optional<std::string> header(const BlockPageRequest& request, std::string_view name) {
  const auto found = request.headers.find(name);
  if (found == request.headers.end()) return std::nullopt;
  return found->second;
}

// Pieces of `text` between separators, empty ones dropped; at most `limit` splits.
std::vector<std::string_view> pieces(std::string_view text, char separator,
                                     std::size_t limit = std::string_view::npos) {
  std::vector<std::string_view> out;
  std::size_t splits = 0;
  while (true) {
    // Once `limit` splits are made the rest stays whole, separators included: "t=a=b" split at '='
    // with limit 1 gives "t" and "a=b". A dropped empty piece still uses up a split.
    const auto at = splits < limit ? text.find(separator) : std::string_view::npos;
    const auto piece = text.substr(0, at);
    if (!piece.empty()) out.push_back(piece);
    if (at == std::string_view::npos) return out;
    ++splits;
    text.remove_prefix(at + 1);
  }
}

constexpr std::string_view kPageType = "text/html; charset=utf-8";
constexpr std::string_view kFontType = "font/ttf";
constexpr std::string_view kFontsPrefix = "/fonts/";

std::string pageAnswer(const BlockPageServer::HandleInputs& in, bool headOnly) {
  return BlockPageResponse::ok(in.page(std::string(in.token)), kPageType, headOnly);
}

// Both checks must pass before the action runs: the Origin must be this server's own address with
// its port, and the token in the query must equal this run's. A request without an Origin header
// is refused like one with a foreign origin.
std::string actionAnswer(const BlockPageServer::HandleInputs& in, const BlockPageRequest& request,
                         BlockPageServer::Action action, std::uint16_t port) {
  const std::string portText = std::to_string(port);
  const auto origin = header(request, "origin");
  const bool ownOrigin = origin && (*origin == "http://127.0.0.1:" + portText ||
                                    *origin == "http://localhost:" + portText);
  if (!ownOrigin) return BlockPageResponse::status(403, "Forbidden");
  const auto token = BlockPageServer::queryValue(request.target, "t");
  if (!token || *token != in.token) return BlockPageResponse::status(403, "Forbidden");
  if (in.onAction) in.onAction(action);
  // A 303 makes the browser fetch /blocked with GET, so reloading the page afterwards does not
  // post the action a second time.
  return BlockPageResponse::status(303, "See Other", "Location: /blocked\r\n");
}

}  // namespace

std::string_view BlockPageServer::word(Action action) {
  return action == Action::open ? "open" : "help";
}

// The inverse of word(). The match is exact, so "Open" or an empty word gives nothing.
std::optional<BlockPageServer::Action> BlockPageServer::action(std::string_view word) {
  if (word == "open") return Action::open;
  if (word == "help") return Action::help;
  return std::nullopt;
}

bool BlockPageServer::hostAllowed(const std::optional<std::string>& host, std::uint16_t port) {
  if (!host) return false;
  const std::string value = internal::asciiLowered(*host);
  const std::string portText = std::to_string(port);
  // The port is part of the comparison: with port 8080, "LOCALHOST:8080" passes, while "localhost"
  // alone or another port does not. A foreign name that resolves to this machine fails too, since
  // the browser sends that name as the host.
  return value == "127.0.0.1:" + portText || value == "localhost:" + portText;
}

std::optional<std::string> BlockPageServer::queryValue(std::string_view target,
                                                       std::string_view key) {
  const auto parts = pieces(target, '?', 1);
  if (parts.size() < 2) return std::nullopt;
  for (const auto pair : pieces(parts[1], '&')) {
    const auto sides = pieces(pair, '=', 1);
    // A key without a value, as in "t=", leaves one piece and is passed over. The first matching
    // pair wins, and its value is returned as it was sent, without percent-decoding.
    if (sides.size() == 2 && sides[0] == key) return std::string(sides[1]);
  }
  return std::nullopt;
}

// The order matters: the head must parse, then the port must be known and the host match, before
// any path is looked at. So neither the page with its token nor an action is reachable under
// another host name.
std::string BlockPageServer::handle(const HandleInputs& in) {
  const auto request = BlockPageRequest::parse(in.head);
  if (!request) return BlockPageResponse::status(400, "Bad Request");
  if (!in.port) return BlockPageResponse::status(421, "Misdirected Request");
  if (!hostAllowed(header(*request, "host"), *in.port)) {
    return BlockPageResponse::status(421, "Misdirected Request");
  }
  const std::string_view target = request->target;
  // Without a '?' the search gives npos and the path is the whole target.
  const std::string_view path = target.substr(0, target.find('?'));
  std::optional<Action> named;
  if (path == "/open") named = Action::open;
  if (path == "/help") named = Action::help;
  const std::string& method = request->method;
  const bool isPage = path == "/" || path == "/blocked";

  if (isPage && method == "GET") return pageAnswer(in, false);
  if (isPage && method == "HEAD") return pageAnswer(in, true);
  if (named && method == "POST") return actionAnswer(in, *request, *named, *in.port);
  if ((method == "GET" || method == "HEAD") && path.starts_with(kFontsPrefix)) {
    // The callback gets only what follows the prefix, "nunito_700.ttf" for
    // "/fonts/nunito_700.ttf". A missing callback and an unknown name both end in 404.
    const auto bytes = in.fontData ? in.fontData(path.substr(kFontsPrefix.size())) : std::nullopt;
    if (!bytes) return BlockPageResponse::status(404, "Not Found");
    const std::string_view body(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return BlockPageResponse::ok(body, kFontType, method == "HEAD");
  }
  // GET and HEAD for the page were answered above, so only other methods arrive here.
  if (isPage) return BlockPageResponse::status(405, "Method Not Allowed", "Allow: GET, HEAD\r\n");
  if (!named) {
    if (method == "GET" && path == "/favicon.ico")
      return BlockPageResponse::status(204, "No Content");
    return BlockPageResponse::status(404, "Not Found");
  }
  // What is left is /open or /help with a method other than POST. Refusing GET keeps a plain link
  // or a prefetch from setting off an action.
  return BlockPageResponse::status(405, "Method Not Allowed", "Allow: POST\r\n");
}

}  // namespace MarvaneBlockPage
