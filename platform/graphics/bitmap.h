#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/resource_id.h"

/// A bitmap of the program's resources, ready to be ORed into a picture.
class IBitmapHandle {
public:
    struct Pel {
        /// From the lower left corner.
        IPoint offset;
        std::uint32_t rgb;
    };

    /// Raises an `IException` if there is no such bitmap.
    explicit IBitmapHandle(IResourceId id);

    ISize size() const { return size_; }
    /// Those that are not black; the others would change nothing.
    const std::vector<Pel>& litPels() const { return litPels_; }

private:
    ISize size_;
    std::vector<Pel> litPels_;
};
