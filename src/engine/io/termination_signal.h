#pragma once
// A polite stop on SIGTERM. The handler only sets a flag (that is all a signal handler may
// safely do); the main loop checks TerminationRequested() once a frame, saves and leaves.

namespace eng {

// Installs the handler for SIGTERM. Call once at start-up, from the main thread.
void InstallTerminationSignal();

// True once SIGTERM has arrived.
bool TerminationRequested();

} // namespace eng
