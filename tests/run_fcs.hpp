// run_fcs: starts the built fcs program with chosen standard streams, arguments and environment.
// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// What a standard stream of the child is connected to. A `pipe` for input is empty
// and already at end of file; for output it is read back by the caller. A
// `broken_pipe`, for output only, is a pipe whose reader has already closed.
enum class stream { pipe, broken_pipe, closed, dev_null, dev_full };

struct launch {
    std::vector<std::string> arguments;
    stream input = stream::dev_null;
    stream output = stream::pipe;
    bool empty_environment = false;
    // NAME=value entries added to the environment the child starts with.
    std::vector<std::string> added_variables;
    bool ignore_sigpipe = false;
};

struct outcome {
    int wait_status = 0;
    std::string standard_output;
    std::string standard_error;
};

// Starts fcs as `how` says, except that standard output goes to `output_fd` and
// standard error to `error_fd` (-1 leaves either closed). Returns the child's pid.
pid_t spawn_fcs(const launch& how, int output_fd, int error_fd);

// Waits for `child` and returns its raw wait status.
int wait_for(pid_t child);

// Reads `fd` until end of file.
std::string read_all(int fd);

// Runs fcs to completion, capturing standard error and, for a `pipe`, standard output.
outcome run_fcs(const launch& how);
