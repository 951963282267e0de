/*
 * Plays a chain of skeleton animations in which the end of one chooses the next. Enabling starts
 * the chain from an empty name, each completed animation calls PlayNext, and NextAnimation turns
 * the current name into a list from which DrawOtherName takes another entry. The current name is
 * the only state carried from step to step, so clearing it on disable makes the chain begin again
 * at the idle animation.
 */
#include "game/hud/ambient/environment_animation.h"

#include "engine/core/random.h"
#include "engine/data/component_registry.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/hud/markup_lookups.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(EnviromentAnimation);
VELORIA_COMPONENT(EnviromentAnimationEnot);

std::string DrawOtherName(std::span<const std::string> names, const std::string& current, int first,
                          int second, const std::function<int()>& draw) {
    std::vector<std::size_t> others;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] != current) others.push_back(i);
    // This also catches an empty list, so the size minus one below cannot wrap around and
    // others.front() has an entry to give.
    if (others.empty()) return current;
    const int a = draw();
    // The bands of the first entries; whatever lies above the last band falls to the rest evenly.
    const int step = second - first;
    // With 30 and 60 the step is 30: a draw of 30 gives index 0, 31 to 60 give 1, 61 to 90 give 2,
    // and 91 gives 3, which the next line cuts to the last entry of a shorter list. The lower
    // limit of 1 keeps equal bounds from dividing by zero.
    std::size_t index = a <= first ? 0 : static_cast<std::size_t>(1 + (a - first - 1) / std::max(step, 1));
    index = std::min(index, names.size() - 1);
    if (names[index] != current) return names[index];
    // Drawing again until it differs could go on for ever; the next other entry takes its place.
    const auto next =
        std::find_if(others.begin(), others.end(), [index](std::size_t i) { return i > index; });
    // If the last of three entries is both playing and drawn, no other index lies above 2, so the
    // search wraps to index 0.
    return names[next != others.end() ? *next : others.front()];
}

namespace {

std::vector<std::string> ListOf(std::string_view value) {
    std::vector<std::string> list;
    for (std::string_view name : SplitNames(value)) list.emplace_back(name);
    return list;
}

}  // namespace

bool EnviromentAnimation::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext&,
                                       std::string&) {
    if (key != "names") return false;
    _names = ListOf(value);
    return true;
}

bool EnviromentAnimationEnot::SetAttribute(std::string_view key, std::string_view value,
                                           engine::BuildContext& context, std::string& error) {
    if (key != "openBucketAnimNames") return EnviromentAnimation::SetAttribute(key, value, context, error);
    _openBucketAnimNames = ListOf(value);
    return true;
}

std::string EnviromentAnimationEnot::NextAnimation(const std::string& current) const {
    auto draw = [this] {
        return static_cast<int>(GetRuntime().GetRandom().Range(std::int64_t{0}, std::int64_t{100}));
    };
    const auto contains = [&current](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), current) != list.end();
    };
    // The idle name has to stand in one of the lists for the chain to move on, since a name that
    // matches nothing below is returned as it is and played again.
    if (current.empty()) return _idle;
    // The opening and closing names are tested before the lists, so their own rule holds even when
    // a list contains them. That is how drawing the closing name from the open-bin list leads back
    // to _names.
    if (current == _trashCanOpen) return DrawOtherName(_openBucketAnimNames, current, 30, 60, draw);
    if (current == _trashCanClose) return DrawOtherName(_names, current, 40, 80, draw);
    if (contains(_openBucketAnimNames)) return DrawOtherName(_openBucketAnimNames, current, 30, 60, draw);
    if (contains(_names)) return DrawOtherName(_names, current, 40, 80, draw);
    return current;
}

void EnviromentAnimationEnot::OnCreate() {
    if (!_animation || !_animation->GetAnimationState()) return;
    // Completion drives the chain, so no timer is needed; without this subscription only the first
    // animation would play.
    _animation->GetAnimationState()->Completed.Subscribe(*this, [this](engine::TrackEntry&) { PlayNext(); });
}

void EnviromentAnimationEnot::OnEnable() {
    if (!_animation) return;
    _animation->SetEnabled(true);
    PlayNext();
}

void EnviromentAnimationEnot::OnDisable() {
    if (_animation) _animation->SetEnabled(false);
    _currentAnim.clear();
}

void EnviromentAnimationEnot::PlayNext() {
    engine::AnimationState* state = _animation ? _animation->GetAnimationState() : nullptr;
    if (!state) return;
    _currentAnim = NextAnimation(_currentAnim);
    if (!_currentAnim.empty()) state->SetAnimation(0, _currentAnim, false);
}

}  // namespace veloria
