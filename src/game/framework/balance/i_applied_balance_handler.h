#pragma once

namespace veloria {

/// A design-data asset that derives cached values from its fields and rebuilds them once a balance snapshot
/// has overwritten those fields.
class IAppliedBalanceHandler {
public:
    virtual ~IAppliedBalanceHandler() = default;
    virtual void OnBalanceApplied() = 0;
};

}  // namespace veloria
