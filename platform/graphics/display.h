#pragma once

struct DisplayCapabilities {
    /// Of the screen, in pels.
    int height;
    /// Pels per metre.
    double horizontalResolution;
    double verticalResolution;
};
