#pragma once

/// While it lives, the host allocator fails once: after `successes` further allocations.
class AllocationFault
{
public:
    explicit AllocationFault(long successes);
    AllocationFault(AllocationFault const&) = delete;
    ~AllocationFault();

    bool Happened() const;
};
