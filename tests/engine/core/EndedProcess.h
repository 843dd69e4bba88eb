// EndedProcess: the id of a process that has just ended, so it names no running process, for
// tests of what is left behind by a process killed mid-way.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rg::testing {

inline pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace rg::testing
