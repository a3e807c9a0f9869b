// Tests of the fcs program as a process: its exact output, what it ignores, and write failures.
// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "run_fcs.hpp"

namespace {

constexpr std::string_view report_line = "BD 9B AC 54 \n";

std::string write_error_line(int error) {
    return std::string("fcs: write error: ") + std::strerror(error) + "\n";
}

void expect_success(const outcome& result) {
    EXPECT_EQ(result.standard_output, report_line);
    EXPECT_EQ(result.standard_error, "");
    ASSERT_TRUE(WIFEXITED(result.wait_status)) << "wait status " << result.wait_status;
    EXPECT_EQ(WEXITSTATUS(result.wait_status), 0);
}

TEST(FcsProgram, PrintsSampleFrameFcsLeastSignificantByteFirst) {
    const outcome result = run_fcs({});
    expect_success(result);
    EXPECT_EQ(result.standard_output.size(), 13u);
}

struct launch_variant {
    const char* name;
    void (*adjust)(launch&);
};

TEST(FcsProgram, IgnoresArgumentsInputAndEnvironment) {
    const auto cases = std::to_array<launch_variant>({
        {"arguments",
         [](launch& how) {
             how.arguments = {"--help", "-", "two words", ""};
         }},
        {"standard input closed", [](launch& how) { how.input = stream::closed; }},
        {"standard input empty", [](launch& how) { how.input = stream::pipe; }},
        {"standard input from /dev/null", [](launch& how) { how.input = stream::dev_null; }},
        {"empty environment", [](launch& how) { how.empty_environment = true; }},
    });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        launch how;
        each.adjust(how);
        expect_success(run_fcs(how));
    }
}

struct unwritable_output {
    const char* name;
    stream output;
    int error;
};

TEST(FcsProgram, UnwritableOutputIsReportedAndFails) {
    const auto cases = std::to_array<unwritable_output>({
        {"standard output /dev/full", stream::dev_full, ENOSPC},
        {"standard output closed", stream::closed, EBADF},
    });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        launch how;
        how.output = each.output;
        const outcome result = run_fcs(how);
        EXPECT_EQ(result.standard_error, write_error_line(each.error));
        ASSERT_TRUE(WIFEXITED(result.wait_status)) << "wait status " << result.wait_status;
        EXPECT_EQ(WEXITSTATUS(result.wait_status), 1);
    }
}

// A write may take less than it was given, or be interrupted before it takes anything:
// the program must carry on until the whole line is out. A preloaded shim makes every
// write to standard output do so.
launch with_write_shim(std::vector<std::string> settings) {
    launch how;
    how.added_variables = std::move(settings);
    // The loader splits LD_PRELOAD at blanks, which a build folder may have, so the shim
    // goes by its name and is found in its folder.
    how.added_variables.emplace_back("LD_PRELOAD=" FCS_WRITE_SHIM_NAME);
    how.added_variables.emplace_back("LD_LIBRARY_PATH=" FCS_WRITE_SHIM_DIR);
    // A sanitized program would refuse a preloaded library ahead of its runtime.
    how.added_variables.emplace_back("ASAN_OPTIONS=verify_asan_link_order=0");
    return how;
}

TEST(FcsProgram, FinishesTheLineAfterShortWrites) {
    for (int at_most = 1; at_most <= 12; ++at_most) {
        SCOPED_TRACE(testing::Message() << "at most " << at_most << " bytes a write");
        expect_success(run_fcs(with_write_shim({"FCS_SHIM_AT_MOST=" + std::to_string(at_most)})));
    }
}

TEST(FcsProgram, FinishesTheLineAfterAnInterruptedWrite) {
    expect_success(run_fcs(with_write_shim({"FCS_SHIM_INTERRUPT=1"})));
    expect_success(run_fcs(with_write_shim({"FCS_SHIM_INTERRUPT=1", "FCS_SHIM_AT_MOST=4"})));
}

TEST(FcsProgram, AWriteThatFailsPartWayIsReportedAndFails) {
    const outcome result =
        run_fcs(with_write_shim({"FCS_SHIM_AT_MOST=5", "FCS_SHIM_FAIL_AFTER=5"}));
    EXPECT_EQ(result.standard_output, report_line.substr(0, 5));
    EXPECT_EQ(result.standard_error, write_error_line(EIO));
    ASSERT_TRUE(WIFEXITED(result.wait_status)) << "wait status " << result.wait_status;
    EXPECT_EQ(WEXITSTATUS(result.wait_status), 1);
}

// A write that takes nothing is no progress: retried, it would take nothing for ever. The
// program says so and fails rather than spin.
TEST(FcsProgram, AWriteThatTakesNothingIsReportedAndFails) {
    const outcome result = run_fcs(with_write_shim({"FCS_SHIM_TAKE_NONE=1"}));
    EXPECT_EQ(result.standard_output, "");
    EXPECT_EQ(result.standard_error, write_error_line(EIO));
    ASSERT_TRUE(WIFEXITED(result.wait_status)) << "wait status " << result.wait_status;
    EXPECT_EQ(WEXITSTATUS(result.wait_status), 1);
}

// A sequenced-packet socket keeps each write as one message, so counting the messages
// counts the program's writes, however the processes are scheduled.
TEST(FcsProgram, WritesTheLineInOneWrite) {
    std::array<int, 2> ends{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()), 0);
    const pid_t child = spawn_fcs(launch{}, ends[1], STDERR_FILENO);
    close(ends[1]);
    std::vector<std::string> messages;
    std::array<char, 64> message{};
    for (;;) {
        // MSG_TRUNC makes recv return a message's whole length, even past the buffer.
        const ssize_t length = recv(ends[0], message.data(), message.size(), MSG_TRUNC);
        if (length < 0 && errno == EINTR) {
            continue;
        }
        ASSERT_GE(length, 0) << std::strerror(errno);
        if (length == 0) {
            break;
        }
        messages.emplace_back(message.data(),
                              std::min(message.size(), static_cast<std::size_t>(length)));
    }
    close(ends[0]);
    const int status = wait_for(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    EXPECT_EQ(messages, std::vector<std::string>{std::string(report_line)});
}

// Writes of at most PIPE_BUF bytes to a pipe are atomic, so as long as the line goes out
// in one write, concurrent runs sharing one pipe can neither lose nor interleave lines.
TEST(FcsProgram, ConcurrentRunsOnOneSharedPipeNeverInterleave) {
    constexpr std::size_t runs = 500;
    std::array<int, 2> shared{};
    ASSERT_EQ(pipe2(shared.data(), O_CLOEXEC), 0);
    std::vector<pid_t> children;
    for (std::size_t run = 0; run < runs; ++run) {
        children.push_back(spawn_fcs(launch{}, shared[1], STDERR_FILENO));
    }
    close(shared[1]);
    const std::string lines = read_all(shared[0]);
    close(shared[0]);

    std::size_t failed_runs = 0;
    for (const pid_t child : children) {
        const int status = wait_for(child);
        failed_runs += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
    }
    EXPECT_EQ(failed_runs, 0u);
    ASSERT_EQ(lines.size(), runs * report_line.size());
    for (std::size_t at = 0; at < lines.size(); at += report_line.size()) {
        ASSERT_EQ(lines.substr(at, report_line.size()), report_line) << "at byte " << at;
    }
}

// A reader that has gone away must never look like success: by default the write
// raises SIGPIPE, and where SIGPIPE is ignored it fails with EPIPE and is reported.
TEST(FcsProgram, OutputToAPipeWithoutReaderNeverSucceeds) {
    launch how;
    how.output = stream::broken_pipe;
    const outcome killed = run_fcs(how);
    ASSERT_TRUE(WIFSIGNALED(killed.wait_status)) << "wait status " << killed.wait_status;
    EXPECT_EQ(WTERMSIG(killed.wait_status), SIGPIPE);

    how.ignore_sigpipe = true;
    const outcome reported = run_fcs(how);
    ASSERT_TRUE(WIFEXITED(reported.wait_status)) << "wait status " << reported.wait_status;
    EXPECT_EQ(WEXITSTATUS(reported.wait_status), 1);
    EXPECT_EQ(reported.standard_error, write_error_line(EPIPE));
}

}  // namespace
