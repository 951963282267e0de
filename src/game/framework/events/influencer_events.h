/*
 * Defines records that tie influencers to equipment slots and announce their unlocking and
 * upgrades. Both interfaces are declared here but not defined, so code that looks inside the
 * pointed-to objects must include their headers.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>

namespace veloria {

class IEquipment;
class IInfluencer;

// Records of the influencer collection.

struct OnInfluencerAssignedToEquipment {
    IInfluencer* Influencer = nullptr;
    IEquipment* Equipment = nullptr;
    // Defaults to 0, so an unset index reads the same as slot 0.
    std::int32_t SlotIndex = 0;
};
BOOST_DESCRIBE_STRUCT(OnInfluencerAssignedToEquipment, (), (Influencer, Equipment, SlotIndex))

struct OnInfluencerRemovedFromEquipment {
    IInfluencer* Influencer = nullptr;
    IEquipment* Equipment = nullptr;
    std::int32_t SlotIndex = 0;
};
BOOST_DESCRIBE_STRUCT(OnInfluencerRemovedFromEquipment, (), (Influencer, Equipment, SlotIndex))

/// The first card opened the influencer at level 1.
struct OnInfluencerBecameAvailable {
    IInfluencer* Influencer = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnInfluencerBecameAvailable, (), (Influencer))

struct OnInfluencerUpgraded {
    IInfluencer* Influencer = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnInfluencerUpgraded, (), (Influencer))

}  // namespace veloria
