/*
 * Binds one netfilter queue over a netlink socket, turns the kernel's messages into Packet values
 * and sends verdicts back by packet id. The constructor must open and bind the socket, then the
 * queue, before it sets the queue's parameters. After that drain reads through the one receive
 * buffer, which is why it belongs to a single thread, while verdicts build their messages in
 * buffers of their own and share only the send lock.
 */
#include "netext/filter/kernel_queue.hpp"

#include <arpa/inet.h>
#include <libmnl/libmnl.h>
#include <libnetfilter_queue/libnetfilter_queue.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nfnetlink.h>
#include <linux/netfilter/nfnetlink_queue.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace netext::filter {
namespace {

// Packets are copied whole; GSO packets come unsegmented, which is fewer packets to judge.
constexpr std::uint32_t kCopyBytes = 0xFFFF;
// A payload of up to 65535 bytes, plus 4096 for the netlink headers and the attributes around it.
constexpr std::size_t kBufferBytes = 0xFFFF + 4096;
// Room for one configuration or verdict message.
constexpr std::size_t kMessageBytes = 8192;
constexpr int kQueueBufferBytes = 8 * 1024 * 1024;

// Reads errno, so it must be called before anything else can overwrite it.
[[noreturn]] void fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

struct Collected {
  std::vector<KernelQueue::Packet>* packets;
};

// libmnl calls this once for each message in a buffer. A message that does not parse or has no
// packet header gives no id to answer, so it is skipped, and MNL_CB_OK lets the run go on to the
// next one.
int onPacket(const nlmsghdr* header, void* data) {
  nlattr* attributes[NFQA_MAX + 1] = {};
  if (nfq_nlmsg_parse(header, attributes) < 0 || attributes[NFQA_PACKET_HDR] == nullptr) {
    return MNL_CB_OK;
  }
  const auto* packetHeader =
      static_cast<const nfqnl_msg_packet_hdr*>(mnl_attr_get_payload(attributes[NFQA_PACKET_HDR]));
  KernelQueue::Packet packet;
  packet.id = ntohl(packetHeader->packet_id);
  if (attributes[NFQA_MARK] != nullptr)
    packet.mark = ntohl(mnl_attr_get_u32(attributes[NFQA_MARK]));
  if (attributes[NFQA_PAYLOAD] != nullptr) {
    const auto* bytes =
        static_cast<const std::uint8_t*>(mnl_attr_get_payload(attributes[NFQA_PAYLOAD]));
    // The bytes are copied because the next read in drain overwrites the buffer they point into.
    packet.bytes.assign(bytes, bytes + mnl_attr_get_payload_len(attributes[NFQA_PAYLOAD]));
  }
  static_cast<Collected*>(data)->packets->push_back(std::move(packet));
  return MNL_CB_OK;
}

}  // namespace

void KernelQueue::SocketClose::operator()(mnl_socket* socket) const noexcept {
  mnl_socket_close(socket);
}

KernelQueue::KernelQueue(std::uint16_t queue, std::uint32_t maxLength)
    : queue_(queue), receiveBuffer_(kBufferBytes) {
  socket_.reset(mnl_socket_open(NETLINK_NETFILTER));
  if (socket_ == nullptr) fail("netfilter netlink socket");
  if (mnl_socket_bind(socket_.get(), 0, MNL_SOCKET_AUTOPID) < 0) fail("netfilter netlink bind");
  portId_ = mnl_socket_get_portid(socket_.get());
  const int fd = mnl_socket_get_fd(socket_.get());
  int size = kQueueBufferBytes;
  ::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size);
  // A full receive buffer loses packets to the overflow rule, not the socket to an error.
  int on = 1;
  ::setsockopt(fd, SOL_NETLINK, NETLINK_NO_ENOBUFS, &on, sizeof on);
  // The parameters below apply to a queue that exists, so the bind has to go first.
  configure(NFQNL_CFG_CMD_BIND);
  std::vector<char> buffer(kMessageBytes);
  nlmsghdr* header = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_CONFIG, queue_);
  nfq_nlmsg_cfg_put_params(header, NFQNL_COPY_PACKET, kCopyBytes);
  // The mask names the flags this message changes and the flags give their new values; with the
  // same bits in both, both options are turned on. Netfilter attributes are big-endian, hence
  // htonl.
  mnl_attr_put_u32(header, NFQA_CFG_FLAGS, htonl(NFQA_CFG_F_GSO | NFQA_CFG_F_FAIL_OPEN));
  mnl_attr_put_u32(header, NFQA_CFG_MASK, htonl(NFQA_CFG_F_GSO | NFQA_CFG_F_FAIL_OPEN));
  mnl_attr_put_u32(header, NFQA_CFG_QUEUE_MAXLEN, htonl(maxLength));
  send(header, header->nlmsg_len);
}

KernelQueue::~KernelQueue() {
  try {
    configure(NFQNL_CFG_CMD_UNBIND);
  } catch (const std::exception&) {
    // Closing the socket (as the member goes) unbinds the queue as well.
  }
}

void KernelQueue::configure(std::uint8_t command) {
  std::vector<char> buffer(kMessageBytes);
  nlmsghdr* header = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_CONFIG, queue_);
  nfq_nlmsg_cfg_put_cmd(header, AF_INET, command);
  send(header, header->nlmsg_len);
}

void KernelQueue::send(const void* message, std::size_t length) {
  const std::lock_guard guard(sendMutex_);
  if (mnl_socket_sendto(socket_.get(), message, length) < 0) fail("netfilter queue send");
}

int KernelQueue::fd() const { return mnl_socket_get_fd(socket_.get()); }

std::vector<KernelQueue::Packet> KernelQueue::drain() {
  std::vector<Packet> packets;
  Collected collected{&packets};
  // Whatever is there now, a bounded number of reads at a time.
  for (int round = 0; round < 64; ++round) {
    // Never blocks: an empty socket gives -1 and ends the loop. What 64 reads leave behind keeps
    // the socket readable, so the next poll returns for it.
    const ssize_t got = ::recv(fd(), receiveBuffer_.data(), receiveBuffer_.size(), MSG_DONTWAIT);
    if (got <= 0) break;
    // Sequence 0 turns off libmnl's sequence check, since queued packets are not answers to a
    // request.
    mnl_cb_run(receiveBuffer_.data(), static_cast<std::size_t>(got), 0, portId_, onPacket,
               &collected);
  }
  return packets;
}

// Without a mark the packet keeps the one it has. Any verdict other than drop and accept becomes
// NF_REPEAT, which sends the packet through the hook again.
void KernelQueue::verdict(std::uint32_t id, Verdict verdict, std::optional<std::uint32_t> mark) {
  char buffer[kMessageBytes];
  nlmsghdr* header = nfq_nlmsg_put(buffer, NFQNL_MSG_VERDICT, queue_);
  const int code = verdict == Verdict::drop     ? NF_DROP
                   : verdict == Verdict::accept ? NF_ACCEPT
                                                : NF_REPEAT;
  nfq_nlmsg_verdict_put(header, static_cast<int>(id), code);
  if (mark) nfq_nlmsg_verdict_put_mark(header, *mark);
  try {
    send(header, header->nlmsg_len);
  } catch (const std::system_error&) {
    // The packet is gone already (its queue entry timed out or the flow ended).
  }
}

}  // namespace netext::filter
