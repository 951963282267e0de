/*
 * Shows one list that is not the current one, in one of three looks: not started, locked or
 * finished. SetAttribute loads a sprite for each look from markup, and Initialize picks the look
 * from its two flags and sets the texts, marks and button to match. A press on the start button
 * hands the list back through the callback given to Initialize, so the row itself changes no list
 * state. Rows can be initialized again for another list.
 */
#include "game/goals/quests_window/todo_list_slot.h"

#include "engine/data/component_registry.h"
#include "engine/data/value_parse.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/localization/localization.h"
#include "game/framework/widgets/generic_button.h"
#include "game/goals/todo/to_do_list.h"
#include "game/hud/markup_lookups.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace veloria {

VELORIA_COMPONENT(TodoListSlot);
VELORIA_COMPONENT(TodoSlotPool);

namespace {

/// Finished lists from this level on show the general description in their row.
constexpr std::int32_t kOwnDescriptionLevelLimit = 17;

std::string Text(std::string_view key) {
    return Localization::Instance()->GetText(boost::algorithm::to_upper_copy(std::string(key)));
}

// Accepts null, so a template may leave out the lock, the mark or the button.
void SetActive(engine::Component* component, bool active) {
    if (component) component->GetNode().SetActive(active);
}

}  // namespace

// All three looks must be named in one value, as in "NotStarted,a;Locked,b;Finished,c". A look
// named twice keeps its later sprite. A key other than "looks" returns false with `error`
// unchanged.
bool TodoListSlot::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                std::string& error) {
    if (key != "looks") return false;
    std::array<bool, 3> given{};
    for (std::string_view entry : SplitFields(value, ';')) {
        if (entry.empty()) continue;
        const auto fields = SplitFields(entry, ',');
        const auto look = fields.size() == 2 ? engine::ParseValue<ViewType>(fields[0]) : std::nullopt;
        if (!look) {
            error = "a look is \"NotStarted|Locked|Finished,sprite\", not \"" + std::string(entry) + "\"";
            return false;
        }
        // The look's number is its place in `_looks` and `given`, so ViewType has to stay within 0
        // to 2 unless both arrays grow.
        const auto index = static_cast<std::size_t>(*look);
        _looks[index] = FindSprite(context, fields[1], error);
        if (!_looks[index]) return false;
        given[index] = true;
    }
    // Checks what this value named, not what `_looks` holds, so a sprite from an earlier call
    // cannot hide a missing entry.
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i]) continue;
        error = "looks has no sprite for " + std::string(boost::describe::enum_to_string(ViewType(i), "?"));
        return false;
    }
    return true;
}

void TodoListSlot::OnCreate() {
    if (_startButton) _startButton->SetText(Text("TODOLIST_START_BUTTON"));
}

std::string TodoListSlot::ID() const { return _list ? _list->ID : std::string(); }

// Only a finished list can show its own description: at level 17 the key is its id plus
// "_DESCRIPTION", at level 18 or with "Fallback" in the id it is the general one. An open list
// gets the general one at any level.
std::string TodoListSlot::DescriptionKey(const ToDoList& list, bool finished) {
    const bool own = finished && list.LevelRequire <= kOwnDescriptionLevelLimit &&
                     list.ID.find("Fallback") == std::string::npos;
    return own ? list.ID + "_DESCRIPTION" : "DEFAULT_DESCRIPTION";
}

void TodoListSlot::Initialize(ToDoList& list, bool available, bool finished,
                              const engine::SpriteFrame* picture, std::function<void(ToDoList&)> start) {
    _list = &list;
    // `finished` outranks `available`: a finished list shows as finished whatever the other flag
    // says.
    _look = finished ? ViewType::Finished : available ? ViewType::NotStarted : ViewType::Locked;
    // A look without a sprite leaves the background as it is.
    if (_background && _looks[static_cast<std::size_t>(_look)])
        _background->SetSprite(_looks[static_cast<std::size_t>(_look)]);
    if (_icon && picture) _icon->SetSprite(picture);
    if (_title) {
        _title->SetText(Text(list.ID + "_TITLE"));
        _title->SetColor(_look == ViewType::Locked ? _lockedTextColor : _textColor);
    }
    if (_text)
        _text->SetText(Text(_look == ViewType::Locked ? "TODOLIST_REQUIRE_DESCRIPTION"
                                                      : DescriptionKey(list, finished)));
    // The look has a single value, so at most one of the lock, the done mark and the start button
    // is shown.
    SetActive(_lock, _look == ViewType::Locked);
    SetActive(_doneMark, _look == ViewType::Finished);
    SetActive(_startButton, _look == ViewType::NotStarted);
    if (_startButton)
        _startButton->SetListener([this, start = std::move(start)] {
            if (_list && start) start(*_list);
        });
}

// Reports the id in any look and does not test whether the row is in view; that is up to the
// caller.
void TodoListSlot::OnScroll(const std::function<void(const std::string&)>& onSeen) const {
    if (_list && onSeen) onSeen(_list->ID);
}

}  // namespace veloria
