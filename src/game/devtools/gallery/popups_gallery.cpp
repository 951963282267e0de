#include "game/devtools/gallery/popups_gallery.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/localization/localization.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/hud/popups/language/select_language_window.h"
#include "game/hud/popups/settings/settings_popup.h"
#include "platform/preferences.h"

#include <map>

namespace veloria {

VELORIA_COMPONENT(PopupsGallery);

namespace {

/// The gallery keeps its language choice for the session only.
class SessionPreferences : public platform::IPreferences {
public:
    bool HasKey(std::string_view key) const override { return _values.contains(std::string(key)); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto it = _values.find(std::string(key));
        return it == _values.end() ? std::string(fallback) : it->second;
    }
    std::int64_t GetInt(std::string_view key, std::int64_t fallback) const override {
        auto it = _values.find(std::string(key));
        return it == _values.end() ? fallback : std::stoll(it->second);
    }
    double GetFloat(std::string_view key, double fallback) const override {
        auto it = _values.find(std::string(key));
        return it == _values.end() ? fallback : std::stod(it->second);
    }
    void SetString(std::string_view key, std::string_view value) override {
        _values[std::string(key)] = value;
    }
    void SetInt(std::string_view key, std::int64_t value) override {
        _values[std::string(key)] = std::to_string(value);
    }
    void SetFloat(std::string_view key, double value) override {
        _values[std::string(key)] = std::to_string(value);
    }
    void DeleteKey(std::string_view key) override { _values.erase(std::string(key)); }
    void DeleteAll() override { _values.clear(); }
    void Save() override {}

private:
    std::map<std::string, std::string> _values;
};

}  // namespace

PopupsGallery::PopupsGallery() = default;
PopupsGallery::~PopupsGallery() = default;

bool PopupsGallery::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                 std::string& error) {
    if (key != "texts") return false;
    if (!context.library) {
        error = "no content folder for the texts";
        return false;
    }
    _textFolder = context.library->Root() + "/" + std::string(value);
    return true;
}

template <class T>
T* PopupsGallery::FindWindow(std::string_view name) const {
    for (engine::Scene* scene : GetRuntime().GetScenes().Loaded()) {
        for (const auto& root : scene->Roots()) {
            engine::Node* node = root->Name() == name ? root.get() : root->FindDeep(name);
            if (auto* window = node ? node->GetComponent<T>() : nullptr) return window;
        }
    }
    return nullptr;
}

void PopupsGallery::OnStart() {
    Localization* localization = Localization::Instance();
    if (!localization && !_textFolder.empty()) {
        _preferences = std::make_unique<SessionPreferences>();
        _localization = std::make_unique<Localization>(LocalizationContainer::LoadFolder(_textFolder),
                                                       *_preferences, "en");
        localization = _localization.get();
    }
    auto* confirmation = FindWindow<ConfirmationPopup>("ConfirmationPopup");
    auto* languages = FindWindow<SelectLanguageWindow>("SelectLanguageWindow");
    if (languages) languages->Inject(localization, nullptr, nullptr, nullptr, confirmation);
    if (auto* settings = FindWindow<SettingsPopup>("SettingsPopup")) {
        settings->Inject(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &_config, confirmation,
                         languages);
    }
}

}  // namespace veloria
