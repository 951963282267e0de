#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace veloria {

/// The advisor's expression for a line; each plays one animation of its skeleton.
enum class Emotions : std::int32_t { normal = 0, satisfaction = 1, haughtiness = 2, wonder = 3, sad = 4 };
BOOST_DESCRIBE_ENUM(Emotions, normal, satisfaction, haughtiness, wonder, sad)

/// One line of the advisor, as designers write it inside tutorial nodes.
struct AvatarKey {
    /// What `AdditionalArgs` names.
    enum class AdditionalArgsType : std::int32_t {
        None = 0,
        /// A task of the current to-do list; its target value replaces "*" in the text.
        Number = 2,
        /// A text key; its text replaces "@" in the text.
        LocalizationKey = 4,
    };

    /// The line's text key, and also the spotlight id of the line.
    std::string Key;
    Emotions Emotion = Emotions::normal;
    AdditionalArgsType ArgsType = AdditionalArgsType::None;
    std::string AdditionalArgs;
    /// Seconds the confirm button stays locked when the lines are played without an explicit delay.
    float StartDelay = 0.0f;

    friend bool operator==(const AvatarKey&, const AvatarKey&) = default;
};
BOOST_DESCRIBE_ENUM(AvatarKey::AdditionalArgsType, None, Number, LocalizationKey)
BOOST_DESCRIBE_STRUCT(AvatarKey, (), (Key, Emotion, ArgsType, AdditionalArgs, StartDelay))

}  // namespace veloria
