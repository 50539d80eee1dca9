/*
 * Translates between the service's byte strings and the JSON values a connection carries, at both
 * ends of the call. On the serving end, handlers decode the argument, call the
 * MarvaneGuardianService and encode its answer; on the calling end, GuardianServiceProxy encodes
 * the request, sends it and decodes what comes back. The records inside the bytes are not parsed
 * here, so an undecodable request is the service's to answer.
 */
#include "lib/ipc/guardian_service.hpp"

#include <optional>
#include <string>
#include <utility>

#include "platform/xpc/data.hpp"

namespace MacIPC {
namespace {

using platform::Bytes;
using platform::xpc::CallContext;
using platform::xpc::ConnectionError;
using platform::xpc::dataFrom;
using platform::xpc::dataValue;
using platform::xpc::Json;
using platform::xpc::Reply;

KeyReply replyWith(Reply reply) {
  return [reply = std::move(reply)](Bytes bytes) { reply(dataValue(bytes)); };
}

using ByteMethod = void (MarvaneGuardianService::*)(Bytes, KeyReply);

// The handler shares ownership of the service, so the service lives at least as long as any copy
// of the handler. Calling through the member pointer still dispatches virtually and reaches the
// override.
platform::xpc::Method withBytes(const std::shared_ptr<MarvaneGuardianService>& service,
                                ByteMethod method) {
  return [service, method](const CallContext&, const Json& argument, Reply reply) {
    ((*service).*method)(dataFrom(argument).value_or(Bytes{}), replyWith(std::move(reply)));
  };
}

}  // namespace

platform::xpc::Interface exportedInterface(std::shared_ptr<MarvaneGuardianService> service) {
  namespace M = GuardianServiceMethod;
  platform::xpc::Interface methods;
  // Registered by hand because ByteMethod takes plain Bytes, while makeKey takes its request as
  // SecretBytes.
  methods.emplace(M::makeKey, [service](const CallContext&, const Json& argument, Reply reply) {
    // Handed over without a copy: the secret takes the decoded buffer itself.
    platform::crypto::SecretBytes request(dataFrom(argument).value_or(Bytes{}));
    service->makeKey(std::move(request), replyWith(std::move(reply)));
  });
  methods.emplace(M::confirmKey, withBytes(service, &MarvaneGuardianService::confirmKey));
  methods.emplace(M::abandonKey, withBytes(service, &MarvaneGuardianService::abandonKey));
  methods.emplace(M::leave, withBytes(service, &MarvaneGuardianService::leave));
  methods.emplace(M::plantedAccess, withBytes(service, &MarvaneGuardianService::plantedAccess));
  return methods;
}

GuardianServiceProxy::GuardianServiceProxy(std::shared_ptr<platform::xpc::Connection> connection,
                                           platform::xpc::ErrorHandler onError)
    : connection_(std::move(connection)), onError_(std::move(onError)) {}

void GuardianServiceProxy::call(std::string_view method, platform::ByteView request,
                                KeyReply reply) {
  // The reply handler captures a copy of the error handler and not the proxy itself, so an answer
  // may arrive after the proxy is gone.
  auto onError = onError_;
  connection_->call(
      std::string(method), dataValue(request),
      [reply = std::move(reply), onError](std::optional<Json> value) {
        // No value and a value that does not decode both end as malformedReply, and the reply is
        // then not run.
        auto bytes = value ? dataFrom(*value) : std::nullopt;
        if (!bytes) {
          if (onError) onError(ConnectionError::malformedReply);
          return;
        }
        reply(std::move(*bytes));
      },
      onError);
}

void GuardianServiceProxy::makeKey(platform::crypto::SecretBytes request, KeyReply reply) {
  call(GuardianServiceMethod::makeKey, request.view(), std::move(reply));
  // The wipe has to follow the call, which reads the request through a view; by then dataValue has
  // built the text to send.
  request.wipe();
}
void GuardianServiceProxy::confirmKey(Bytes request, KeyReply reply) {
  call(GuardianServiceMethod::confirmKey, request, std::move(reply));
}
void GuardianServiceProxy::abandonKey(Bytes request, KeyReply reply) {
  call(GuardianServiceMethod::abandonKey, request, std::move(reply));
}
void GuardianServiceProxy::leave(Bytes request, KeyReply reply) {
  call(GuardianServiceMethod::leave, request, std::move(reply));
}
void GuardianServiceProxy::plantedAccess(Bytes request, KeyReply reply) {
  call(GuardianServiceMethod::plantedAccess, request, std::move(reply));
}

}  // namespace MacIPC
