/*
 * Copying runs from the source's side: CopyFrom only checks for null and calls the source's
 * CopyTo, whose base version throws, so a class supports copying by overriding CopyTo.
 */
#include "persistent.h"

#include <string>

EDazAssignError::EDazAssignError(const char *sourceClass, const char *destinationClass)
    : std::runtime_error(std::string("Cannot assign a ") + sourceClass + " to a " +
                         destinationClass)
{
}

void TDazPersistent::CopyFrom(const TDazPersistent *source)
{
    if (!source)
        throw EDazAssignError("nil", ClassName());
    source->CopyTo(this);
}

void TDazPersistent::CopyTo(TDazPersistent *destination) const
{
    throw EDazAssignError(ClassName(), destination ? destination->ClassName() : "nil");
}
