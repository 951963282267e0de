#pragma once

#include "game/tutorial/dialogue/dialogue_data.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// The faces of every speaker of the dialogues, one sprite name per emotion.
class DialoguePortraitsHolder {
public:
    /// One speaker's sprites; an empty field falls back to `defaultPortrait`. A sprite whose name holds
    /// "phone" is drawn inside the phone frame.
    struct ActorPortraits {
        std::string characterName;
        std::string defaultPortrait;
        std::string smilePortrait;
        std::string angerPortrait;
        std::string sadnessPortrait;
        std::string thinkingPortrait;
        std::string shyPortrait;
        std::string wonderingPortrait;
        std::string fearPortrait;
        std::string winkPortrait;
        std::string closedEyesPortrait;
        std::string lovelyPortrait;
        std::string yawnPortrait;
        std::string tirednessPortrait;
        std::string forcedSmilePortrait;
        std::string discontentPortrait;
        std::string arrogatePortrait;
        std::string suspectPortrait;
        std::string phoneSmile;

        /// The field of an emotion, or null for a value outside the table.
        [[nodiscard]] const std::string* Field(PortraitEmotions emotion) const;
    };

    /// Indexes the speakers by lower-cased name; a later entry of the same name is ignored.
    void Initialize();
    /// The sprite name of a speaker's emotion (its default when the emotion has none); empty for an unknown
    /// or empty name.
    [[nodiscard]] std::string GetPortrait(std::string_view name, PortraitEmotions emotion) const;
    [[nodiscard]] const ActorPortraits* Find(std::string_view name) const;

    std::vector<ActorPortraits> _portraits;

private:
    std::map<std::string, std::size_t, std::less<>> _sorted;
};

BOOST_DESCRIBE_STRUCT(DialoguePortraitsHolder::ActorPortraits, (),
                      (characterName, defaultPortrait, smilePortrait, angerPortrait, sadnessPortrait,
                       thinkingPortrait, shyPortrait, wonderingPortrait, fearPortrait, winkPortrait,
                       closedEyesPortrait, lovelyPortrait, yawnPortrait, tirednessPortrait,
                       forcedSmilePortrait, discontentPortrait, arrogatePortrait, suspectPortrait,
                       phoneSmile))
BOOST_DESCRIBE_STRUCT(DialoguePortraitsHolder, (), (_portraits))

/// The text in lower case (ASCII letters only: speaker names are ids).
[[nodiscard]] std::string LowerId(std::string_view text);

}  // namespace veloria
