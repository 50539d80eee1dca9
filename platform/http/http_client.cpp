#include "platform/http/http_client.hpp"

#include <future>
#include <memory>
#include <utility>

namespace platform::http {

Result sendAndWait(HttpClient& client, Request request) {
  auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> result = promise->get_future();
  client.send(std::move(request),
              [promise](Result answer) { promise->set_value(std::move(answer)); });
  return result.get();
}

}  // namespace platform::http
