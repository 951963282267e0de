#pragma once

namespace veloria {

class CustomersFabric;

/// The salon's pool of customers, as features that lead one customer reach it: it is made when the salon's
/// world loads, after the scene is wired.
class ICustomersPool {
public:
    virtual ~ICustomersPool() = default;
    /// The pool; null before the salon's world has loaded.
    [[nodiscard]] virtual CustomersFabric* Fabric() const = 0;
};

}  // namespace veloria
