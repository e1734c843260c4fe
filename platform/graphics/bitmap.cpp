/*
 * Turns an image stored from its top row down into a list of its nonblack pels, with y counted
 * upwards.
 */
#include "platform/graphics/bitmap.h"

#include "platform/base/resource_library.h"

IBitmapHandle::IBitmapHandle(IResourceId id) {
    const PelImage image = IResourceLibrary().loadBitmap(id);
    size_ = image.size;
    auto pel = image.pels.begin();
    for (int y = size_.height - 1; y >= 0; --y) {
        for (int x = 0; x < size_.width; ++x, ++pel) {
            if (*pel != 0) {
                litPels_.push_back({{x, y}, *pel});
            }
        }
    }
}
