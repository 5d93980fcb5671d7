#pragma once

#include <stdexcept>

// Raised when a settings object is asked to take the settings of an object it cannot copy.
class EDazAssignError : public std::runtime_error
{
public:
    // "Cannot assign a <source class> to a <destination class>", "nil" for no source.
    EDazAssignError(const char *sourceClass, const char *destinationClass);
};

// An object whose settings can be copied into another one of a suitable kind. The copy
// always lands in the destination's own objects; nothing is handed over.
class TDazPersistent
{
public:
    virtual ~TDazPersistent() = default;

    // Takes the settings of source by running the source's CopyTo.
    void CopyFrom(const TDazPersistent *source);

    // Copies this object's settings into destination; refuses every destination by default.
    virtual void CopyTo(TDazPersistent *destination) const;

    virtual const char *ClassName() const = 0;
};
