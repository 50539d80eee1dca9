#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::http::testing {

// A small HTTPS server on 127.0.0.1 for tests of the libcurl client. It makes its own
// self-signed certificate for "localhost" and 127.0.0.1 (written to caFile() for the client
// to trust), serves one request per connection, and answers with what the handler gives.
class TlsTestServer {
 public:
  struct Reply {
    std::string raw;    // the whole HTTP response, written as it is
    bool hang = false;  // answer nothing and hold the connection until the client leaves
  };
  // The request head (request line and header lines) and the request body.
  using Handler = std::function<Reply(const std::string& head, const std::string& body)>;

  explicit TlsTestServer(Handler handler);
  ~TlsTestServer();

  TlsTestServer(const TlsTestServer&) = delete;
  TlsTestServer& operator=(const TlsTestServer&) = delete;

  int port() const { return port_; }
  const std::string& caFile() const { return caFile_; }
  std::string url(const std::string& path, const std::string& host = "localhost") const;
  // The heads of the requests received, in order.
  std::vector<std::string> heads() const;
  int connections() const { return connections_.load(); }

  // A response with a status, extra header lines ("Name: value"), a body and its length.
  static Reply reply(int status, const std::vector<std::string>& headers, const std::string& body);

 private:
  void run();
  void serve(int fd);

  Handler handler_;
  void* context_ = nullptr;  // SSL_CTX
  int listener_ = -1;
  int port_ = 0;
  std::string caFile_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> heads_;
  std::thread thread_;
};

}  // namespace platform::http::testing
