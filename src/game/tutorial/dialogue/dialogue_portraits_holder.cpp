/*
 * Finds the sprite name for a speaker and an emotion. Initialize indexes _portraits by lower-cased
 * name, Find looks a speaker up through that index, and GetPortrait picks the emotion's field.
 * Find sees nothing before Initialize has run, and the index holds positions in _portraits, so
 * Initialize must run again after the list changes.
 */
#include "game/tutorial/dialogue/dialogue_portraits_holder.h"

#include <cctype>

namespace veloria {

std::string LowerId(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

const std::string* DialoguePortraitsHolder::ActorPortraits::Field(PortraitEmotions emotion) const {
    switch (emotion) {
        case PortraitEmotions::Default:
            return &defaultPortrait;
        case PortraitEmotions::Smile:
            return &smilePortrait;
        case PortraitEmotions::Anger:
            return &angerPortrait;
        case PortraitEmotions::Sadness:
            return &sadnessPortrait;
        case PortraitEmotions::Thinking:
            return &thinkingPortrait;
        case PortraitEmotions::Shy:
            return &shyPortrait;
        case PortraitEmotions::Wondering:
            return &wonderingPortrait;
        case PortraitEmotions::Fear:
            return &fearPortrait;
        case PortraitEmotions::Wink:
            return &winkPortrait;
        case PortraitEmotions::ClosedEyes:
            return &closedEyesPortrait;
        case PortraitEmotions::Lovely:
            return &lovelyPortrait;
        case PortraitEmotions::Yawn:
            return &yawnPortrait;
        case PortraitEmotions::Tiredness:
            return &tirednessPortrait;
        case PortraitEmotions::ForcedSmile:
            return &forcedSmilePortrait;
        case PortraitEmotions::Discontent:
            return &discontentPortrait;
        case PortraitEmotions::Arrogance:
            return &arrogatePortrait;
        case PortraitEmotions::Suspect:
            return &suspectPortrait;
        case PortraitEmotions::PhoneSmile:
            return &phoneSmile;
    }
    return nullptr;
}

void DialoguePortraitsHolder::Initialize() {
    _sorted.clear();
    // emplace keeps the entry already there: with "Guest" at 0 and "GUEST" at 3, "guest" stays at
    // 0.
    for (std::size_t i = 0; i < _portraits.size(); ++i)
        _sorted.emplace(LowerId(_portraits[i].characterName), i);
}

const DialoguePortraitsHolder::ActorPortraits* DialoguePortraitsHolder::Find(std::string_view name) const {
    if (name.empty()) return nullptr;
    const auto it = _sorted.find(LowerId(name));
    return it == _sorted.end() ? nullptr : &_portraits[it->second];
}

std::string DialoguePortraitsHolder::GetPortrait(std::string_view name, PortraitEmotions emotion) const {
    const ActorPortraits* actor = Find(name);
    if (!actor) return {};
    const std::string* field = actor->Field(emotion);
    // An unknown emotion (null field) and an empty field both end at the default portrait, which
    // may itself be empty; callers have to expect an empty name even for a known speaker.
    return field && !field->empty() ? *field : actor->defaultPortrait;
}

}  // namespace veloria
