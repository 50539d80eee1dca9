#pragma once

namespace platform::program {

// For a sealed program that runs GTK, first thing in main: makes the group the kernel gave it
// at its start (the sealed programs' group, from its set-group-id bit) its real and saved group
// as well, as GTK refuses to start in a set-group-id process. Nothing changes for a program
// started without the bit. The process can then not give the group back, so what it starts
// keeps it; the services also ask for the kernel's secure start, which a program started from
// it no longer gets. Ends the process, saying why on standard error, when the change fails.
void enterSealedGroup() noexcept;

}  // namespace platform::program
