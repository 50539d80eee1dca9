#pragma once

// Our own descriptors are opened close-on-exec at once (O_CLOEXEC, SOCK_CLOEXEC, accept4 …),
// so no program we start inherits one. This marks a descriptor that a library made without
// it, as Asio makes the sockets it opens and accepts:
//
//   if (!platform::fs::markCloseOnExec(socket.native_handle())) return;  // refuse it
//
// Between a library's open and this call another thread may start a program; the spawners
// (platform/tools) close every descriptor above standard error in the child for that reason.
// Sockets a library would open are better opened close-on-exec from the start:
//
//   openCloseOnExec(acceptor, endpoint.protocol(), error);  // in place of acceptor.open(...)

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform::fs {

// Opens an Asio socket or acceptor for `protocol` as its open() would, with SOCK_CLOEXEC: no
// program started meanwhile inherits it. Sets `error` as open() does.
template <class Socket, class Protocol>
void openCloseOnExec(Socket& socket, const Protocol& protocol, std::error_code& error) {
  const int fd = ::socket(protocol.family(), protocol.type() | SOCK_CLOEXEC, protocol.protocol());
  if (fd < 0) {
    error = std::error_code(errno, std::system_category());
    return;
  }
  socket.assign(protocol, fd, error);
  if (error) ::close(fd);
}

// Marks `fd` to be closed by exec, keeping its other flags; false when it is no open
// descriptor.
bool markCloseOnExec(int fd);

}  // namespace platform::fs
