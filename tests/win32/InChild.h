#pragma once
// Runs a piece of a test in a forked child: a process of its own for a
// limit, another user or a hang that must not reach the test's process.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs `f` in a child process and returns its exit status, or -1 when the
// child died; an alarm ends a child that hangs, so a hang fails the test
// instead of the run.
inline int InChild(const std::function<int()>& f) {
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(20);
        _exit(f());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
