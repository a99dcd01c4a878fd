// What the shell tests need of a forked child: waiting for it without
// hanging the run, and reading back what it wrote to a file.
#ifndef TESTS_BASE_CHILDPROCESS_H
#define TESTS_BASE_CHILDPROCESS_H

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

const int kChildPollMs = 20;

// Waits up to limitMs for the child to end; false (and the child killed)
// when it hangs.
inline bool WaitForChild(pid_t child, int* status, int limitMs)
{
    for (int waited = 0; waited < limitMs; waited += kChildPollMs) {
        if (waitpid(child, status, WNOHANG) == child)
            return true;
        usleep(kChildPollMs * 1000);
    }
    kill(child, SIGKILL);
    waitpid(child, status, 0);
    return false;
}

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

#endif
