/*
 * Serves TLS on a loopback port from one background thread. The constructor makes the key, the
 * certificate, its PEM file and the listener, and starts the thread last; run() then accepts one
 * connection at a time and serve() takes it through handshake, request, handler and reply. Socket
 * waits are cut short by time-outs so that the loops can look at the stop flag, which the
 * destructor sets before joining. The request heads are shared with the test's thread under the
 * mutex.
 */
#include "platform/http/testing/tls_test_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace platform::http::testing {
namespace {

void require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test server: ") + what);
}

void addExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is passed as both issuer and subject because it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  require(extension != nullptr, "certificate extension");
  X509_add_ext(cert, extension, -1);
  // X509_add_ext stores a copy, so the extension made here must still be freed.
  X509_EXTENSION_free(extension);
}

// A self-signed P-256 certificate for localhost and 127.0.0.1, valid for a day.
X509* makeCertificate(EVP_PKEY* key) {
  X509* cert = X509_new();
  require(cert != nullptr, "certificate");
  // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // The validity starts an hour back, so a clock slightly behind still accepts the certificate.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Issuer and subject must be the same name for the client to accept the certificate as its own
  // trust anchor.
  X509_set_issuer_name(cert, name);
  addExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  addExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
  addExtension(cert, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  require(X509_sign(cert, key, EVP_sha256()) > 0, "signing the certificate");
  return cert;
}

std::string writePem(X509* cert) {
  // A writable array, because mkstemp replaces the X characters in place; the returned path is the
  // real file name.
  char path[] = "/tmp/marvane-http-test-ca-XXXXXX";
  const int fd = mkstemp(path);
  require(fd >= 0, "temporary file");
  FILE* file = fdopen(fd, "w");
  require(file != nullptr, "temporary file");
  PEM_write_X509(file, cert);
  fclose(file);
  return path;
}

// Reads from the TLS stream until the end of the head and the announced body, or failure.
bool readRequest(SSL* ssl, const std::atomic<bool>& stopping, std::string& head,
                 std::string& body) {
  std::string data;
  char buffer[4096];
  std::size_t headEnd = std::string::npos;
  std::size_t wanted = 0;
  while (!stopping) {
    // The four bytes of the blank line count too: with the head ending at 100 and a length of 7,
    // reading stops once 111 bytes are there.
    if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) break;
    const int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n <= 0) {
      const int reason = SSL_get_error(ssl, n);
      // The socket's receive time-out shows up as WANT_READ. It is no failure, only a chance to
      // test the stop flag again.
      if (reason == SSL_ERROR_WANT_READ) continue;
      return false;
    }
    data.append(buffer, static_cast<std::size_t>(n));
    if (headEnd == std::string::npos) {
      headEnd = data.find("\r\n\r\n");
      if (headEnd != std::string::npos) {
        // The prefix is 16 characters long, so at + 16 is the first digit. A match past headEnd is
        // body text and is ignored; with no match wanted stays 0 and the body is empty.
        const auto at = data.find("Content-Length: ");
        if (at != std::string::npos && at < headEnd)
          wanted = std::strtoul(&data[at + 16], nullptr, 10);
      }
    }
  }
  if (headEnd == std::string::npos) return false;
  head = data.substr(0, headEnd);
  body = data.substr(headEnd + 4, wanted);
  return true;
}

// Waits until the client closes the connection or the server stops.
void holdUntilClosed(SSL* ssl, const std::atomic<bool>& stopping) {
  char buffer[256];
  while (!stopping) {
    const int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n <= 0 && SSL_get_error(ssl, n) != SSL_ERROR_WANT_READ) return;
  }
}

}  // namespace

TlsTestServer::TlsTestServer(Handler handler) : handler_(std::move(handler)) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  require(key != nullptr, "key");
  X509* cert = makeCertificate(key);
  caFile_ = writePem(cert);

  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  require(context != nullptr, "TLS context");
  require(SSL_CTX_use_certificate(context, cert) == 1, "certificate");
  require(SSL_CTX_use_PrivateKey(context, key) == 1, "private key");
  context_ = context;
  // The context holds its own references to the certificate and the key, so both can be released
  // here.
  X509_free(cert);
  EVP_PKEY_free(key);

  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  require(listener_ >= 0, "socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port, so servers running side by side do not collide;
  // getsockname then tells which one it was.
  address.sin_port = 0;
  require(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
  require(listen(listener_, 16) == 0, "listen");
  socklen_t length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { run(); });
}

// The join must come before the listener and the context are released, since the thread uses both
// until run() returns. A handler that blocks delays the join.
TlsTestServer::~TlsTestServer() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  close(listener_);
  SSL_CTX_free(static_cast<SSL_CTX*>(context_));
  std::remove(caFile_.c_str());
}

std::string TlsTestServer::url(const std::string& path, const std::string& host) const {
  return "https://" + host + ":" + std::to_string(port_) + path;
}

std::vector<std::string> TlsTestServer::heads() const {
  const std::lock_guard lock(mutex_);
  return heads_;
}

// Header lines are given without line ends. A 200 with body "hello" becomes "HTTP/1.1 200 Status",
// the extra lines, "Content-Length: 5", "Connection: close", a blank line and the body.
TlsTestServer::Reply TlsTestServer::reply(int status, const std::vector<std::string>& headers,
                                          const std::string& body) {
  std::string raw = "HTTP/1.1 " + std::to_string(status) + " Status\r\n";
  for (const auto& header : headers) raw += header + "\r\n";
  raw += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  return Reply{raw + body, false};
}

void TlsTestServer::run() {
  // Writing to a connection the client has closed must not raise SIGPIPE.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  while (!stopping_) {
    pollfd entry{listener_, POLLIN, 0};
    // Waits at most 20 ms, so an idle server soon notices the stop flag.
    if (poll(&entry, 1, 20) <= 0) continue;
    const int fd = accept(listener_, nullptr, nullptr);
    if (fd < 0) continue;
    // Counted before the handshake, so a client that rejects the certificate appears in
    // connections() but not in heads().
    ++connections_;
    serve(fd);
    close(fd);
  }
}

void TlsTestServer::serve(int fd) {
  // Short receive time-outs let every wait notice when the server stops.
  timeval timeout{0, 50000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
  SSL_set_fd(ssl, fd);
  int accepted = 0;
  // With 50 ms for each wait, 100 tries drop a client that stays silent after about 5 seconds; it
  // would otherwise block the only serving thread.
  for (int tries = 0; tries < 100 && !stopping_; ++tries) {
    accepted = SSL_accept(ssl);
    if (accepted == 1 || SSL_get_error(ssl, accepted) != SSL_ERROR_WANT_READ) break;
  }
  std::string head;
  std::string body;
  if (accepted == 1 && readRequest(ssl, stopping_, head, body)) {
    {
      // Recorded before the reply is written, so a client that has its answer finds its head in
      // heads(). The lock ends before the handler runs.
      const std::lock_guard lock(mutex_);
      heads_.push_back(head);
    }
    const Reply answer = handler_(head, body);
    if (answer.hang) {
      holdUntilClosed(ssl, stopping_);
    } else {
      SSL_write(ssl, answer.raw.data(), static_cast<int>(answer.raw.size()));
      SSL_shutdown(ssl);
    }
  }
  SSL_free(ssl);
  // SSL_get_error also looks at the thread's error queue, so leftovers from this connection could
  // distort the results of the next.
  ERR_clear_error();
}

}  // namespace platform::http::testing
