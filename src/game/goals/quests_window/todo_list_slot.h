#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/framework/pools/generic_pool.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Label;
class RectTransform;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class GenericButton;
class ToDoList;

/// The row of a list that is not current, in one of three looks: open to take (with its start button),
/// locked behind the list before it, or finished.
///     <TodoListSlot looks="NotStarted,quests:list_row/current; Locked,...; Finished,..." .../>
class TodoListSlot final : public engine::Component {
public:
    enum class ViewType : std::int32_t { NotStarted = 0, Locked = 1, Finished = 2 };

    [[nodiscard]] const char* TypeName() const override { return "TodoListSlot"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    void Initialize(ToDoList& list, bool available, bool finished, const engine::SpriteFrame* picture,
                    std::function<void(ToDoList&)> start);
    /// The row is in view: its list's id goes to `onSeen`.
    void OnScroll(const std::function<void(const std::string&)>& onSeen) const;
    void Release() { _list = nullptr; }

    /// The description a row shows for a list.
    [[nodiscard]] static std::string DescriptionKey(const ToDoList& list, bool finished);

    [[nodiscard]] std::string ID() const;
    [[nodiscard]] ViewType Look() const { return _look; }
    [[nodiscard]] GenericButton* StartButton() const { return _startButton; }
    [[nodiscard]] engine::RectTransform* Badge() const { return _badge; }

protected:
    void OnCreate() override;

private:
    ToDoList* _list = nullptr;
    ViewType _look = ViewType::Locked;
    std::array<const engine::SpriteFrame*, 3> _looks{};
    engine::Color _lockedTextColor = engine::Color::White();
    engine::Color _textColor = engine::Color::White();

    engine::Image* _background = nullptr;
    engine::Image* _icon = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _text = nullptr;
    GenericButton* _startButton = nullptr;
    engine::RectTransform* _lock = nullptr;
    engine::RectTransform* _doneMark = nullptr;
    engine::RectTransform* _badge = nullptr;

    BOOST_DESCRIBE_CLASS(TodoListSlot, (), (), (),
                         (_lockedTextColor, _textColor, _background, _icon, _title, _text, _startButton,
                          _lock, _doneMark, _badge))
};
BOOST_DESCRIBE_ENUM(TodoListSlot::ViewType, NotStarted, Locked, Finished)

/// The rows of the lists that are not current, built from their template and kept for the next refresh.
class TodoSlotPool final : public GenericPool<TodoListSlot> {
public:
    [[nodiscard]] const char* TypeName() const override { return "TodoSlotPool"; }

protected:
    void OnGet(TodoListSlot& slot) override { slot.GetNode().SetActive(true); }
    void OnPool(TodoListSlot& slot) override {
        slot.Release();
        slot.GetNode().SetActive(false);
    }
};

}  // namespace veloria
