// fcs_crc_forms.h: each form of fcs_update on its own, whatever the processor, for the tests.
// SPDX-License-Identifier: MIT
//
// Internal to the module: fcs_update chooses between them on each call, so a test that calls
// only fcs_update sees one form alone. Defined in fcs_crc.cpp where FCS_CRC_AVX2 is set.
#ifndef FCS_CRC_FORMS_H
#define FCS_CRC_FORMS_H

#include <stddef.h>
#include <stdint.h>

#include "fcs_crc_config.h"

#if FCS_CRC_AVX2
extern "C" {
// The portable loops alone.
FCS_CRC_INTERNAL uint32_t fcs_form_portable(uint32_t value, const void* bytes,
                                            size_t count) noexcept;
// The AVX2 form wherever it pays, as fcs_update runs it: only on a processor with AVX2.
FCS_CRC_INTERNAL uint32_t fcs_form_avx2(uint32_t value, const void* bytes, size_t count) noexcept;
}
#endif

#endif  // FCS_CRC_FORMS_H
