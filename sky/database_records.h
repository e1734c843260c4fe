#pragma once

// The records of the star database, byte for byte. Angles are radians.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the records are used as they lie in the file");

/// A number that may lie at any address, and is therefore copied out to be used.
template <typename Number>
class Unaligned {
public:
    Unaligned(Number value) : bytes_(std::bit_cast<Bytes>(value)) {}
    operator Number() const { return std::bit_cast<Number>(bytes_); }

private:
    using Bytes = std::array<std::byte, sizeof(Number)>;
    Bytes bytes_;
};

using ReservedField = std::array<std::byte, 4>;

struct DatabaseSectionHeader {
    /// In bytes, this header included.
    Unaligned<std::uint32_t> length;
    ReservedField reserved = {};
};

struct StarRecord {
    Unaligned<double> rightAscension;
    Unaligned<double> declination;
    /// Times 100.
    Unaligned<std::int16_t> magnitude;
    ReservedField reserved = {};
};

struct ConstellationLinePoint {
    /// The right ascension that ends the list. Any other below zero lifts the pen.
    static constexpr double endMarker = -2.0;
    static constexpr double penUpMarker = -1.0;

    Unaligned<double> rightAscension;
    Unaligned<double> declination;
};

struct DeepSkyRecord {
    ReservedField reserved = {};
    /// Padded with blanks, not terminated.
    std::array<char, 8> name;
    Unaligned<double> rightAscension;
    Unaligned<double> declination;
};

static_assert(sizeof(DatabaseSectionHeader) == 8 && sizeof(StarRecord) == 22);
static_assert(sizeof(ConstellationLinePoint) == 16 && sizeof(DeepSkyRecord) == 28);
