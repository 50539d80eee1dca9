// Feeds arbitrary datagrams to the QUIC Initial test: it must never crash or read past the
// datagram, and it answers from the first five bytes and the length alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "netext/wire/quic_initial.hpp"

namespace {

using netext::wire::QUICInitial;

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::ByteView datagram(data, size);
  const bool matches = QUICInitial::matches(datagram);
  if (size < QUICInitial::minimumDatagram) {
    check(!matches);
    // Padded to the minimum, the same header decides alone.
    platform::Bytes padded(data, data + size);
    padded.resize(QUICInitial::minimumDatagram, 0);
    const bool paddedMatches = QUICInitial::matches(padded);
    padded.assign(padded.size(), 0xFF);
    std::copy(data, data + std::min<std::size_t>(size, 5), padded.begin());
    if (size >= 5) check(QUICInitial::matches(padded) == paddedMatches);
  } else {
    platform::Bytes other(size, 0xA5);
    std::copy(data, data + 5, other.begin());
    check(QUICInitial::matches(other) == matches);
  }
  return 0;
}
