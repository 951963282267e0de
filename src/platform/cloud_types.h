#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// How long a cloud call may take before it is answered with a failure.
inline constexpr std::chrono::milliseconds kDefaultCallLimit = std::chrono::seconds(15);

/// The end of a cloud call, as the game's services tell them apart.
enum class Outcome { Done, Cancelled, Failed };

/// Why the backend refused a call, where asking again cannot help.
enum class Refusal : std::uint8_t { None, TooLarge, StorageFull };

struct CallResult {
    Outcome outcome = Outcome::Failed;
    /// For failures: what went wrong. A refusal of the database contains "Permission denied".
    std::string error;
    Refusal refusal = Refusal::None;

    [[nodiscard]] bool Ok() const { return outcome == Outcome::Done; }
};

/// The signed-in backend account.
struct CloudUser {
    std::string id;
    std::string displayName;
    bool anonymous = false;
};

struct SignInResult {
    CallResult result;
    std::optional<CloudUser> user;
};

struct TokenResult {
    CallResult result;
    std::string token;
};

/// A node read has three distinct ends besides cancellation: it must never report "missing" for an error.
enum class NodeState { Exists, Missing, Failed, Cancelled };

struct NodeRead {
    NodeState state = NodeState::Failed;
    /// The node's raw JSON when it exists.
    std::string json;
    std::string error;
};

struct AddressResult {
    CallResult result;
    std::string address;
};

}  // namespace platform
