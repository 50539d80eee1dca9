#include "platform/http/testing/fake_http_client.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace platform::http {
namespace {

Request get(std::string url) {
  Request request;
  request.url = std::move(url);
  return request;
}

TEST(FakeHttpClientTest, HoldsRequestsUntilAnswered) {
  FakeHttpClient client;
  std::vector<Result> results;
  const auto first =
      client.send(get("https://a.example/1"), [&](Result r) { results.push_back(r); });
  const auto second =
      client.send(get("https://a.example/2"), [&](Result r) { results.push_back(r); });
  ASSERT_EQ(client.pending().size(), 2u);
  EXPECT_EQ(client.pending()[0].request.url, "https://a.example/1");
  EXPECT_TRUE(results.empty());

  EXPECT_TRUE(client.respond(second, Response{200, {}, Bytes{1}, "https://a.example/2"}));
  client.cancel(first);
  EXPECT_FALSE(client.respond(first, Response{}));
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(std::get<Response>(results[0]).status, 200);
  EXPECT_EQ(std::get<Error>(results[1]).kind, ErrorKind::cancelled);
  EXPECT_TRUE(client.pending().empty());
  EXPECT_EQ(client.sent().size(), 2u);
}

TEST(FakeHttpClientTest, RefusesWhatTheRealClientRefuses) {
  FakeHttpClient client;
  std::optional<Result> result;
  client.send(get("http://a.example/"), [&](Result r) { result = r; });
  ASSERT_TRUE(result);
  EXPECT_EQ(std::get<Error>(*result).kind, ErrorKind::insecureScheme);
  EXPECT_TRUE(client.pending().empty());
  EXPECT_EQ(client.sent().size(), 1u);
}

TEST(FakeHttpClientTest, ResponderAnswersAtOnceAndSendAndWaitReturnsIt) {
  FakeHttpClient client([](const Request& request) -> Result {
    return Response{204, {}, {}, request.url};
  });
  const Result result = sendAndWait(client, get("https://a.example/x"));
  EXPECT_EQ(std::get<Response>(result).status, 204);
  EXPECT_EQ(std::get<Response>(result).url, "https://a.example/x");
}

}  // namespace
}  // namespace platform::http
