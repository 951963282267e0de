#pragma once

#include <memory>

namespace engine {

/// Read side of a cancellation: cheap to copy, and still readable after its source is gone.
class CancellationToken {
public:
    CancellationToken() = default;  ///< never cancelled
    [[nodiscard]] bool IsCancellationRequested() const {
        return (_state && *_state) || (_other && _other->IsCancellationRequested());
    }
    explicit operator bool() const { return IsCancellationRequested(); }

    /// A token that is cancelled when either of two is.
    [[nodiscard]] static CancellationToken Any(const CancellationToken& a, const CancellationToken& b);

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> state) : _state(std::move(state)) {}
    std::shared_ptr<const bool> _state;
    std::shared_ptr<const CancellationToken> _other;
};

/// Cancels the waits of tasks that were given its token. Cancelling twice, or after `Dispose`, is harmless; a
/// disposed source's token stays readable.
class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<bool>(false)) {}
    void Cancel() { *_state = true; }
    [[nodiscard]] bool IsCancellationRequested() const { return *_state; }
    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }
    /// Cancels and starts over with a fresh token, for loops that restart.
    void Reset() {
        Cancel();
        _state = std::make_shared<bool>(false);
    }

private:
    std::shared_ptr<bool> _state;
};

inline CancellationToken CancellationToken::Any(const CancellationToken& a, const CancellationToken& b) {
    CancellationToken out = a;
    out._other = std::make_shared<const CancellationToken>(b);
    return out;
}

}  // namespace engine
