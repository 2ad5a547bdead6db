#pragma once

namespace od {

/// From now on SIGINT, SIGTERM and SIGHUP only leave a note, and interrupt a blocking read; SIGPIPE is ignored.
void CatchQuitSignals();
bool HasQuitSignalArrived();

}  // namespace od
