#pragma once

#include "game/simulation/customers/customer_data.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace veloria {

/// The skin names of one sex's customers, and the random looks made of them: a body, a top, a bottom, a
/// face and a hair style, now and then a special look, and a new hair style after a haircut.
class CustomerClothData {
public:
    std::vector<std::string> BodySkins;  ///< the index is the skin tone: 0 Euro, 1 Asian, 2 Afro
    std::vector<std::string> TopClothSkins;
    std::vector<std::string> BotClothSkins;
    std::vector<std::string> FaceSkins;  ///< index-aligned with the bodies
    std::vector<std::string> HairSkins;
    std::vector<std::string> Hairs{"undercut", "pot", "beam", "bob", "african", "dreadlocks"};

    /// The catalogue in a design file (`_bodySkins`, `_topClothSkins` ...), or nothing with the reason.
    [[nodiscard]] static std::optional<CustomerClothData> Load(const std::filesystem::path& file,
                                                               std::string* error = nullptr);

    /// Five skins (body, top, bottom, face, hair) and the race of the body drawn. Missing lists give empty
    /// names, which the skeleton skips.
    [[nodiscard]] std::vector<std::string> GenerateRandomSkin(engine::Random& random,
                                                              CustomerData::Race& race) const;
    /// Empty most of the time; in 8 of 101 spawns the street look over the race's body and face.
    [[nodiscard]] std::vector<std::string> GenerateSpecialSkin(engine::Random& random,
                                                               CustomerData::Race race) const;
    /// The hair skin after a haircut in a random style and the same colour; `hairPath` itself when it is
    /// not a path this catalogue can restyle.
    [[nodiscard]] std::string GetHairSkinName(engine::Random& random, const std::string& hairPath,
                                              bool isMale) const;
};

}  // namespace veloria
