/*
 * Loads lists of skin names from a JSON design file and draws customers' looks from them. The body
 * index ties the methods together: GenerateRandomSkin draws it, derives the race from it and
 * reuses it for the face, while GenerateSpecialSkin goes back from a race to the index. That only
 * works while the body and face lists keep the tone order 0 Euro, 1 Asian, 2 Afro. GetHairSkinName
 * needs just the hair styles and rewrites an existing path. Missing names come out as empty
 * strings, not as errors.
 */
#include "game/simulation/customers/customer_cloth_data.h"

#include "backend/bounded_json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/startup/design/design_asset_file.h"

#include <nlohmann/json.hpp>

namespace veloria {

std::string_view RaceSkinName(CustomerData::Race race) {
    switch (race) {
        case CustomerData::Race::Asian:
            return "asian";
        case CustomerData::Race::Afro:
            return "afro";
        default:
            return "euro";
    }
}

namespace {

// The empty check must come first, as the inclusive range would otherwise run from 0 to -1. The
// result refers into the list or to a static empty string, so it is valid only while the list is
// unchanged.
const std::string& Pick(engine::Random& random, const std::vector<std::string>& list) {
    static const std::string kNone;
    if (list.empty()) return kNone;
    return list[static_cast<std::size_t>(
        random.Range(std::int64_t{0}, static_cast<std::int64_t>(list.size()) - 1))];
}

// Accepts an index past the end, so a face list shorter than the body list gives an empty name.
const std::string& At(const std::vector<std::string>& list, std::size_t index) {
    static const std::string kNone;
    return index < list.size() ? list[index] : kNone;
}

// The inverse of the body-to-race choice in GenerateRandomSkin; change both together.
std::size_t RaceIndex(CustomerData::Race race) {
    return race == CustomerData::Race::Afro ? 2 : race == CustomerData::Race::Asian ? 1 : 0;
}

}  // namespace

std::optional<CustomerClothData> CustomerClothData::Load(const std::filesystem::path& file,
                                                         std::string* error) {
    // An unreadable file becomes a null JSON value, which is not an object, and so fails in the
    // same branch as malformed text.
    const auto text = ReadDesignFile(file);
    const auto document = text ? backend::ParseBoundedJson(*text) : nlohmann::json();
    if (document.is_discarded() || !document.is_object()) {
        if (error) *error = file.string() + " is not a readable catalogue";
        return std::nullopt;
    }
    CustomerClothData data;
    // An absent key counts as success and keeps the list's default, which matters for the built-in
    // hair styles. A key holding an empty array does clear them.
    const auto read = [&](const char* key, std::vector<std::string>& into) {
        if (!document.contains(key)) return true;
        const auto& list = document.at(key);
        if (!list.is_array()) return false;
        into.clear();
        for (const auto& name : list) {
            if (!name.is_string()) return false;
            into.push_back(name.get<std::string>());
        }
        return true;
    };
    if (!read("_bodySkins", data.BodySkins) || !read("_topClothSkins", data.TopClothSkins) ||
        !read("_botClothSkins", data.BotClothSkins) || !read("_faceSkins", data.FaceSkins) ||
        !read("_hairSkins", data.HairSkins) || !read("_hairs", data.Hairs)) {
        if (error) *error = file.string() + " has a skin list that is not a list of names";
        return std::nullopt;
    }
    return data;
}

std::vector<std::string> CustomerClothData::GenerateRandomSkin(engine::Random& random,
                                                               CustomerData::Race& race) const {
    // With no bodies the index stays 0, so the race is Euro and the body name empty.
    const auto body = BodySkins.empty()
                          ? std::size_t{0}
                          : static_cast<std::size_t>(random.Range(
                                std::int64_t{0}, static_cast<std::int64_t>(BodySkins.size()) - 1));
    // Indices from 3 up count as Euro too: body 4 gives Euro with the fifth face.
    race = body == 2   ? CustomerData::Race::Afro
           : body == 1 ? CustomerData::Race::Asian
                       : CustomerData::Race::Euro;
    const std::string& top = Pick(random, TopClothSkins);
    const std::string& bottom = Pick(random, BotClothSkins);
    const std::string& hair = Pick(random, HairSkins);
    return {At(BodySkins, body), top, bottom, At(FaceSkins, body), hair};
}

std::vector<std::string> CustomerClothData::GenerateSpecialSkin(engine::Random& random,
                                                                CustomerData::Race race) const {
    // Both ends are inclusive, so rolls 0 to 7 pass and 8 to 100 give no special look.
    if (random.Range(std::int64_t{0}, std::int64_t{100}) >= 8) return {};
    const std::size_t index = RaceIndex(race);
    // The empty names hold the places of top, bottom and hair; the street look follows as a sixth
    // entry.
    return {At(BodySkins, index), "", "", At(FaceSkins, index), "", "homeless/homeless"};
}

// Swaps the style in the file name and keeps what follows it. For a man "a/b/pot_red" with the
// style "bob" becomes "a/b/bob_red"; for a woman "a/b/haircut_pot_red" becomes
// "a/b/haircut_bob_red".
std::string CustomerClothData::GetHairSkinName(engine::Random& random, const std::string& hairPath,
                                               bool isMale) const {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = hairPath.find('/', start);
        parts.push_back(hairPath.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts.size() < 3 || Hairs.empty()) {
        engine::log::Warning("The hair skin \"{}\" cannot be restyled", hairPath);
        return hairPath;
    }
    const std::string& style = Pick(random, Hairs);
    const std::size_t fileIndex = parts.size() < 4 ? 2 : 3;
    std::string file = parts[fileIndex];
    if (!isMale) {
        // Joins the number to the style so that its underscore is not taken for the one before the
        // colour. "haircut_disheveled_1_red" ends in the suffix "_red"; unjoined it would be
        // "_1_red".
        for (const auto& [from, to] :
             {std::pair{"disheveled_1", "disheveled1"}, std::pair{"disheveled_2", "disheveled2"}}) {
            if (const auto at = file.find(from); at != std::string::npos)
                file.replace(at, std::string_view(from).size(), to);
        }
        const std::size_t cut = file.find('_');
        if (cut == std::string::npos) {
            engine::log::Warning("The hair skin \"{}\" cannot be restyled", hairPath);
            return hairPath;
        }
        file = file.substr(cut + 1);
    }
    const std::size_t underscore = file.find('_');
    if (underscore == std::string::npos) {
        engine::log::Warning("The hair skin \"{}\" cannot be restyled", hairPath);
        return hairPath;
    }
    const std::string suffix = file.substr(underscore);
    const std::string newFile = isMale ? style + suffix : "haircut_" + style + suffix;
    std::string result = parts[0] + "/" + parts[1] + "/";
    if (fileIndex == 3) result += parts[2] + "/";
    return result + newFile;
}

}  // namespace veloria
