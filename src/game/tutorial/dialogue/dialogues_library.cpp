/*
 * Reads the portraits file and then each dialogue file of the design folder into a map keyed by
 * file stem. A failure is added to the caller's problem list and loading goes on with the next
 * file. Portraits come first because the speaker check of each dialogue looks authors up in them.
 * The map owns the dialogues, and lookups hand out plain pointers into it.
 */
#include "game/tutorial/dialogue/dialogues_library.h"

#include "engine/data/json_describe.h"
#include "game/startup/design/design_asset_file.h"
#include "game/tutorial/dialogue/dialogue_functions.h"

#include <algorithm>

namespace veloria {

// Parses into a fresh object, so a failed read leaves a dialogue already stored under this name
// untouched. A successful one replaces and destroys it, which invalidates pointers from Find or
// All.
bool DialoguesLibrary::Add(std::string name, std::string_view json, std::string* error) {
    auto dialogue = std::make_unique<DialogueData>(name);
    if (!engine::OverwriteFromJsonText(json, *dialogue, error)) return false;
    _dialogues.insert_or_assign(std::move(name), std::move(dialogue));
    return true;
}

void DialoguesLibrary::Load(const std::filesystem::path& designFolder, std::vector<std::string>& problems) {
    std::string error;
    const auto portraitsFile = designFolder / "DialoguePortraitsHolder.json";
    if (!LoadDesignAsset(portraitsFile, _portraits, &error)) problems.push_back(error);
    _portraits.Initialize();

    const auto folder = designFolder / "dialogues";
    std::vector<std::filesystem::path> files;
    std::error_code listing;
    // With the error code, a folder that can't be opened gives an empty loop and one problem entry
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, listing))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (listing) problems.push_back(folder.string() + ": " + listing.message());
    // Directory order is unspecified; sorting keeps the problem order stable.
    std::ranges::sort(files);

    for (const auto& file : files) {
        const std::string where = "dialogues/" + file.filename().string();
        const auto text = ReadDesignFile(file, &error);
        if (!text || !Add(file.stem().string(), *text, &error)) {
            problems.push_back(where + ": " + error);
            continue;
        }
        // Never null here, as Add has just stored this stem: "intro.json" is found as "intro".
        // Problems found from here on don't remove the dialogue.
        const DialogueData& dialogue = *Find(file.stem().string());
        for (std::string& problem : CheckDialogue(dialogue)) problems.push_back(where + ": " + problem);
        const auto checkSpeaker = [&](const DialogueNodeData& node) {
            if (!node.author.empty() && !_portraits.Find(node.author))
                problems.push_back(where + ": node " + std::to_string(node.nodeId) + ": the speaker \"" +
                                   node.author + "\" has no portraits");
        };
        checkSpeaker(dialogue.GetFirst());
        for (const DialogueNodeData& node : dialogue.Nodes()) checkSpeaker(node);
    }
}

DialogueData* DialoguesLibrary::Find(std::string_view name) const {
    const auto it = _dialogues.find(name);
    return it == _dialogues.end() ? nullptr : it->second.get();
}

std::vector<const DialogueData*> DialoguesLibrary::All() const {
    std::vector<const DialogueData*> all;
    for (const auto& [name, dialogue] : _dialogues) all.push_back(dialogue.get());
    return all;
}

}  // namespace veloria
