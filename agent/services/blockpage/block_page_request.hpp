#pragma once

// The block page's request heads and answers: a head parsed into its method, target and
// headers, and the answers written with the header lines every answer carries. What a head
// means is BlockPageServer::handle (block_page_server.hpp).
//
//   auto request = BlockPageRequest::parse("GET /blocked HTTP/1.1\r\nHost: 127.0.0.1:47077");
//   std::string answer = BlockPageResponse::status(404, "Not Found");

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace MarvaneBlockPage {

// A parsed request head.
struct BlockPageRequest {
  std::string method;  // exactly as sent; compared case-sensitively
  std::string target;  // always begins with "/"
  // By lower-case name; a later line of the same name replaces an earlier one, but for Host:
  // a head with two Host lines does not parse.
  std::map<std::string, std::string, std::less<>> headers;

  // The head without the blank line that ended it; nothing when it does not parse.
  static std::optional<BlockPageRequest> parse(std::string_view head);
};

namespace BlockPageResponse {

// The header lines every answer carries, in order, each ended by CR LF.
extern const std::string_view securityHeaders;

// A 200 answer with the body; with `headOnly` the body is left off, its length still given.
std::string ok(std::string_view body, std::string_view contentType, bool headOnly);
// An answer without body; `extraHeaders` are complete lines, each ended by CR LF.
std::string status(int code, std::string_view reason, std::string_view extraHeaders = {});

}  // namespace BlockPageResponse

}  // namespace MarvaneBlockPage
