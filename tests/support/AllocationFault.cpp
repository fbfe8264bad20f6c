#include "support/AllocationFault.h"

#include <new>

namespace {
// Negative while no fault is due. Of this thread alone, since Qt has threads of its own.
thread_local long successesLeft = -1;
} // namespace

// The host allocator is the form of `new` that does not throw, and a program may replace that.
void* operator new(std::size_t size, std::nothrow_t const& /*tag*/) noexcept
{
    if (successesLeft >= 0 && successesLeft-- == 0)
        return nullptr;
    return operator new(size);
}

AllocationFault::AllocationFault(long successes)
{
    successesLeft = successes;
}

AllocationFault::~AllocationFault()
{
    successesLeft = -1;
}

bool AllocationFault::Happened() const
{
    return successesLeft < 0;
}
