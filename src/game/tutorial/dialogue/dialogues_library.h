#pragma once

#include "game/tutorial/dialogue/dialogue_data.h"
#include "game/tutorial/dialogue/dialogue_portraits_holder.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// Every cut-scene dialogue of the game, one asset per file of the dialogues folder (the file's stem is the
/// asset's name), and the speakers' portraits.
class DialoguesLibrary {
public:
    /// Reads `design/dialogues/*.json` and `design/DialoguePortraitsHolder.json`. Each problem (a file that
    /// does not read, a dialogue whose structure is wrong, a speaker without portraits) is added to
    /// `problems` with its file; the dialogues that read are kept.
    void Load(const std::filesystem::path& designFolder, std::vector<std::string>& problems);
    /// Adds a dialogue read from JSON text under `name`; false, with the reason, when it does not read.
    bool Add(std::string name, std::string_view json, std::string* error = nullptr);

    [[nodiscard]] DialogueData* Find(std::string_view name) const;
    [[nodiscard]] std::vector<const DialogueData*> All() const;

    [[nodiscard]] DialoguePortraitsHolder& Portraits() { return _portraits; }
    [[nodiscard]] const DialoguePortraitsHolder& Portraits() const { return _portraits; }

private:
    std::map<std::string, std::unique_ptr<DialogueData>, std::less<>> _dialogues;
    DialoguePortraitsHolder _portraits;
};

}  // namespace veloria
