/*
 * Reads two percentages from a JSON design file and works out shares of a payoff with them. Load
 * starts from the defaults and replaces only the keys it finds, and it returns either a complete
 * config or nothing. Both calculations go through Share, which does the rounding and the range
 * checks.
 */
#include "game/simulation/customers/common_game_config.h"

#include "backend/bounded_json.h"
#include "game/startup/design/design_asset_file.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace veloria {

namespace {

// With 33 percent, a payoff of 50 gives 16.5 and returns 16, and -50 returns -16.
std::int64_t Share(std::int64_t percents, std::int64_t payoff) {
    const float share = static_cast<float>(percents) / 100.0f * static_cast<float>(payoff);
    // Saturated: a share past the 64-bit range is the range's end, and an undefined one is nothing.
    if (std::isnan(share)) return 0;
    // The largest 64-bit integer rounds up to 2^63 as a float, which no longer fits. Equality must
    // therefore saturate too, since casting that value back would be undefined.
    if (share >= static_cast<float>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    if (share <= static_cast<float>(std::numeric_limits<std::int64_t>::min()))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(share);
}

}  // namespace

std::optional<CommonGameConfig> CommonGameConfig::Load(const std::filesystem::path& file,
                                                       std::string* error) {
    const auto text = ReadDesignFile(file);
    // A file that cannot be read becomes a JSON null, which the object check below rejects
    // together with malformed text.
    const auto document = text ? backend::ParseBoundedJson(*text) : nlohmann::json();
    if (document.is_discarded() || !document.is_object()) {
        if (error) *error = file.string() + " is not a readable config";
        return std::nullopt;
    }
    CommonGameConfig config;
    for (const auto& [key, into] :
         {std::pair{"_employeeTipsInPercents", &config.EmployeeTipsInPercents},
          std::pair{"_customerSavedMoneyInPercents", &config.CustomerSavedMoneyInPercents}}) {
        if (!document.contains(key)) continue;
        // A number written with a fraction, even 33.0, is refused, and the whole load fails with
        // it.
        if (!document.at(key).is_number_integer()) {
            if (error) *error = file.string() + ": " + key + " is not a whole number";
            return std::nullopt;
        }
        *into = document.at(key).get<std::int64_t>();
    }
    return config;
}

std::int64_t CommonGameConfig::CalculateEmployeeTips(std::int64_t payoff) const {
    return Share(EmployeeTipsInPercents, payoff);
}

std::int64_t CommonGameConfig::CalculateCustomerSavedMoney(std::int64_t payoff) const {
    return Share(CustomerSavedMoneyInPercents, payoff);
}

}  // namespace veloria
