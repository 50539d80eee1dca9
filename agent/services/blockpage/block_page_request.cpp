#include "agent/services/blockpage/block_page_request.hpp"

#include <string>
#include <vector>

#include "agent/services/blockpage/internal/ascii.hpp"

namespace MarvaneBlockPage {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (true) {
    const auto end = text.find(kLineEnd);
    if (end == std::string_view::npos) {
      lines.push_back(text);
      return lines;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + kLineEnd.size());
  }
}

std::vector<std::string_view> spaceSeparated(std::string_view line) {
  std::vector<std::string_view> pieces;
  std::size_t at = 0;
  while (at < line.size()) {
    const auto end = line.find(' ', at);
    const auto piece = line.substr(at, end == std::string_view::npos ? line.npos : end - at);
    if (!piece.empty()) pieces.push_back(piece);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return pieces;
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<BlockPageRequest> BlockPageRequest::parse(std::string_view head) {
  const auto lines = splitLines(head);
  const auto parts = spaceSeparated(lines.front());
  if (parts.size() != 3) return std::nullopt;
  if (!parts[2].starts_with("HTTP/1.") || !parts[1].starts_with("/")) return std::nullopt;
  BlockPageRequest request{
      .method = std::string(parts[0]), .target = std::string(parts[1]), .headers = {}};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto colon = lines[i].find(':');
    if (colon == std::string_view::npos) continue;
    std::string name(trimmed(internal::asciiLowered(lines[i].substr(0, colon))));
    // Two Host lines leave the server to guess which one the client meant; HTTP/1.1 answers
    // 400 rather than guess, so a client cannot pair a foreign host with ours.
    if (name == "host" && request.headers.contains(name)) return std::nullopt;
    request.headers[std::move(name)] = std::string(trimmed(lines[i].substr(colon + 1)));
  }
  return request;
}

namespace BlockPageResponse {

// The referrer policy is same-origin rather than no-referrer: without a referrer Chromium posts
// the page's own forms with "Origin: null", which the origin check must refuse, so the buttons
// would never work. Both lines have the same length.
const std::string_view securityHeaders =
    "Cache-Control: no-store\r\n"
    "X-Content-Type-Options: nosniff\r\n"
    "Referrer-Policy: same-origin\r\n"
    "X-Frame-Options: DENY\r\n"
    "Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'; img-src data:; "
    "font-src 'self'; form-action 'self'; base-uri 'none'; frame-ancestors 'none'\r\n";

std::string ok(std::string_view body, std::string_view contentType, bool headOnly) {
  std::string out = "HTTP/1.1 200 OK\r\nContent-Type: ";
  out += contentType;
  out += "\r\nContent-Length: ";
  out += std::to_string(body.size());
  out += kLineEnd;
  out += securityHeaders;
  out += "Connection: close\r\n\r\n";
  if (!headOnly) out += body;
  return out;
}

std::string status(int code, std::string_view reason, std::string_view extraHeaders) {
  std::string out = "HTTP/1.1 " + std::to_string(code) + " ";
  out += reason;
  out += "\r\nContent-Length: 0\r\n";
  out += extraHeaders;
  out += securityHeaders;
  out += "Connection: close\r\n\r\n";
  return out;
}

}  // namespace BlockPageResponse

}  // namespace MarvaneBlockPage
