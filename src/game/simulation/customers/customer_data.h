#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

class CustomerClothData;
class CustomersFabric;

/// A customer's look and what a spawn resets it to.
struct CustomerData {
    /// The skin tone of a look.
    enum class Race : std::int32_t { Euro = 0, Asian = 1, Afro = 2 };

    std::vector<std::string> SkinsToCombine;
    CustomersFabric* Fabric = nullptr;
    /// 5 for a normal spawn; a longer wait lets the customer roll forced tips.
    float TimeToAwait = 5;
    Race VisitorRace = Race::Euro;
    /// Shown instead of the normal look when not empty.
    std::vector<std::string> SpecialSkins;
    const CustomerClothData* ClothData = nullptr;
};
BOOST_DESCRIBE_ENUM(CustomerData::Race, Euro, Asian, Afro)

/// "euro", "asian" or "afro", as procedure skins are named.
[[nodiscard]] std::string_view RaceSkinName(CustomerData::Race race);

}  // namespace veloria
