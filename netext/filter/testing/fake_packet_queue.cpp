#include "netext/filter/testing/fake_packet_queue.hpp"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace netext::filter::testing {

// The source's side: it forwards to the queue the test holds.
class FakePacketQueue::End final : public PacketQueue {
 public:
  explicit End(FakePacketQueue& queue) : queue_(queue) {}

  int fd() const override { return queue_.ready_.get(); }

  std::vector<Packet> drain() override {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto ignored = ::read(queue_.ready_.get(), &count, sizeof count);
    const std::lock_guard guard(queue_.mutex_);
    std::vector<Packet> packets(std::make_move_iterator(queue_.waiting_.begin()),
                                std::make_move_iterator(queue_.waiting_.end()));
    queue_.waiting_.clear();
    return packets;
  }

  void verdict(std::uint32_t id, Verdict verdict, std::optional<std::uint32_t> mark) override {
    {
      const std::lock_guard guard(queue_.mutex_);
      queue_.verdicts_.insert_or_assign(id, Sent{.verdict = verdict, .mark = mark});
    }
    queue_.sent_.notify_all();
  }

 private:
  FakePacketQueue& queue_;
};

FakePacketQueue::FakePacketQueue() : ready_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (!ready_.valid()) throw std::system_error(errno, std::generic_category(), "eventfd");
}

NfqueueFlowSource::QueueOpener FakePacketQueue::opener() {
  return [this](std::uint16_t, std::uint32_t) -> std::unique_ptr<PacketQueue> {
    return std::make_unique<End>(*this);
  };
}

void FakePacketQueue::push(PacketQueue::Packet packet) {
  {
    const std::lock_guard guard(mutex_);
    waiting_.push_back(std::move(packet));
  }
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto ignored = ::write(ready_.get(), &one, sizeof one);
}

std::optional<FakePacketQueue::Sent> FakePacketQueue::verdictFor(std::uint32_t id,
                                                                 std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  if (!sent_.wait_for(lock, wait, [&] { return verdicts_.contains(id); })) return std::nullopt;
  return verdicts_.at(id);
}

std::map<std::uint32_t, FakePacketQueue::Sent> FakePacketQueue::verdicts() const {
  const std::lock_guard guard(mutex_);
  return verdicts_;
}

}  // namespace netext::filter::testing
