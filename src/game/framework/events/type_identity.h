#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace veloria {

/// Names the kind of component that raised or is meant by an event (the sender of a grant, the window a
/// to-do task goes to). Types carry their name as an explicit constant, so identities compare by text:
///     struct DailyRewardsService { static constexpr std::string_view TypeName = "DailyRewardsService"; };
///     record.Sender = TypeIdentity::Of<DailyRewardsService>();
class TypeIdentity {
public:
    TypeIdentity() = default;
    explicit TypeIdentity(std::string name) : _name(std::move(name)) {}

    template <class T>
    [[nodiscard]] static TypeIdentity Of() {
        return TypeIdentity(std::string(T::TypeName));
    }

    /// The full name, possibly qualified ("Boosts::LootboxService"); empty for no type.
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool Empty() const { return _name.empty(); }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const TypeIdentity&) const = default;

    template <class T>
    [[nodiscard]] bool Is() const {
        return _name == T::TypeName;
    }

private:
    std::string _name;
};

}  // namespace veloria
