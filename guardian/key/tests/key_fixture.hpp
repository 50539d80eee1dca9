#pragma once

// A key maker over accounts in memory, a hand-driven clock and queue, a log
// that tests can read, and a sealing key pair of the test's own.

#include <memory>
#include <string>
#include <vector>

#include "guardian/key/key_envelope.hpp"
#include "guardian/key/key_maker.hpp"
#include "guardian/key/testing/fake_directory.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/crypto/x25519.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MacKey {

inline constexpr const char* kAlicePassword = "correct horse battery";

struct KeyFixture {
  FakeDirectory directory;
  platform::ManualClock clock;
  platform::ManualExecutor queue{clock};
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  platform::crypto::x25519::KeyPair backend = platform::crypto::x25519::generateKeyPair();
  std::vector<double> waits;
  std::unique_ptr<KeyMaker> maker;

  explicit KeyFixture(bool withSealingKey = true) {
    directory.add("alice", {.fullName = "Alice Smith",
                            .password = kAlicePassword,
                            .uid = 1000,
                            .admin = true,
                            .switchedOff = false,
                            .secureToken = true});
    std::vector<KeySealKeys::Key> keys;
    if (withSealingKey) {
      platform::Bytes raw(backend.publicKey.begin(), backend.publicKey.end());
      keys.push_back({KeySealKeys::keyID(raw), raw});
    }
    KeyMakerOptions options;
    options.sleep = [this](double seconds) {
      waits.push_back(seconds);
      clock.advance(seconds);
    };
    maker = std::make_unique<KeyMaker>(
        directory, queue, clock, platform::Logger(sink, "in.corvella.marvane.guardian", "key"),
        KeySealKeys(std::move(keys)), std::move(options));
  }

  static MacIPC::GuardianKey::MakeRequest request(const char* password = kAlicePassword,
                                                  std::string me = "alice") {
    return {std::move(me), platform::crypto::SecretBytes::fromText(password), "device-1",
            "Alice@Example.com"};
  }

  MacIPC::GuardianKey::MakeReply make(const char* password = kAlicePassword) {
    return maker->makeKeyAccount(Caller{1000}, request(password));
  }

  KeyEnvelope envelopeOf(const MacIPC::GuardianKey::MakeReply& reply) {
    return MacIPC::IPCMessage::decode<KeyEnvelope>(reply.envelope.value()).value();
  }

  std::string logText() const {
    std::string all;
    for (const auto& line : sink->texts()) all += line + "\n";
    return all;
  }
};

}  // namespace MacKey
