#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace engine {
class Label;
}  // namespace engine

namespace veloria {

class GenericButton;
class IDailyQuestService;

/// The row under the daily quests that brings a waiting quest forward for gems; shown while one waits. Its
/// note says when no quest could be swapped in either.
class AddNewQuestSlot final : public engine::Component {
public:
    static constexpr int kPrice = 10;

    [[nodiscard]] const char* TypeName() const override { return "AddNewQuestSlot"; }
    void Inject(IDailyQuestService& taskManager);

    void HandleIsAbleToGetNew(bool able);
    void HandleIsAbleToChangeQuest(bool able);
    void OnPressAddQuestButton();
    [[nodiscard]] GenericButton* AddQuestButton() const { return _addQuestButton; }

protected:
    void OnCreate() override;

private:
    IDailyQuestService* _taskManager = nullptr;
    GenericButton* _addQuestButton = nullptr;
    engine::Label* _addQuestWindowText = nullptr;

    BOOST_DESCRIBE_CLASS(AddNewQuestSlot, (), (), (), (_addQuestButton, _addQuestWindowText))
};

}  // namespace veloria
