/* Drops the result of every function of the C interface: each must warn, in C and in C++98. */
/* SPDX-License-Identifier: MIT */
#include "fcs_crc.h"

/* Each warning is the point: tests/check_nodiscard.sh counts them. */
/* NOLINTBEGIN(clang-diagnostic-unused-result) */
void drop_every_result(const void *bytes, size_t count) {
    fcs_compute(bytes, count);
    fcs_update(0, bytes, count);
    fcs_combine(0, 0, 0);
    fcs_combine_operator(0);
    fcs_combine_apply(0, 0, 0);
}
/* NOLINTEND(clang-diagnostic-unused-result) */
