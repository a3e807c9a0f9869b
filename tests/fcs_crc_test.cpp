// Tests of the CRC module: published values, the FCS residue, and agreement with oracles.
// SPDX-License-Identifier: MIT
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <numeric>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "crc32_oracles.hpp"
#include "crc32_reference.hpp"
#include "fcs_crc.hpp"
#include "path_lengths.hpp"
#if FCS_TEST_WITH_ZLIB
#include "zlib_crc32.hpp"
#endif
#if FCS_TEST_FORMS
#include "fcs_crc_forms.h"
#endif

namespace {

using bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 18> sample_frame{0xFF, 0xDE, 0xAD, 0xBE, 0xEF, 0x00,
                                                    0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
                                                    0x01, 0x02, 0xAA, 0x01, 0x02, 0x03};

bytes concat(std::span<const std::uint8_t> head, std::span<const std::uint8_t> tail = {}) {
    bytes joined(head.begin(), head.end());
    joined.insert(joined.end(), tail.begin(), tail.end());
    return joined;
}

bytes random_bytes(std::mt19937& generator, std::size_t count) {
    bytes result(count);
    std::generate(result.begin(), result.end(),
                  [&generator] { return static_cast<std::uint8_t>(generator()); });
    return result;
}

std::uint32_t random_fcs(std::mt19937& generator) {
    return static_cast<std::uint32_t>(generator());
}

// Checks one input against every oracle, and that it leaves the fixed residue once
// its own FCS is appended in wire order.
void expect_standard_crc32(std::span<const std::uint8_t> input) {
    const std::uint32_t fcs = fcs_compute(input);
    for (const auto& oracle : crc32_oracles) {
        EXPECT_EQ(fcs, oracle.compute(input)) << oracle.name;
    }
    EXPECT_EQ(fcs_compute(concat(input, fcs_wire_bytes(fcs))), fcs_residue);
}

struct known_value {
    const char* name;
    bytes input;
    std::uint32_t fcs;
};

TEST(FcsCompute, KnownValues) {
    const auto cases = std::to_array<known_value>({
        {"empty input", {}, 0x00000000u},
        {"check string 123456789", {'1', '2', '3', '4', '5', '6', '7', '8', '9'}, 0xCBF43926u},
        {"single byte FF", {0xFF}, 0xFF000000u},
        {"single byte 00", {0x00}, 0xD202EF8Du},
        {"sample frame", concat(sample_frame), 0x54AC9BBDu},
        {"sample frame and its FCS in wire order",
         concat(sample_frame, bytes{0xBD, 0x9B, 0xAC, 0x54}), 0x2144DF1Cu},
    });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(fcs_compute(each.input), each.fcs);
    }
}

TEST(FcsCompute, FcsAppendedMostSignificantFirstLeavesNoResidue) {
    EXPECT_NE(fcs_compute(concat(sample_frame, bytes{0x54, 0xAC, 0x9B, 0xBD})), fcs_residue);
}

TEST(FcsWireBytes, ListsTheValueLeastSignificantByteFirst) {
    EXPECT_EQ(fcs_wire_bytes(0x54AC9BBDu), (std::array<std::uint8_t, 4>{0xBD, 0x9B, 0xAC, 0x54}));
    EXPECT_EQ(fcs_wire_bytes(0x0000000Au), (std::array<std::uint8_t, 4>{0x0A, 0x00, 0x00, 0x00}));
}

// Every byte value, so that characters from 0x80 up would show any sign extension.
TEST(FcsByteViews, CharactersAndStdBytesGiveTheSameFcsAsUnsignedBytes) {
    bytes all_values(256);
    for (std::size_t value = 0; value < all_values.size(); ++value) {
        all_values[value] = static_cast<std::uint8_t>(value ^ 0x80u);
    }
    const std::uint32_t expected = fcs_compute(all_values);
    const std::span<const std::uint8_t> octets{all_values};
    const std::string text(all_values.begin(), all_values.end());
    ASSERT_LT(static_cast<signed char>(text.front()), 0);

    EXPECT_EQ(fcs_compute(std::as_bytes(octets)), expected);
    EXPECT_EQ(fcs_compute(text), expected);
    EXPECT_EQ(fcs_compute(std::string_view{text}), expected);
    EXPECT_EQ(fcs_update(fcs_compute(text.substr(0, 100)), std::as_bytes(octets.subspan(100))),
              expected);
    EXPECT_EQ(fcs_update(fcs_compute(std::as_bytes(octets.first(100))),
                         std::string_view{text}.substr(100)),
              expected);
}

TEST(FcsByteViews, StringViewsCoverTheirCharactersAndNoTerminator) {
    using namespace std::string_view_literals;
    EXPECT_EQ(fcs_compute("123456789"sv), 0xCBF43926u);
    EXPECT_EQ(fcs_compute(""sv), 0u);
    EXPECT_EQ(fcs_compute("\0\0"sv), fcs_compute(bytes{0, 0}));
}

// A frame of bytes held as chars, as driver buffers often are: every byte counts, the
// zero bytes and those past them included, whatever container holds them.
TEST(FcsByteViews, CharContainersCoverAllTheirBytes) {
    std::array<char, sample_frame.size()> frame{};
    std::transform(sample_frame.begin(), sample_frame.end(), frame.begin(),
                   [](std::uint8_t byte) { return static_cast<char>(byte); });
    ASSERT_EQ(frame[5], '\0');
    const std::vector<char> vector(frame.begin(), frame.end());
    const std::string string(frame.begin(), frame.end());
    const std::span<const char> whole{frame};
    const auto results = std::to_array<std::pair<const char*, std::uint32_t>>({
        {"std::array<char, 18>", fcs_compute(frame)},
        {"std::vector<char>", fcs_compute(vector)},
        {"std::span<const char>", fcs_compute(whole)},
        {"std::span<char>", fcs_compute(std::span<char>{frame})},
        {"std::string", fcs_compute(string)},
        {"resumed over std::span<const char>",
         fcs_update(fcs_compute(whole.first(6)), whole.subspan(6))},
    });
    for (const auto& [name, fcs] : results) {
        EXPECT_EQ(fcs, 0x54AC9BBDu) << name;
    }
}

enum class octet : std::uint8_t {};

// Every way of passing bytes, each given the same bytes: the overload whole, and resumed.
struct byte_overload {
    const char* name;
    std::uint32_t (*compute)(std::span<const std::uint8_t>);
    std::uint32_t (*update)(std::uint32_t, std::span<const std::uint8_t>);
};

template <typename Container>
Container copied(std::span<const std::uint8_t> input) {
    Container container(input.size(), {});
    std::transform(input.begin(), input.end(), container.begin(), [](std::uint8_t byte) {
        return static_cast<typename Container::value_type>(byte);
    });
    return container;
}

// Each overload as a caller calls it, from a container that owns the bytes where it needs one.
template <typename Container>
constexpr byte_overload container_overload(const char* name) {
    return {
        name,
        [](std::span<const std::uint8_t> input) { return fcs_compute(copied<Container>(input)); },
        [](std::uint32_t value, std::span<const std::uint8_t> input) {
            return fcs_update(value, copied<Container>(input));
        }};
}

template <typename View, typename Container>
constexpr byte_overload view_overload(const char* name) {
    return {name,
            [](std::span<const std::uint8_t> input) {
                const auto owner = copied<Container>(input);
                return fcs_compute(View{owner.data(), owner.size()});
            },
            [](std::uint32_t value, std::span<const std::uint8_t> input) {
                const auto owner = copied<Container>(input);
                return fcs_update(value, View{owner.data(), owner.size()});
            }};
}

constexpr auto every_byte_form = std::to_array<byte_overload>({
    {"std::span<const std::uint8_t>", [](auto input) { return fcs_compute(input); },
     [](std::uint32_t value, auto input) { return fcs_update(value, input); }},
    {"std::span<const std::byte>", [](auto input) { return fcs_compute(std::as_bytes(input)); },
     [](std::uint32_t value, auto input) { return fcs_update(value, std::as_bytes(input)); }},
    {"pointer and count", [](auto input) { return fcs_compute(input.data(), input.size()); },
     [](std::uint32_t value, auto input) { return fcs_update(value, input.data(), input.size()); }},
    view_overload<std::string_view, std::string>("std::string_view"),
    view_overload<std::u8string_view, std::u8string>("std::u8string_view"),
    view_overload<std::span<const char>, std::vector<char>>("std::span<const char>"),
    view_overload<std::span<const char8_t>, std::vector<char8_t>>("std::span<const char8_t>"),
    container_overload<std::string>("std::string"),
    container_overload<std::u8string>("std::u8string"),
    container_overload<std::vector<char>>("std::vector<char>"),
    container_overload<std::vector<char8_t>>("std::vector<char8_t>"),
    container_overload<std::vector<std::uint8_t>>("std::vector<std::uint8_t>"),
    container_overload<std::vector<std::int8_t>>("std::vector<std::int8_t>"),
    container_overload<std::vector<octet>>("std::vector of a one-byte enum"),
    view_overload<std::span<const signed char>, std::vector<signed char>>(
        "std::span<const signed char>"),
});

// Every start off a word boundary, so that an overload that reads past its end or loses a byte
// on the way in shows; resumed from the FCS of bytes before it.
// NOLINTBEGIN(bugprone-easily-swappable-parameters): swapped, the checks fail, not pass
void expect_overload_from_every_start(const byte_overload& overload,
                                      std::span<const std::uint8_t> buffer,
                                      std::span<const std::uint8_t> before, std::size_t length) {
    // NOLINTEND(bugprone-easily-swappable-parameters)
    for (std::size_t start = 0; start < 4; ++start) {
        const std::span<const std::uint8_t> input = buffer.subspan(start, length);
        ASSERT_EQ(overload.compute(input), crc32_by_definition(input))
            << overload.name << ", length " << length << ", start " << start;
        ASSERT_EQ(overload.update(fcs_compute(before), input),
                  crc32_by_definition(concat(before, input)))
            << overload.name << " resumed, length " << length << ", start " << start;
    }
}

// Every length to 64 and some around the word steps and the streams, so that an overload that
// rounds its size shows.
TEST(FcsByteOverloads, EveryOverloadGivesTheStandardFcsAtEveryLength) {
    std::mt19937 generator(64u);
    constexpr std::size_t longest = 2 * fcs_avx2_block_length + 3;
    const bytes buffer = random_bytes(generator, longest + 3);
    const bytes before = random_bytes(generator, 7);
    std::vector<std::size_t> lengths(65);
    std::iota(lengths.begin(), lengths.end(), 0);
    lengths.insert(lengths.end(), {FCS_CRC_STREAMS_FROM - 1, FCS_CRC_STREAMS_FROM,
                                   FCS_CRC_STREAMS_FROM + 1, FCS_CRC_STREAMS_FROM + 3,
                                   4 * fcs_avx2_lane_count * fcs_avx2_head_lane_step + 7, longest});
    for (const auto& overload : every_byte_form) {
        for (const std::size_t length : lengths) {
            expect_overload_from_every_start(overload, buffer, before, length);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

// The C macros mean what the C++ constants do: a frame followed by its FCS, its bytes in
// the macro's order, leaves the macro's residue, through the C interface alone.
TEST(FcsPointerOverloads, TheWireBytesOfTheCMacroLeaveItsResidue) {
    std::mt19937 generator(99u);
    bytes frame = random_bytes(generator, 60);
    const std::uint32_t fcs = fcs_compute(frame.data(), frame.size());
    for (unsigned k = 0; k < 4; ++k) {
        frame.push_back(FCS_WIRE_BYTE(fcs, k));
    }
    EXPECT_EQ(fcs_compute(frame.data(), frame.size()), FCS_RESIDUE);
    frame.back() ^= 0x80u;
    EXPECT_NE(fcs_compute(frame.data(), frame.size()), FCS_RESIDUE);
}

// Catalogues give the residue as the register before its final complement, 0xDEBB20E3;
// the module returns the complemented FCS, so its residue is that value's complement.
TEST(FcsCompute, TheResidueIsTheComplementOfTheCataloguedRegister) {
    EXPECT_EQ(~fcs_residue, 0xDEBB20E3u);
    EXPECT_EQ(fcs_compute(concat(sample_frame, fcs_wire_bytes(0x54AC9BBDu))), fcs_residue);
}

// Braced lists and initializer_lists of one-byte values are their bytes, computed and
// continued from a value. (What the refused calls' advice gives is followed and checked by
// follow_advice.sh, from the compilers' own messages.)
TEST(FcsByteViews, BracedListsOfBytesAreTheirBytes) {
    constexpr std::uint32_t value = 0x54AC9BBDu;
    const std::initializer_list<std::uint8_t> listed = {0x31, 0x32, 0x33};
    EXPECT_EQ(fcs_compute(listed), crc32_by_definition(bytes{0x31, 0x32, 0x33}));
    EXPECT_EQ(fcs_update(value, listed), fcs_update(value, bytes{0x31, 0x32, 0x33}));
    EXPECT_EQ(fcs_compute({std::byte{0x31}, std::byte{0x32}}),
              crc32_by_definition(bytes{0x31, 0x32}));
    EXPECT_EQ(fcs_update(value, {'1', '2'}), fcs_update(value, bytes{0x31, 0x32}));
    EXPECT_EQ(fcs_compute({true, false, true}), crc32_by_definition(bytes{1, 0, 1}));
}

TEST(FcsPointerOverloads, NullPointerWithNoBytesGivesTheValueItWasGiven) {
    EXPECT_EQ(fcs_compute(nullptr, 0), 0u);
    EXPECT_EQ(fcs_update(0x54AC9BBDu, nullptr, 0), 0x54AC9BBDu);
}

TEST(FcsCompute, EveryOneByteInputMatchesOracles) {
    for (unsigned value = 0; value < 256; ++value) {
        SCOPED_TRACE(value);
        expect_standard_crc32(bytes{static_cast<std::uint8_t>(value)});
    }
}

TEST(FcsCompute, EveryTwoByteInputMatchesOracles) {
    for (unsigned value = 0; value < 65536; ++value) {
        const bytes input{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
        const std::uint32_t fcs = fcs_compute(input);
        for (const auto& oracle : crc32_oracles) {
            ASSERT_EQ(fcs, oracle.compute(input)) << oracle.name << ", input " << value;
        }
    }
}

TEST(FcsCompute, RandomInputsOfManyLengthsMatchOracles) {
    std::mt19937 generator(20261221u);
    for (std::size_t length = 0; length <= 65536; length += 1 + length / 8) {
        SCOPED_TRACE(length);
        expect_standard_crc32(random_bytes(generator, length));
    }
}

// Long inputs run in streams, short ones serially: every length from well below the point
// where streams start to well above it, so that every remainder past the last stream occurs.
TEST(FcsCompute, EveryLengthAroundTheStreamThresholdMatchesOracles) {
    std::mt19937 generator(128u);
    for (std::size_t length = 64; length <= 640; ++length) {
        SCOPED_TRACE(length);
        expect_standard_crc32(random_bytes(generator, length));
    }
}

// Four bytes go in at a time from the first word boundary on: every start from a
// boundary, with every length around the words, the bytes before and after them, and the
// point where streams start.
TEST(FcsCompute, EveryStartAndLengthAroundTheWordStepsMatchesOracles) {
    std::mt19937 generator(4u);
    const bytes buffer = random_bytes(generator, 160 + 3);
    for (std::size_t start = 0; start < 4; ++start) {
        for (std::size_t length = 0; length <= 160; ++length) {
            SCOPED_TRACE(testing::Message() << "start " << start << ", length " << length);
            expect_standard_crc32(std::span{buffer}.subspan(start, length));
            if (HasFailure()) {
                return;
            }
        }
    }
}

// Resumed from a value, across every split, for every start from a word boundary.
TEST(FcsUpdate, EverySplitFromEveryStartGivesTheWholeFcs) {
    std::mt19937 generator(40u);
    const bytes buffer = random_bytes(generator, 300 + 3);
    for (std::size_t start = 0; start < 4; ++start) {
        const std::span<const std::uint8_t> whole = std::span{buffer}.subspan(start, 300);
        const std::uint32_t expected = crc32_by_definition(whole);
        for (std::size_t split = 0; split <= whole.size(); ++split) {
            ASSERT_EQ(fcs_update(fcs_compute(whole.first(split)), whole.subspan(split)), expected)
                << "start " << start << ", split at " << split;
        }
    }
}

// Long enough that every one of eight streams is longer than 65535 bytes, so a stream length
// or offset kept in 16 bits would show.
TEST(FcsCompute, AHugeInputMatchesOracles) {
    std::mt19937 generator(16u);
    const bytes input = random_bytes(generator, (std::size_t{16} << 20) + 5);
    expect_standard_crc32(input);
}

// Inputs whose last byte is the last one before a page that cannot be read: a loop that
// reads even one byte past the end faults.
class FcsComputeAtTheEndOfMemory : public testing::Test {
  protected:
    void SetUp() override {
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        mapped_ = 2 * page_ + span_;
        // An anonymous mapping has no file: its descriptor is -1, as POSIX asks.
        constexpr int anonymous = MAP_PRIVATE | MAP_ANONYMOUS;
        // cppcheck-suppress invalidFunctionArg
        void* mapping = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, anonymous, -1, 0);
        ASSERT_NE(mapping, MAP_FAILED);
        memory_ = std::span{static_cast<std::uint8_t*>(mapping), mapped_};
        std::mt19937 generator(4096u);
        std::generate(memory_.begin(), memory_.end(),
                      [&generator] { return static_cast<std::uint8_t>(generator()); });
        ASSERT_EQ(mprotect(memory_.last(page_).data(), page_, PROT_NONE), 0);
    }
    void TearDown() override { munmap(memory_.data(), mapped_); }

    // The last `length` readable bytes.
    std::span<const std::uint8_t> ending_at_the_guard(std::size_t length) const {
        return memory_.first(mapped_ - page_).last(length);
    }

    static constexpr std::size_t span_ = 8192;

  private:
    std::size_t page_ = 0;
    std::size_t mapped_ = 0;
    std::span<std::uint8_t> memory_;
};

TEST_F(FcsComputeAtTheEndOfMemory, ReadsNoByteBeyondItsInput) {
    std::vector<std::size_t> lengths(301);
    std::iota(lengths.begin(), lengths.end(), 0);
    lengths.push_back(4099);
    lengths.push_back(span_);
    for (const std::size_t length : lengths) {
        const std::span<const std::uint8_t> input = ending_at_the_guard(length);
        ASSERT_EQ(fcs_compute(input), crc32_by_definition(input)) << "length " << length;
        ASSERT_EQ(fcs_update(0x54AC9BBDu, input.data(), input.size()),
                  fcs_update(0x54AC9BBDu, concat(input)))
            << "length " << length;
    }
}

// A way into the module by fcs_update's signature: fcs_update itself, or one form alone.
struct fcs_form {
    const char* name;
    std::uint32_t (*update)(std::uint32_t, const void*, std::size_t) noexcept;
};

#if FCS_TEST_FORMS && FCS_CRC_AVX2
// The AVX2 form and the portable one, side by side, each called directly: the dispatch
// runs one of them only, and only where the processor has AVX2.
const std::array<fcs_form, 2> fcs_forms{{{"AVX2", fcs_form_avx2}, {"portable", fcs_form_portable}}};

class FcsForms : public testing::Test {
  protected:
    void SetUp() override {
        if (!__builtin_cpu_supports("avx2")) {
            GTEST_SKIP() << "this processor has no AVX2";
        }
    }
};

// Every length up to a block and its head of 32 short lanes, from every start within a
// cache line, resumed from a value that changes with both.
TEST_F(FcsForms, EveryLengthFromEveryStartMatchesTheDefinition) {
    std::mt19937 generator(2048u);
    const bytes input = random_bytes(generator, fcs_avx2_block_length + 64);
    const std::span<const std::uint8_t> whole{input};
    for (std::size_t length = 0; length <= fcs_avx2_block_length; ++length) {
        for (std::size_t start = 0; start < 64; ++start) {
            const std::span<const std::uint8_t> piece = whole.subspan(start, length);
            const std::uint32_t resume = random_fcs(generator);
            const std::uint32_t expected = fcs_detail::fold_by_definition(resume, piece);
            for (const fcs_form& form : fcs_forms) {
                ASSERT_EQ(form.update(resume, piece.data(), piece.size()), expected)
                    << form.name << ", length " << length << ", start " << start;
            }
        }
    }
}

// Many blocks, carried from one to the next, in pairs and with an odd one first, with heads
// of every kind before them: none, the portable form's longest, and each of the AVX2 form's
// paths at its longest.
TEST_F(FcsForms, LongInputsMatchTheDefinition) {
    std::mt19937 generator(65536u);
    const bytes input = random_bytes(generator, (std::size_t{16} << 20) + 5);
    const std::span<const std::uint8_t> whole{input};
    std::vector<std::size_t> heads{0, fcs_avx2_from - 1, fcs_avx2_four_streams_up_to,
                                   fcs_avx2_block_length - 1};
    const std::vector<std::size_t> ends = head_lane_ends();
    heads.insert(heads.end(), ends.begin(), ends.end());
    std::vector<std::size_t> lengths{std::size_t{1} << 20, whole.size()};
    for (const std::size_t blocks : {1u, 2u, 3u, 5u, 32u}) {
        std::transform(
            heads.begin(), heads.end(), std::back_inserter(lengths),
            [blocks](std::size_t head) { return blocks * fcs_avx2_block_length + head; });
    }
    for (const std::size_t length : lengths) {
        const std::span<const std::uint8_t> piece = whole.first(length);
        const std::uint32_t resume = random_fcs(generator);
        const std::uint32_t expected = fcs_detail::fold_by_definition(resume, piece);
        for (const fcs_form& form : fcs_forms) {
            EXPECT_EQ(form.update(resume, piece.data(), piece.size()), expected)
                << form.name << ", length " << length;
        }
    }
}

TEST_F(FcsComputeAtTheEndOfMemory, NeitherFormReadsBeyondItsInput) {
    if (!__builtin_cpu_supports("avx2")) {
        GTEST_SKIP() << "this processor has no AVX2";
    }
    for (std::size_t length = 0; length <= span_;
         length += length < fcs_avx2_block_length + 64 ? 1 : 61) {
        const std::span<const std::uint8_t> input = ending_at_the_guard(length);
        const std::uint32_t expected = crc32_by_definition(input);
        for (const fcs_form& form : fcs_forms) {
            ASSERT_EQ(form.update(0, input.data(), input.size()), expected)
                << form.name << ", length " << length;
        }
    }
}
#endif

// fcs_update, and where the build has both forms and the processor AVX2, each form alone.
std::vector<fcs_form> every_form() {
    std::vector<fcs_form> forms{{"fcs_update", fcs_update}};
#if FCS_TEST_FORMS && FCS_CRC_AVX2
    if (__builtin_cpu_supports("avx2")) {
        forms.insert(forms.end(), fcs_forms.begin(), fcs_forms.end());
    }
#endif
    return forms;
}

// One byte short of each path, its first length and one past it, from every start within a
// cache line, in every build: the sanitizers' and the emulated targets' too, where the longer
// sweeps take every few lengths only.
TEST(FcsUpdate, EachPathsEdgesFromEveryStartMatchTheDefinition) {
    const std::vector<std::size_t> firsts = first_lengths_of_paths();
    std::mt19937 generator(4097u);
    const bytes input =
        random_bytes(generator, *std::max_element(firsts.begin(), firsts.end()) + 65);
    const std::span<const std::uint8_t> whole{input};
    const std::vector<fcs_form> forms = every_form();
    for (const std::size_t first : firsts) {
        for (std::size_t length = first - 1; length <= first + 1; ++length) {
            for (std::size_t start = 0; start < 64; ++start) {
                const std::span<const std::uint8_t> piece = whole.subspan(start, length);
                const std::uint32_t resume = random_fcs(generator);
                const std::uint32_t expected = fcs_detail::fold_by_definition(resume, piece);
                for (const fcs_form& form : forms) {
                    ASSERT_EQ(form.update(resume, piece.data(), piece.size()), expected)
                        << form.name << ", length " << length << ", start " << start;
                }
            }
        }
    }
}

// The splits of the longest input fall inside streams and lanes, on their edges and in the bytes
// past them, on both sides of the resume.
TEST(FcsUpdate, EverySplitPointGivesTheWholeFcs) {
    std::mt19937 generator(1518u);
    for (const std::size_t length : {1u, 18u, 257u, 1031u}) {
        const bytes input = random_bytes(generator, length);
        const std::span<const std::uint8_t> whole{input};
        const std::uint32_t expected = fcs_compute(whole);
        for (std::size_t split = 0; split <= length; ++split) {
            ASSERT_EQ(fcs_update(fcs_compute(whole.first(split)), whole.subspan(split)), expected)
                << "length " << length << ", split at " << split;
        }
    }
}

struct combined_pieces {
    std::size_t first_length;
    std::size_t second_length;
};

TEST(FcsCombine, GivesTheFcsOfBothPiecesOneAfterTheOther) {
    std::mt19937 generator(65536u);
    const auto cases = std::to_array<combined_pieces>({
        {0, 0},
        {0, 1},
        {1, 0},
        {0, 300},
        {300, 0},
        {1, 1},
        {18, 4},
        {64, 1454},
        {1518, 3},
        {4096, 4097},
    });
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.first_length << " + " << each.second_length);
        const bytes first = random_bytes(generator, each.first_length);
        const bytes second = random_bytes(generator, each.second_length);
        EXPECT_EQ(fcs_combine(fcs_compute(first), fcs_compute(second), second.size()),
                  fcs_compute(concat(first, second)));
    }
    for (int round = 0; round < 200; ++round) {
        const bytes first = random_bytes(generator, generator() % 600);
        const bytes second = random_bytes(generator, generator() % 600);
        ASSERT_EQ(fcs_combine(fcs_compute(first), fcs_compute(second), second.size()),
                  fcs_compute(concat(first, second)))
            << first.size() << " + " << second.size();
    }
}

TEST(FcsCombine, IsAssociativeOverThreePieces) {
    std::mt19937 generator(3u);
    for (int round = 0; round < 100; ++round) {
        const std::array<std::uint32_t, 3> fcs{random_fcs(generator), random_fcs(generator),
                                               random_fcs(generator)};
        const std::array<std::uint64_t, 2> length{generator() % 5000, generator() % 5000};
        ASSERT_EQ(
            fcs_combine(fcs_combine(fcs[0], fcs[1], length[0]), fcs[2], length[1]),
            fcs_combine(fcs[0], fcs_combine(fcs[1], fcs[2], length[1]), length[0] + length[1]))
            << length[0] << ", " << length[1];
    }
}

// Joining moves the first value up by x to the power of eight times the length.
TEST(FcsCombine, ShiftsTheFirstValueAsPolynomialDivisionDoes) {
    std::mt19937 generator(8u);
    for (const std::uint64_t length : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 127u, 128u, 1000u, 4099u}) {
        for (int round = 0; round < 8; ++round) {
            const std::uint32_t first = random_fcs(generator);
            ASSERT_EQ(fcs_combine(first, 0, length),
                      times_x_to_the_by_definition(first, 8 * length))
                << "first " << first << ", length " << length;
        }
    }
}

// Lengths no test could allocate, up to the largest count there is: joining with m and
// then n must equal joining with m + n.
TEST(FcsCombine, FollowsTheExponentRuleForHugeLengths) {
    std::mt19937_64 generator(64u);
    constexpr std::uint64_t largest = ~std::uint64_t{0};
    for (int round = 0; round < 100; ++round) {
        const std::uint64_t first_length = generator() >> 1;
        const std::uint64_t then_length = generator() >> 1;
        const auto first = static_cast<std::uint32_t>(generator());
        const auto second = static_cast<std::uint32_t>(generator());
        ASSERT_EQ(fcs_combine(fcs_combine(first, 0, first_length), second, then_length),
                  fcs_combine(first, second, first_length + then_length))
            << first_length << " + " << then_length;
    }
    EXPECT_EQ(fcs_combine(fcs_combine(0x54AC9BBDu, 0, largest - 5), 0x2144DF1Cu, 5),
              fcs_combine(0x54AC9BBDu, 0x2144DF1Cu, largest));
}

TEST(FcsCombine, WithAnEmptySecondPieceReturnsTheFirst) {
    for (const std::uint32_t first : {0u, 1u, 0x54AC9BBDu, 0xFFFFFFFFu}) {
        EXPECT_EQ(fcs_combine(first, 0, 0), first);
    }
}

// The contract asks for the FCS of exactly second_length bytes; any other second value
// is xored into the result as it is. Pinned so that the behaviour cannot drift unseen.
TEST(FcsCombine, XorsInASecondValueThatBreaksTheContract) {
    EXPECT_EQ(fcs_combine(0x12345678u, 0xDEADBEEFu, 0), 0x12345678u ^ 0xDEADBEEFu);
    std::mt19937_64 generator(1213u);
    for (int round = 0; round < 100; ++round) {
        const auto first = static_cast<std::uint32_t>(generator());
        const auto second = static_cast<std::uint32_t>(generator());
        const std::uint64_t length = generator() >> (generator() % 64);
        ASSERT_EQ(fcs_combine(first, second, length), fcs_combine(first, 0, length) ^ second)
            << length;
    }
}

// Generated once, an operator joins any pair whose second piece has that length.
TEST(FcsCombineOperator, AppliedGivesWhatFcsCombineGives) {
    std::mt19937_64 generator(4096u);
    constexpr std::uint64_t largest = ~std::uint64_t{0};
    std::vector<std::uint64_t> lengths{
        0, 1, 3, 4, 7, 8, 18, 1518, 0xFFFFFFFFu, 0x100000000u, largest - 1, largest};
    for (int round = 0; round < 200; ++round) {
        lengths.push_back(generator() >> (generator() % 64));
    }
    for (const std::uint64_t length : lengths) {
        const std::uint32_t length_operator = fcs_combine_operator(length);
        for (int pair = 0; pair < 4; ++pair) {
            const auto first = static_cast<std::uint32_t>(generator());
            const auto second = static_cast<std::uint32_t>(generator());
            ASSERT_EQ(fcs_combine_apply(first, second, length_operator),
                      fcs_combine(first, second, length))
                << length;
        }
    }
}

#if FCS_TEST_WITH_ZLIB
// fcs_update continues from a value as zlib's crc32(value, buf, len) does (and so Python's
// zlib.crc32(data, value), which calls it), from any value, finished FCS or not.
TEST(FcsUpdate, ContinuesFromAnyValueAsZlibCrc32Does) {
    std::mt19937 generator(32u);
    for (int round = 0; round < 500; ++round) {
        const auto value = static_cast<std::uint32_t>(generator());
        const bytes input = random_bytes(generator, generator() % 300);
        ASSERT_EQ(fcs_update(value, input), zlib_crc32_update(value, input))
            << "value " << value << ", length " << input.size();
    }
    EXPECT_EQ(fcs_update(0xFFFFFFFFu, bytes{}), 0xFFFFFFFFu);
}

// Past the AVX2 form's first block, to three of them and a fourth head run by its four
// streams: every length from every start off a 64-byte boundary, resumed from a value that is
// not 0, through fcs_update and, where the build has both forms and the processor AVX2, each
// form called directly, against zlib. Up to a block the forms' own test above holds every
// length. Builds that run many times slower (sanitizers, emulated targets) take every
// FCS_TEST_LONG_LENGTH_STRIDE-th length past the first block; the variable of that name in the
// environment, which CI sets under QEMU, overrides it. The edges of the paths are held from
// every start in every build by the test of them below.
#ifdef FCS_TEST_LONG_LENGTH_STRIDE
constexpr std::size_t long_length_stride = FCS_TEST_LONG_LENGTH_STRIDE;
#else
constexpr std::size_t long_length_stride = 1;
#endif
TEST(FcsUpdate, EveryLengthPastThreeAvx2BlocksFromEveryStartMatchesZlib) {
    constexpr std::size_t longest = 3 * fcs_avx2_block_length + fcs_avx2_from + 8;
    std::size_t stride = long_length_stride;
    if (const char* given = std::getenv("FCS_TEST_LONG_LENGTH_STRIDE")) {
        stride = std::max<std::size_t>(1, std::strtoul(given, nullptr, 10));
    }
    std::mt19937 generator(6200u);
    const bytes input = random_bytes(generator, longest + 64);
    const std::span<const std::uint8_t> whole{input};
    const std::vector<fcs_form> forms = every_form();
    std::size_t checked = 0;
    for (std::size_t length = fcs_avx2_block_length + 1; length <= longest; length += stride) {
        for (std::size_t start = 0; start < 64; ++start) {
            const std::span<const std::uint8_t> piece = whole.subspan(start, length);
            const std::uint32_t resume = random_fcs(generator) | 1u;
            const std::uint32_t expected = zlib_crc32_update(resume, piece);
            for (const fcs_form& form : forms) {
                ASSERT_EQ(form.update(resume, piece.data(), piece.size()), expected)
                    << form.name << ", length " << length << ", start " << start
                    << ", resumed from " << resume;
            }
        }
        ++checked;
    }
    RecordProperty("lengths", static_cast<int>(checked));
    EXPECT_GE(checked, (longest - fcs_avx2_block_length) / stride);
}

// zlib's join as a further oracle, over lengths up to its largest (a signed 64-bit count).
TEST(FcsCombine, MatchesZlibOverLengthsBelow2To63) {
    std::mt19937_64 generator(63u);
    for (int round = 0; round < 2000; ++round) {
        const std::uint64_t length = (generator() >> 1) >> (generator() % 63);
        const auto first = static_cast<std::uint32_t>(generator());
        const std::uint32_t second = length == 0 ? 0 : static_cast<std::uint32_t>(generator());
        ASSERT_EQ(fcs_combine(first, second, length), zlib_crc32_combine(first, second, length))
            << "length " << length;
    }
}
#endif

}  // namespace
