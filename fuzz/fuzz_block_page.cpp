// Feeds arbitrary bytes to the block page as a request head from a local client: its parsing
// and what it means. Neither may crash; a head that parses has a target beginning with "/" and
// header names in lower case; every answer is a whole HTTP/1.1 head; the action runs at most
// once, only for a 303 answer, and the page and the fonts are looked up only for a head that
// names the server as its Host.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "agent/services/blockpage/block_page_request.hpp"
#include "agent/services/blockpage/block_page_server.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

constexpr std::uint16_t kFuzzedPagePort = 47077;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace MarvaneBlockPage;
  const std::string_view head(reinterpret_cast<const char*>(data), size);
  const auto request = BlockPageRequest::parse(head);
  if (request) {
    require(request->target.starts_with('/'));
    for (const auto& [name, value] : request->headers) {
      for (const char letter : name) require(!std::isupper(static_cast<unsigned char>(letter)));
    }
  }
  int actions = 0;
  int lookups = 0;
  const BlockPageServer::HandleInputs inputs{
      .head = head,
      .port = kFuzzedPagePort,
      .token = "token",
      .page =
          [&](const std::string& token) {
            ++lookups;
            return "<html>" + token + "</html>";
          },
      .fontData = [&](std::string_view name) -> std::optional<platform::Bytes> {
        ++lookups;
        if (name != "Nunito.ttf") return std::nullopt;
        return platform::Bytes{0, 1, 0, 0};
      },
      .onAction = [&](BlockPageServer::Action) { ++actions; },
  };
  const std::string answer = BlockPageServer::handle(inputs);
  require(answer.starts_with("HTTP/1.1 ") && answer.find("\r\n\r\n") != std::string::npos);
  require(actions <= 1);
  require(actions == 0 || answer.starts_with("HTTP/1.1 303"));
  const bool named =
      request && BlockPageServer::hostAllowed(request->headers.contains("host")
                                                  ? std::optional(request->headers.at("host"))
                                                  : std::nullopt,
                                              kFuzzedPagePort);
  require(lookups == 0 || named);
  return 0;
}
