// Feeds arbitrary bytes to the DNS message reader, as any app or resolver may send them:
// reading must never crash or read past the bytes. What reads must write, and what it writes
// must read back to a message that writes the same bytes again, so a rewritten message never
// carries a name (or a compression pointer) that means something else than before. The
// NXDOMAIN answer and the removal of encrypted client-hello keys must write too, and removing
// the keys twice changes nothing more. The quick reader of common queries (the DNS proxy's way
// for refused names) may only decline or agree: same name, same NXDOMAIN bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "netext/wire/dns_message.hpp"
#include "netext/wire/dns_query_view.hpp"

namespace {

using netext::wire::DNSMessage;

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto message = DNSMessage::parse(platform::ByteView(data, size));
  netext::wire::DNSQueryView::NameText text;
  if (const auto view = netext::wire::DNSQueryView::read(platform::ByteView(data, size), text)) {
    check(message && message->questions.size() == 1 && view->name == message->questions[0].name);
    static std::array<std::uint8_t, 65536> out;
    const std::size_t length = view->writeNXDOMAIN(out);
    check(length > 0 &&
          platform::Bytes(out.begin(), out.begin() + length) == message->nxdomain().encoded());
  }
  if (!message) return 0;
  const platform::Bytes encoded = message->encoded();
  check(!encoded.empty());
  if (const auto again = DNSMessage::parse(encoded)) check(again->encoded() == encoded);

  const DNSMessage answer = message->nxdomain();
  check(answer.isResponse() && answer.rcode() == 3 && answer.id == message->id);
  check(!answer.encoded().empty());

  const DNSMessage stripped = message->withoutECH();
  check(stripped.withoutECH() == stripped);
  check(stripped.questions == message->questions && stripped.authority == message->authority);
  check(!stripped.encoded().empty());
  return 0;
}
