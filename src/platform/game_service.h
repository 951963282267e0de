#pragma once

#include <functional>
#include <string>

namespace platform {

enum class GameServiceStatus { Success, InternalError, Cancelled };

/// The platform's game service: proves which device is playing, and hands out one-time codes that the
/// backend exchanges for that device's account.
class IGameService {
public:
    virtual ~IGameService() = default;
    virtual void Authenticate(std::function<void(GameServiceStatus)> done) = 0;
    /// An empty code means none could be had.
    virtual void RequestServerCode(std::function<void(const std::string& code)> done) = 0;
};

}  // namespace platform
