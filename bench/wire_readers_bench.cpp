// The wire readers run on every DNS query and every new flow. Measured per message: reading a
// typical browser ClientHello, a browser's HTTP request head and a DNS query and its answer,
// and what the DNS proxy does to an answer (removing encrypted client-hello keys, writing it).
#include <benchmark/benchmark.h>

#include <string_view>

#include "netext/wire/client_hello.hpp"
#include "netext/wire/connection_start.hpp"
#include "netext/wire/dns_message.hpp"
#include "netext/wire/http_head.hpp"
#include "netext/wire/quic_initial.hpp"

namespace {

using namespace netext;

platform::Bytes fromHex(std::string_view hex) {
  platform::Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// Captured from curl against a local listener: a 517-byte TLS 1.3 hello for www.example.test
// with ALPN h2 and http/1.1 and the usual extensions and padding.
const platform::Bytes& clientHello() {
  static const platform::Bytes bytes = fromHex(
      "1603010200010001fc03039f830157bd3b14dd3c0a49edc62fa66c33295f07e652943c9c9d56a85affdfc420"
      "8958df80faede64285ece0b8c5cf86389ecfcae29d1dd3353b6ced1185ea285a003e130213031301c02cc030"
      "009fcca9cca8ccaac02bc02f009ec024c028006bc023c0270067c00ac0140039c009c0130033009d009c003d"
      "003c0035002f00ff010001750000001500130000107777772e6578616d706c652e74657374000b0004030001"
      "02000a00160014001d0017001e00190018010001010102010301040010000e000c02683208687474702f312e"
      "31001600000017000000310000000d002a0028040305030603080708080809080a080b080408050806040105"
      "010601030303010302040205020602002b0009080304030303020301002d00020101003300260024001d0020"
      "98a0c46955683817389087c8bdb621396941861fa5784cc1b80442e36235d270001500ad0000000000000000"
      "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000000000000000000000000000000000000000");
  return bytes;
}

// A browser's request head: Host among a dozen header lines.
constexpr std::string_view kHead =
    "GET /search?q=weather&source=hp HTTP/1.1\r\n"
    "Connection: keep-alive\r\n"
    "Upgrade-Insecure-Requests: 1\r\n"
    "User-Agent: Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, "
    "like Gecko) Chrome/126.0.0.0 Safari/537.36\r\n"
    "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,image/avif,image/webp,*/*;"
    "q=0.8\r\n"
    "Referer: http://www.example.com/\r\n"
    "Host: www.example.com\r\n"
    "Accept-Encoding: gzip, deflate\r\n"
    "Accept-Language: en-GB,en;q=0.9\r\n"
    "Cookie: session=0123456789abcdef0123456789abcdef; theme=dark\r\n"
    "\r\n";

// Captured from dig and dnsmasq: an A query for alias.example.test with EDNS, and its answer
// (a CNAME whose target and the A record's owner are compressed).
const platform::Bytes& dnsQuery() {
  static const platform::Bytes bytes = fromHex(
      "f3180120000100000000000105616c696173076578616d706c650474657374000001000100002904d00000000000"
      "0c000a00089e8e157e9cc2bfaf");
  return bytes;
}
const platform::Bytes& dnsAnswer() {
  static const platform::Bytes bytes = fromHex(
      "f3188580000100020000000105616c696173076578616d706c6504746573740000010001c00c000500010000"
      "0000001203777777076578616d706c65047465737400c03000010001000000000004c000020a00002904d000"
      "0000000000");
  return bytes;
}
// An HTTPS answer whose record carries alpn, ipv4hint and ech.
const platform::Bytes& httpsAnswer() {
  static const platform::Bytes bytes = fromHex(
      "20ea8580000100010000000103737663076578616d706c6504746573740000410001c00c0041000100000000"
      "001b00010000010003026832000400047f00000100050005010203040500002904d0000000000000");
  return bytes;
}

void ClientHelloParse(benchmark::State& state) {
  const platform::ByteView bytes = clientHello();
  for (auto _ : state) benchmark::DoNotOptimize(wire::ClientHello::parse(bytes));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ClientHelloParse);

void ConnectionStartTLS(benchmark::State& state) {
  const platform::ByteView bytes = clientHello();
  for (auto _ : state) benchmark::DoNotOptimize(wire::ConnectionStart::read(bytes, 443));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ConnectionStartTLS);

void HTTPHeadParse(benchmark::State& state) {
  const platform::ByteView bytes(reinterpret_cast<const std::uint8_t*>(kHead.data()), kHead.size());
  for (auto _ : state) benchmark::DoNotOptimize(wire::HTTPRequestHost::parse(bytes));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HTTPHeadParse);

void DNSQueryParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(wire::DNSMessage::parse(dnsQuery()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DNSQueryParse);

void DNSAnswerParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(wire::DNSMessage::parse(dnsAnswer()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DNSAnswerParse);

void DNSAnswerEncode(benchmark::State& state) {
  const wire::DNSMessage answer = *wire::DNSMessage::parse(dnsAnswer());
  for (auto _ : state) benchmark::DoNotOptimize(answer.encoded());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DNSAnswerEncode);

void DNSAnswerWithoutECH(benchmark::State& state) {
  const wire::DNSMessage answer = *wire::DNSMessage::parse(httpsAnswer());
  for (auto _ : state) benchmark::DoNotOptimize(answer.withoutECH());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DNSAnswerWithoutECH);

void DNSQueryNXDOMAIN(benchmark::State& state) {
  const wire::DNSMessage query = *wire::DNSMessage::parse(dnsQuery());
  for (auto _ : state) benchmark::DoNotOptimize(query.nxdomain().encoded());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DNSQueryNXDOMAIN);

void QUICInitialMatches(benchmark::State& state) {
  platform::Bytes datagram(1252, 0x5A);
  datagram[0] = 0xC3;
  datagram[4] = 1;
  for (auto _ : state) benchmark::DoNotOptimize(wire::QUICInitial::matches(datagram));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(QUICInitialMatches);

}  // namespace
