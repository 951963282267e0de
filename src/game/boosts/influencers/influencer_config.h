/*
 * Holds the design data of influencers as plain values behind read-only interfaces, and describes
 * the fields to Boost.Describe so that the JSON reader can fill them. The container owns the
 * configs and hands out pointers to them, which last only as long as its current list does.
 */
#pragma once

#include "game/boosts/influencers/i_influencer_config.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// One influencer as the designer writes it.
class InfluencerConfig final : public IInfluencerConfig {
public:
    InfluencerConfig() = default;
    InfluencerConfig(std::string id, std::string name, InfluencerProfile profile, ::veloria::Rarity rarity,
                     ::veloria::VeloriaClass veloriaClass, float baseRandomWeight, float baseMultiplier);

    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] std::string LocalizedName() const override { return "@" + _name; }
    [[nodiscard]] InfluencerProfile Profile() const override { return _profile; }
    [[nodiscard]] ::veloria::Rarity Rarity() const override { return _rarity; }
    [[nodiscard]] ::veloria::VeloriaClass VeloriaClass() const override { return _veloriaClass; }
    [[nodiscard]] float BaseRandomWeight() const override { return _baseRandomWeight; }
    [[nodiscard]] float BaseMultiplier() const override { return _baseMultiplier; }

private:
    std::string _id;
    std::string _name;
    ::veloria::Rarity _rarity = ::veloria::Rarity::None;
    ::veloria::VeloriaClass _veloriaClass = ::veloria::VeloriaClass::None;
    // These defaults stand for any config built without arguments, as when a list is about to be
    // filled from JSON.
    InfluencerProfile _profile = InfluencerProfile::None;
    float _baseRandomWeight = 0;
    // 1 is neutral: the bonus is the part above it, so 1 means +0%.
    float _baseMultiplier = 1;
    // Registers the private fields under these names. A new field has to be added here too, or
    // code that walks the described members will not see it.
    BOOST_DESCRIBE_CLASS(InfluencerConfig, (), (), (),
                         (_id, _name, _rarity, _veloriaClass, _profile, _baseRandomWeight, _baseMultiplier))
};

/// The designer's list of influencers (content/design/InfluencersConfigsContainer.json).
class InfluencersConfigsContainer final : public IInfluencersConfigsContainer {
public:
    InfluencersConfigsContainer() = default;
    explicit InfluencersConfigsContainer(std::vector<InfluencerConfig> configs);
    /// Reads the list from JSON; false, with the reason and the list unchanged, when it does not fit.
    bool Load(std::string_view json, std::string* error = nullptr);

    [[nodiscard]] const std::vector<const IInfluencerConfig*>& GetAll() const override { return _view; }
    [[nodiscard]] const IInfluencerConfig* Get(std::string_view id) const override;

private:
    void Index();

    std::vector<InfluencerConfig> _configs;
    // Points at the elements of `_configs` in the same order. It is left out of the description
    // below because it is derived and has to be rebuilt after loading.
    std::vector<const IInfluencerConfig*> _view;
    BOOST_DESCRIBE_CLASS(InfluencersConfigsContainer, (), (), (), (_configs))
};

}  // namespace veloria
