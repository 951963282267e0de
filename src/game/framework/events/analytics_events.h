#pragma once

#include "game/framework/rewards/loot_box_type.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace veloria {

/// One named value of an analytics event: a whole number, a decimal number, a text or a flag. The
/// constructors keep each literal in its own kind, so `{"level", 3}` stays a number and `{"tutorial", true}`
/// a flag.
class AnalyticsValue {
public:
    using Variant = std::variant<std::int64_t, double, std::string, bool>;

    AnalyticsValue() : _value(std::int64_t{0}) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    AnalyticsValue(T value) : _value(static_cast<std::int64_t>(value)) {}  // NOLINT: reads like the value
    template <class T>
        requires std::is_floating_point_v<T>
    AnalyticsValue(T value) : _value(static_cast<double>(value)) {}  // NOLINT
    template <class T>
        requires std::is_same_v<T, bool>
    AnalyticsValue(T value) : _value(value) {}                              // NOLINT
    AnalyticsValue(std::string value) : _value(std::move(value)) {}         // NOLINT
    AnalyticsValue(std::string_view value) : _value(std::string(value)) {}  // NOLINT
    AnalyticsValue(const char* value) : _value(std::string(value)) {}       // NOLINT

    [[nodiscard]] const Variant& Get() const { return _value; }
    bool operator==(const AnalyticsValue&) const = default;

private:
    Variant _value;
};

/// One analytics event; the analytics sink adds its common parameters and forwards it.
struct OnAnalyticsEvent {
    std::string id;
    std::map<std::string, AnalyticsValue> values;

    /// Builds an event of `id` from (name, value) pairs and raises it. The names of one push are distinct:
    /// a repeated name is logged, nothing is raised and the result is false.
    static bool Push(std::string_view id,
                     std::initializer_list<std::pair<std::string_view, AnalyticsValue>> values = {});
};
BOOST_DESCRIBE_STRUCT(OnAnalyticsEvent, (), (id, values))

/// The resources of one grant, for analytics.
struct OnResourceAnalyticsEvent {
    std::int32_t AdTickets = 0;
    std::int64_t CoinsAmount = 0;
    double ExperienceAmount = 0;
    std::int32_t HardAmount = 0;
    std::int32_t EventTickets = 0;
    std::int32_t EventStars = 0;
    std::string InfluencerId;
    veloria::LootBoxType LootBoxType = veloria::LootBoxType::None;
    std::string Source;
    std::string SubSource;
};
BOOST_DESCRIBE_STRUCT(OnResourceAnalyticsEvent, (),
                      (AdTickets, CoinsAmount, ExperienceAmount, HardAmount, EventTickets, EventStars,
                       InfluencerId, LootBoxType, Source, SubSource))

}  // namespace veloria
