#pragma once

// Our own descriptors are opened close-on-exec at once (O_CLOEXEC, SOCK_CLOEXEC, accept4 …),
// so no program we start inherits one. This marks a descriptor that a library made without
// it, as Asio makes the sockets it opens and accepts:
//
//   if (!platform::fs::markCloseOnExec(socket.native_handle())) return;  // refuse it
//
// Between a library's open and this call another thread may start a program; the spawners
// (platform/tools) close every descriptor above standard error in the child for that reason.

namespace platform::fs {

// Marks `fd` to be closed by exec, keeping its other flags; false when it is no open
// descriptor.
bool markCloseOnExec(int fd);

}  // namespace platform::fs
