#pragma once

/// Root of the classes whose objects have an identity and are not copied.
class IVBase {
public:
    IVBase() = default;
    IVBase(const IVBase&) = delete;
    IVBase& operator=(const IVBase&) = delete;
    virtual ~IVBase() = default;
};
