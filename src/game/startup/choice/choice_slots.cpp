/*
 * Draws the avatar and location slots and turns clicks on them into selections. Attributes store
 * the sprites, OnCreate finds the named child parts and puts the sprites on them, and UpdateView
 * then recolours the parts for the current state. Select reports to OnSelect first, so the owner
 * can reset the other slots, and only then shows its own slot as Active. Parts missing from the
 * template stay null and are skipped.
 */
#include "game/startup/choice/choice_slots.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/localization/localize.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cctype>

namespace veloria {

VELORIA_COMPONENT(CharapterSlot);
VELORIA_COMPONENT(LocationSlot);

// A value outside the described enumerators also gives "None".
std::string NameOf(CharacterAvatar avatar) { return boost::describe::enum_to_string(avatar, "None"); }
std::string NameOf(SalonLocation location) { return boost::describe::enum_to_string(location, "None"); }

namespace {

// Builds localization keys from enumerator names: "SantaMonica" becomes "SANTAMONICA". The lambda
// takes unsigned char because std::toupper is undefined for negative values.
std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void Tint(engine::Image* image, engine::Color color) {
    if (image) image->SetColor(color);
}

/// Border, text box and its shadow for each look of a location slot.
struct LocationColours {
    engine::Color border, textBox, shadow;
};
// Inactive leaves the switch for the final return, which also serves any value outside the
// enumeration.
LocationColours ColoursOf(LocationSlotState state) {
    switch (state) {
        case LocationSlotState::Active:
            return {engine::Color::FromHex("#D9467F"), engine::Color::FromHex("#FF7FA8"),
                    engine::Color::FromHex("#B23A6B")};
        case LocationSlotState::Completed:
            return {engine::Color::FromHex("#CEC6DA"), engine::Color::FromHex("#B9AECB"),
                    engine::Color::FromHex("#8C7FA3")};
        case LocationSlotState::Inactive:
            break;
    }
    return {engine::Color::FromHex("#C8AEF5"), engine::Color::FromHex("#9470DE"),
            engine::Color::FromHex("#6E4FB8")};
}

// Null when either the child or the component on it is missing, so callers must check the result.
template <class T>
T* Part(engine::Node& node, std::string_view name) {
    engine::Node* part = node.FindDeep(name);
    return part ? part->GetComponent<T>() : nullptr;
}

// Fails with a message both when the context has no sprite lookup and when the lookup does not
// find the name.
const engine::SpriteFrame* FindSprite(std::string_view name, engine::BuildContext& context,
                                      std::string& error) {
    const engine::SpriteFrame* frame = context.lookup.sprite ? context.lookup.sprite(name) : nullptr;
    if (!frame) error = "no sprite \"" + std::string(name) + "\"";
    return frame;
}

}  // namespace

bool CharapterSlot::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                 std::string& error) {
    // An unknown key returns false with the error untouched, while a missing sprite returns false
    // with the error filled in.
    if (key != "art") return false;
    _art = FindSprite(value, context, error);
    return _art != nullptr;
}

bool LocationSlot::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                std::string& error) {
    if (key == "art") return (_art = FindSprite(value, context, error)) != nullptr;
    if (key == "completedArt") return (_completedArtSprite = FindSprite(value, context, error)) != nullptr;
    return false;
}

// The one place where the stored art reaches the image, so the "art" attribute has to be set
// before this runs.
void CharapterSlot::OnCreate() {
    _button = GetNode().GetComponent<engine::Button>();
    _mainBackground = Part<engine::Image>(GetNode(), "Background");
    _border = Part<engine::Image>(GetNode(), "Border");
    _mainArt = Part<engine::Image>(GetNode(), "Art");
    _check = Part<engine::Image>(GetNode(), "Check");
    if (_mainArt && _art) _mainArt->SetSprite(_art);
    if (_button) _button->Clicked.Subscribe(*this, [this] { Select(); });
    // Brings the colours and the check mark in line with the initial state, whatever the template
    // shows.
    UpdateView(_state);
}

void CharapterSlot::Select() {
    // The selector's handler resets the other slots during this call; this slot's own look follows
    // after it.
    if (OnSelect) OnSelect(_charapter);
    UpdateView(CharapterSlotState::Active);
}

void CharapterSlot::UpdateView(CharapterSlotState state) {
    _state = state;
    const bool active = state == CharapterSlotState::Active;
    Tint(_mainBackground, active ? _activeBackground : _inactiveBackground);
    Tint(_border, active ? _activeBorder : _inactiveBorder);
    if (_check) _check->GetNode().SetActive(active);
}

// Applies no state yet; the selector's Initialize draws the slot through UpdateView or
// MarkAsCompleted.
void LocationSlot::OnCreate() {
    _button = GetNode().GetComponent<engine::Button>();
    _border = Part<engine::Image>(GetNode(), "Border");
    _mainArt = Part<engine::Image>(GetNode(), "Art");
    _completedArt = Part<engine::Image>(GetNode(), "CompletedArt");
    _textBox = Part<engine::Image>(GetNode(), "TextBox");
    _textBoxShadow = Part<engine::Image>(GetNode(), "TextBoxShadow");
    _description = Part<engine::Label>(GetNode(), "Description");
    if (_mainArt && _art) _mainArt->SetSprite(_art);
    if (_completedArt && _completedArtSprite) _completedArt->SetSprite(_completedArtSprite);
    if (_button) _button->Clicked.Subscribe(*this, [this] { Select(); });
}

void LocationSlot::Select() {
    // Without this a click would overwrite Completed with Active, and a later Deselect would make
    // the slot Inactive and open again.
    if (_currentState == LocationSlotState::Completed) return;
    if (OnSelect) OnSelect(_location);
    UpdateView(LocationSlotState::Active);
}

void LocationSlot::Deselect() {
    if (_currentState != LocationSlotState::Completed) UpdateView(LocationSlotState::Inactive);
}

// Sets the state without any check, so it can also take a slot out of Completed; Select and
// Deselect hold the guards against that.
void LocationSlot::UpdateView(LocationSlotState state) {
    _currentState = state;
    const bool completed = state == LocationSlotState::Completed;
    if (_mainArt) _mainArt->GetNode().SetActive(!completed);
    if (_completedArt) _completedArt->GetNode().SetActive(completed);
    const auto colours = ColoursOf(state);
    Tint(_border, colours.border);
    Tint(_textBox, colours.textBox);
    Tint(_textBoxShadow, colours.shadow);
    // The template carries the location's name already translated; without a loaded localization (the
    // developer gallery) it stays as it is.
    if (_description && HasLocalization("FINISHED")) {
        // The finished text needs SetMarkup for its sprite tag, while the name is plain text
        // looked up by its upper-case key, such as "BEVERLYHILLS".
        if (completed)
            _description->SetMarkup(Localize("FINISHED") + " <sprite=7>");
        else
            _description->SetText(Localize(Upper(NameOf(_location))));
    }
    auto& tweens = GetRuntime().GetTweens();
    // Ends a scale still running from the previous state, so that two tweens don't pull the node
    // towards different sizes. Choosing another slot within 0.3 seconds would otherwise have this
    // one growing to 1.25 and shrinking to 1 at once.
    tweens.KillTarget(&GetNode());
    const float scale = state == LocationSlotState::Active ? kActiveScale : 1.0f;
    engine::tween::Scale(tweens, GetNode(), {scale, scale}, engine::Seconds(kScaleSeconds));
}

}  // namespace veloria
