// Tests of the fcs program as a process: its exact output, what it ignores, and write failures.
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "run_fcs.hpp"

namespace {

const std::string report_line = "BD 9B AC 54 \n";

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

TEST(FcsProgram, IgnoresArgumentsInputAndEnvironment) {
    const struct {
        const char* name;
        void (*adjust)(launch&);
    } cases[] = {
        {"arguments", [](launch& how) { how.arguments = {"--help", "-", "extra argument", ""}; }},
        {"standard input closed", [](launch& how) { how.input = stream::closed; }},
        {"standard input empty", [](launch& how) { how.input = stream::pipe; }},
        {"standard input from /dev/null", [](launch& how) { how.input = stream::dev_null; }},
        {"empty environment", [](launch& how) { how.empty_environment = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch how;
        c.adjust(how);
        expect_success(run_fcs(how));
    }
}

TEST(FcsProgram, UnwritableOutputIsReportedAndFails) {
    const struct {
        const char* name;
        stream output;
        int error;
    } cases[] = {
        {"standard output /dev/full", stream::dev_full, ENOSPC},
        {"standard output closed", stream::closed, EBADF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch how;
        how.output = c.output;
        const outcome result = run_fcs(how);
        EXPECT_EQ(result.standard_error,
                  std::string("fcs: write error: ") + std::strerror(c.error) + "\n");
        ASSERT_TRUE(WIFEXITED(result.wait_status)) << "wait status " << result.wait_status;
        EXPECT_EQ(WEXITSTATUS(result.wait_status), 1);
    }
}

}  // namespace
