#include "support/KilledChild.h"

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::test {

bool killWhenReached(const std::function<void(const std::function<void()> &reached)> &work,
                     std::chrono::milliseconds limit) {
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        work([out = fds[1]] {
            const char byte = 1;
            if (write(out, &byte, 1) == 1) {
                // Wait here to be killed: nothing after this point may run.
                for (;;) {
                    pause();
                }
            }
            _exit(2);
        });
        _exit(0);
    }
    close(fds[1]);
    pollfd waiting{fds[0], POLLIN, 0};
    char byte = 0;
    const bool reached = poll(&waiting, 1, int(limit.count())) == 1 && read(fds[0], &byte, 1) == 1;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    return reached && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace velmora::test
