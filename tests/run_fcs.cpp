// run_fcs: fork and exec of the program under test, with its streams wired as asked.
// SPDX-License-Identifier: MIT
#include "run_fcs.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

std::string program_path() {
    const char* path = std::getenv("FCS_PROGRAM");
    if (path == nullptr || *path == '\0') {
        throw std::runtime_error("FCS_PROGRAM must name the fcs program under test");
    }
    return path;
}

std::array<int, 2> make_pipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        fail("pipe2");
    }
    return ends;
}

int open_device(const char* path, int flags) {
    const int fd = open(path, flags | O_CLOEXEC);
    if (fd < 0) {
        fail(path);
    }
    return fd;
}

// An input descriptor for the child, or -1 for a closed standard input.
int open_input(stream kind) {
    switch (kind) {
        case stream::pipe: {
            const auto ends = make_pipe();
            close(ends[1]);
            return ends[0];
        }
        case stream::dev_null: return open_device("/dev/null", O_RDONLY);
        case stream::dev_full: return open_device("/dev/full", O_RDONLY);
        case stream::closed: return -1;
        case stream::broken_pipe: break;
    }
    throw std::invalid_argument("no such standard input");
}

// In the child: first lifts every source above the standard descriptors, since one may
// already sit on a target that an earlier placement would overwrite, and dup2 of a
// descriptor onto itself would keep its close-on-exec flag. Then puts each on its target
// (dup2 clears the flag), or closes the target whose source is -1.
void place_standard_streams(std::array<int, 3> sources) {
    for (int& source : sources) {
        if (source >= 0) {
            source = fcntl(source, F_DUPFD_CLOEXEC, 3);
            if (source < 0) {
                _exit(126);
            }
        }
    }
    for (int target = 0; target < 3; ++target) {
        const int source = sources[static_cast<std::size_t>(target)];
        if (source < 0) {
            close(target);
        } else if (dup2(source, target) < 0) {
            _exit(126);
        }
    }
}

// Descriptors 0 to 2 that this process was started without are held on /dev/null, so
// that no pipe of a test lands there and catches what the test runner itself prints. This
// must happen before any test runs, so at static initialisation; it calls C functions only.
// NOLINTNEXTLINE(cert-err58-cpp): the initialiser is noexcept
const bool standard_descriptors_held = []() noexcept {
    for (int fd = 0; fd < 3; ++fd) {
        if (fcntl(fd, F_GETFD) < 0 && open("/dev/null", O_RDWR) != fd) {
            return false;
        }
    }
    return true;
}();

void close_if_open(int fd) {
    if (fd >= 0) {
        close(fd);
    }
}

}  // namespace

pid_t spawn_fcs(const launch& how, int output_fd, int error_fd) {
    if (!standard_descriptors_held) {
        throw std::runtime_error("cannot hold the standard descriptors on /dev/null");
    }
    // execve takes mutable strings, so it gets copies.
    std::vector<std::string> words{program_path()};
    words.insert(words.end(), how.arguments.begin(), how.arguments.end());
    std::vector<char*> argv(words.size() + 1, nullptr);
    std::transform(words.begin(), words.end(), argv.begin(),
                   [](std::string& word) { return word.data(); });
    std::vector<std::string> variables = how.added_variables;
    if (!how.empty_environment) {
        // environ is a C array that ends at a null pointer.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        for (char** variable = environ; *variable != nullptr; ++variable) {
            variables.emplace_back(*variable);
        }
    }
    std::vector<char*> envp(variables.size() + 1, nullptr);
    std::transform(variables.begin(), variables.end(), envp.begin(),
                   [](std::string& variable) { return variable.data(); });

    const int input_fd = open_input(how.input);
    const pid_t child = fork();
    if (child < 0) {
        fail("fork");
    }
    if (child == 0) {
        // Only async-signal-safe calls from here to exec.
        struct sigaction action {};
        action.sa_handler = how.ignore_sigpipe ? SIG_IGN : SIG_DFL;
        sigaction(SIGPIPE, &action, nullptr);
        place_standard_streams({input_fd, output_fd, error_fd});
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close_if_open(input_fd);
    return child;
}

int wait_for(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            fail("waitpid");
        }
    }
    return status;
}

std::string read_all(int fd) {
    std::string text;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t got = read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            fail("read");
        }
        if (got == 0) {
            return text;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

outcome run_fcs(const launch& how) {
    std::array<int, 2> output_pipe{-1, -1};
    int output_fd = -1;
    switch (how.output) {
        case stream::pipe:
            output_pipe = make_pipe();
            output_fd = output_pipe[1];
            break;
        case stream::broken_pipe: {
            const auto ends = make_pipe();
            close(ends[0]);
            output_fd = ends[1];
            break;
        }
        case stream::dev_null: output_fd = open_device("/dev/null", O_WRONLY); break;
        case stream::dev_full: output_fd = open_device("/dev/full", O_WRONLY); break;
        case stream::closed: break;
    }
    const auto error_pipe = make_pipe();
    const pid_t child = spawn_fcs(how, output_fd, error_pipe[1]);
    close_if_open(output_fd);
    close(error_pipe[1]);

    outcome result;
    if (output_pipe[0] >= 0) {
        result.standard_output = read_all(output_pipe[0]);
        close(output_pipe[0]);
    }
    result.standard_error = read_all(error_pipe[0]);
    close(error_pipe[0]);
    result.wait_status = wait_for(child);
    return result;
}
