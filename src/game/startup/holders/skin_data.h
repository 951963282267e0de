#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace veloria {

enum class TargetPlatform : std::int32_t { Android = 0, IPhonePlayer = 1, Desktop = 2 };
BOOST_DESCRIBE_ENUM(TargetPlatform, Android, IPhonePlayer, Desktop)

/// One skin of the skeletal animation: its texture, skeleton and atlas files and the hash they were packed
/// with. It travels as data; the game reads the packaged files, not this record.
struct SkinData {
    std::string _rigTexture;
    std::string _rigJson;
    std::string _atlasAsset;
    std::int32_t _hash = 0;
    std::string Name;
    veloria::TargetPlatform TargetPlatform = veloria::TargetPlatform::Android;
};
BOOST_DESCRIBE_STRUCT(SkinData, (), (_rigTexture, _rigJson, _atlasAsset, _hash, Name, TargetPlatform))

}  // namespace veloria
