#pragma once

#include "game/framework/balance/i_json_serializable.h"
#include "game/goals/todo/to_do_list.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// Every to-do list, in chain order, read once from the design data and shared by all who ask.
class ToDoListsCollection final : public IJsonSerializable {
public:
    static constexpr std::string_view TypeName = "ToDoListsCollection";

    /// Reads the lists' design data; on a mistake fills `error` with what and where, and returns false.
    bool Load(std::string_view json, std::string* error);
    /// Adds a list at the end of the chain (tests and tools build collections this way).
    ToDoList& Add(std::unique_ptr<ToDoList> list);

    [[nodiscard]] const std::vector<std::unique_ptr<ToDoList>>& Lists() const { return _availableLists; }
    /// The list with exactly this id; none for an empty or unknown id.
    [[nodiscard]] ToDoList* FindList(std::string_view listId) const;
    /// The lists open at the player's level, in chain order.
    [[nodiscard]] std::vector<ToDoList*> GetCurrentLists() const;
    [[nodiscard]] std::vector<ToDoList*> GetCurrentLists(std::int32_t level) const;
    /// The list after `list` in chain order; none after the last or for a list not in the chain.
    [[nodiscard]] ToDoList* GetNextToDoList(const ToDoList& list) const;
    /// The first list of the chain.
    [[nodiscard]] ToDoList* GetNextToDoList() const;
    /// The list just before the first one whose start step is `stepId` (ignoring case).
    [[nodiscard]] ToDoList* GetPreviousToDoListByTutorialId(std::string_view stepId) const;

    /// The fallback list after the chain's end; the chain has none.
    [[nodiscard]] ToDoList* GetFallbackTodoList(bool /*hasDynamicId*/) const { return nullptr; }

    /// The balance form: {"ToDoLists": [{"ID", "MandatoryEntities", "AdditionalEntities"}]}.
    [[nodiscard]] std::string ToJson() const override;
    /// Replaces the tasks of each list the balance names; other entries and lists stay.
    bool FromJson(std::string_view json, std::string* error);
    /// The same; a balance that does not fit is reported and changes nothing.
    void FromJson(std::string_view json) override;

private:
    std::vector<std::unique_ptr<ToDoList>> _availableLists;
};

}  // namespace veloria
