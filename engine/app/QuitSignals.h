// QuitSignals: SIGINT (Ctrl+C) and SIGTERM (the system or a script ending the game) taken as a
// request to quit, so the game ends as when its window is closed: the frame loop finishes, the
// quit is announced to the game and its files are written, windowed or headless alike.
#pragma once

#include <signal.h>

namespace rg {

// Installs the handlers for its lifetime and puts the previous ones back after. A second signal
// of the same kind ends the process at once, for a quit that hangs.
class QuitSignals {
  public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether one of the signals arrived since the handlers were installed.
    bool received() const;

  private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace rg
