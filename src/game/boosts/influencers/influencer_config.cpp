/*
 * Stores the influencer configs by value and serves them through a second list of interface
 * pointers. That list points into `_configs`, so it is rebuilt by Index whenever the configs are
 * replaced.
 */
#include "game/boosts/influencers/influencer_config.h"

#include "engine/data/json_describe.h"

#include <utility>

namespace veloria {

InfluencerConfig::InfluencerConfig(std::string id, std::string name, InfluencerProfile profile,
                                   ::veloria::Rarity rarity, ::veloria::VeloriaClass veloriaClass,
                                   float baseRandomWeight, float baseMultiplier)
    : _id(std::move(id)),
      _name(std::move(name)),
      _rarity(rarity),
      _veloriaClass(veloriaClass),
      _profile(profile),
      _baseRandomWeight(baseRandomWeight),
      _baseMultiplier(baseMultiplier) {}

InfluencersConfigsContainer::InfluencersConfigsContainer(std::vector<InfluencerConfig> configs)
    : _configs(std::move(configs)) {
    Index();
}

bool InfluencersConfigsContainer::Load(std::string_view json, std::string* error) {
    // Parsing into a temporary keeps a failed read from touching the current list. On success the
    // old configs are destroyed, so pointers taken from GetAll or Get before the call must be
    // dropped.
    InfluencersConfigsContainer loaded;
    if (!engine::OverwriteFromJsonText(json, loaded, error)) return false;
    _configs = std::move(loaded._configs);
    Index();
    return true;
}

const IInfluencerConfig* InfluencersConfigsContainer::Get(std::string_view id) const {
    for (const IInfluencerConfig* config : _view)
        if (config->Id() == id) return config;
    return nullptr;
}

void InfluencersConfigsContainer::Index() {
    _view.clear();
    for (const auto& config : _configs) _view.push_back(&config);
}

}  // namespace veloria
