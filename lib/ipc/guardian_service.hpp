#pragma once

// The guardian's administrator-key service, declared once for both ends.
// Each method takes one byte string, the request's JSON, and replies one
// byte string, the reply's JSON (GuardianKey's records); nothing else
// travels. On a service connection a method travels under its selector name
// ("makeKey:reply:") and each byte string as Base64 text. The main
// application is the only client; the guardian admits no other peer, and
// the application only with no code but its own and the system's running in
// it, run by root or by a person with a session on this machine
// (guardian/key/key_service.hpp).

#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"
#include "platform/xpc/connection.hpp"

namespace MacIPC {

using KeyReply = std::function<void(platform::Bytes reply)>;

class MarvaneGuardianService {
 public:
  virtual ~MarvaneGuardianService() = default;

  // The request holds the account's password: it arrives as a secret, which
  // the service wipes once it has used it.
  virtual void makeKey(platform::crypto::SecretBytes request, KeyReply reply) = 0;
  virtual void confirmKey(platform::Bytes request, KeyReply reply) = 0;
  virtual void abandonKey(platform::Bytes request, KeyReply reply) = 0;
  // The request's bytes are not read.
  virtual void leave(platform::Bytes request, KeyReply reply) = 0;
  virtual void plantedAccess(platform::Bytes request, KeyReply reply) = 0;
};

// The selector names, the method names on the wire, in the protocol's order.
namespace GuardianServiceMethod {
inline constexpr std::string_view makeKey = "makeKey:reply:";
inline constexpr std::string_view confirmKey = "confirmKey:reply:";
inline constexpr std::string_view abandonKey = "abandonKey:reply:";
inline constexpr std::string_view leave = "leave:reply:";
inline constexpr std::string_view plantedAccess = "plantedAccess:reply:";
}  // namespace GuardianServiceMethod

// The service's methods for a connection's exported interface. An argument
// that is not Base64 text reaches the service as empty bytes, which no
// request decodes from, so the service answers as for any undecodable
// request.
platform::xpc::Interface exportedInterface(std::shared_ptr<MarvaneGuardianService> service);

// The service as the main application sees it: each method sends one call on
// the connection. When the call fails (refused, interrupted, no reply, a
// reply that is not Base64 text) `onError` runs instead of the reply, once.
class GuardianServiceProxy final : public MarvaneGuardianService {
 public:
  GuardianServiceProxy(std::shared_ptr<platform::xpc::Connection> connection,
                       platform::xpc::ErrorHandler onError);

  void makeKey(platform::crypto::SecretBytes request, KeyReply reply) override;
  void confirmKey(platform::Bytes request, KeyReply reply) override;
  void abandonKey(platform::Bytes request, KeyReply reply) override;
  void leave(platform::Bytes request, KeyReply reply) override;
  void plantedAccess(platform::Bytes request, KeyReply reply) override;

 private:
  void call(std::string_view method, platform::ByteView request, KeyReply reply);

  std::shared_ptr<platform::xpc::Connection> connection_;
  platform::xpc::ErrorHandler onError_;
};

}  // namespace MacIPC
