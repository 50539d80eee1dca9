/*
 * Translates between typed service calls and messages on a service connection, in both directions.
 * The exportedInterface() tables take an incoming message by its selector name, decode its
 * argument, call the implementation and encode whatever it passes to its reply. The two proxies do
 * the reverse: they encode the arguments, send the message under the same selector name and, where
 * there is an answer, decode it or run the error handler. Both directions share the names in
 * NetServiceMethod, so a method added to one side must be added to the other under the same
 * constant.
 */
#include "lib/ipc/net_service.hpp"

#include <string>
#include <utility>

#include "platform/json/json.hpp"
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

// A data argument as bytes; empty for anything that is not Base64 text.
Bytes dataArgument(const Json& argument) { return dataFrom(argument).value_or(Bytes{}); }

// Keeps two answers apart: present bytes, even zero of them, go out as a data value, while no data
// goes out as an absent value. NetServiceProxy::callData turns them back into the same two cases.
DataReply dataReply(Reply reply) {
  return [reply = std::move(reply)](std::optional<Bytes> data) {
    if (data) {
      reply(dataValue(*data));
    } else {
      reply(std::nullopt);
    }
  };
}

using DataMethod = void (MarvaneNetService::*)(Bytes, DataReply);
using NoArgumentMethod = void (MarvaneNetService::*)(DataReply);

// The returned handler holds the service by shared pointer, so the object lives at least as long
// as any interface table containing one. The member pointer is called through that object, which
// keeps the dispatch virtual.
platform::xpc::Method withData(const std::shared_ptr<MarvaneNetService>& service,
                               DataMethod method) {
  return [service, method](const CallContext&, const Json& argument, Reply reply) {
    ((*service).*method)(dataArgument(argument), dataReply(std::move(reply)));
  };
}

platform::xpc::Method withoutArgument(const std::shared_ptr<MarvaneNetService>& service,
                                      NoArgumentMethod method) {
  return [service, method](const CallContext&, const Json&, Reply reply) {
    ((*service).*method)(dataReply(std::move(reply)));
  };
}

}  // namespace

platform::xpc::Interface exportedInterface(std::shared_ptr<MarvaneNetService> service) {
  namespace M = NetServiceMethod;
  platform::xpc::Interface methods;
  methods.emplace(M::hello, withData(service, &MarvaneNetService::hello));
  methods.emplace(M::policy, withoutArgument(service, &MarvaneNetService::policyWithReply));
  methods.emplace(M::propose, withData(service, &MarvaneNetService::propose));
  methods.emplace(M::health, withoutArgument(service, &MarvaneNetService::healthWithReply));
  // Written out because the answer is an integer, not data, so dataReply() does not fit.
  methods.emplace(M::adoptRules, [service](const CallContext&, const Json& argument, Reply reply) {
    service->adoptRules(dataArgument(argument),
                        [reply = std::move(reply)](std::int64_t version) { reply(Json(version)); });
  });
  methods.emplace(M::subscribeToBlocks, [service](const CallContext&, const Json&, Reply reply) {
    service->subscribeToBlocksWithReply(
        [reply = std::move(reply)](bool taken) { reply(Json(taken)); });
  });
  methods.emplace(M::setHeartbeat, withData(service, &MarvaneNetService::setHeartbeat));
  methods.emplace(M::report, withData(service, &MarvaneNetService::report));
  methods.emplace(M::setDoors, withData(service, &MarvaneNetService::setDoors));
  methods.emplace(M::setResting, withData(service, &MarvaneNetService::setResting));
  return methods;
}

platform::xpc::Interface exportedInterface(std::shared_ptr<MarvaneNetEvents> events) {
  platform::xpc::Interface methods;
  // One-way: the Reply is left unnamed and unused, and NetEventsProxy::blocked uses send() rather
  // than call().
  methods.emplace(NetServiceMethod::blocked,
                  [events](const CallContext&, const Json& argument, Reply) {
                    events->blocked(dataArgument(argument));
                  });
  return methods;
}

NetServiceProxy::NetServiceProxy(std::shared_ptr<platform::xpc::Connection> connection,
                                 platform::xpc::ErrorHandler onError)
    : connection_(std::move(connection)), onError_(std::move(onError)) {}

// Shared path for every method whose answer is data. An engaged but empty argument is still sent
// as a data value; only std::nullopt sends a default Json().
void NetServiceProxy::callData(std::string_view method, std::optional<Bytes> argument,
                               DataReply reply) {
  // The callbacks capture a copy of the handler rather than `this`, since the answer can arrive
  // after the proxy is gone: NetServiceClient makes its proxy as a local variable in start().
  auto onError = onError_;
  connection_->call(
      std::string(method), argument ? dataValue(*argument) : Json(),
      [reply = std::move(reply), onError](std::optional<Json> value) {
        // An absent value is a valid answer here, meaning the service had no data, so it goes to
        // the reply and not to the error handler.
        if (!value) return reply(std::nullopt);
        auto data = dataFrom(*value);
        // A value that does not decode as data ends in the error handler, and the reply stays
        // uncalled, so the caller hears from one of the two, not both.
        if (!data) {
          if (onError) onError(ConnectionError::malformedReply);
          return;
        }
        reply(std::move(*data));
      },
      onError);
}

void NetServiceProxy::hello(Bytes hello, DataReply reply) {
  callData(NetServiceMethod::hello, std::move(hello), std::move(reply));
}
// The std::nullopt matches withoutArgument() on the service side, which ignores whatever argument
// arrives.
void NetServiceProxy::policyWithReply(DataReply reply) {
  callData(NetServiceMethod::policy, std::nullopt, std::move(reply));
}
void NetServiceProxy::propose(Bytes proposal, DataReply reply) {
  callData(NetServiceMethod::propose, std::move(proposal), std::move(reply));
}
void NetServiceProxy::healthWithReply(DataReply reply) {
  callData(NetServiceMethod::health, std::nullopt, std::move(reply));
}
void NetServiceProxy::setHeartbeat(Bytes credentials, DataReply reply) {
  callData(NetServiceMethod::setHeartbeat, std::move(credentials), std::move(reply));
}
void NetServiceProxy::report(Bytes events, DataReply reply) {
  callData(NetServiceMethod::report, std::move(events), std::move(reply));
}
void NetServiceProxy::setDoors(Bytes doors, DataReply reply) {
  callData(NetServiceMethod::setDoors, std::move(doors), std::move(reply));
}
void NetServiceProxy::setResting(Bytes rest, DataReply reply) {
  callData(NetServiceMethod::setResting, std::move(rest), std::move(reply));
}

// Unlike callData, an absent value counts as malformed here, because the reply takes a plain
// integer and has no way to say "nothing".
void NetServiceProxy::adoptRules(Bytes ruleBundle, std::function<void(std::int64_t)> reply) {
  auto onError = onError_;
  connection_->call(
      std::string(NetServiceMethod::adoptRules), dataValue(ruleBundle),
      [reply = std::move(reply), onError](std::optional<Json> value) {
        // Success returns from inside the try. A DecodeError is swallowed on purpose, so that it
        // and an absent value both fall through to the one malformedReply below.
        try {
          if (value) return reply(platform::json::get<std::int64_t>(*value));
        } catch (const platform::json::DecodeError&) {
        }
        if (onError) onError(ConnectionError::malformedReply);
      },
      onError);
}

void NetServiceProxy::subscribeToBlocksWithReply(std::function<void(bool)> reply) {
  auto onError = onError_;
  connection_->call(
      std::string(NetServiceMethod::subscribeToBlocks), Json(),
      [reply = std::move(reply), onError](std::optional<Json> value) {
        // The type is tested before the conversion, so a number such as 1 is reported as malformed
        // rather than read as true.
        if (value && value->is_boolean()) return reply(platform::json::get<bool>(*value));
        if (onError) onError(ConnectionError::malformedReply);
      },
      onError);
}

NetEventsProxy::NetEventsProxy(std::weak_ptr<platform::xpc::Connection> connection)
    : connection_(std::move(connection)) {}

void NetEventsProxy::blocked(Bytes event) {
  // The lock keeps the connection alive for the length of the send. With the connection gone, the
  // event is dropped, not kept for a later one.
  if (auto connection = connection_.lock()) {
    connection->send(std::string(NetServiceMethod::blocked), dataValue(event), nullptr);
  }
}

}  // namespace MacIPC
