#pragma once

#include "engine/scene/component.h"
#include "game/hud/popups/settings/settings_config.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
}  // namespace engine

namespace platform {
class IPreferences;
}  // namespace platform

namespace veloria {

class DeferredWindowsService;
class Localization;

/// The gallery's page of popups: wires the popups of its scene to one another and to sample services, so
/// each can be opened and looked at without the rest of the game.
class PopupsGallery : public engine::Component {
public:
    PopupsGallery();
    ~PopupsGallery() override;
    [[nodiscard]] const char* TypeName() const override { return "PopupsGallery"; }

    /// `texts="text"`: the text folder under the content folder, read when no localization runs yet.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void OnStart() override;

private:
    template <class T>
    T* FindWindow(std::string_view name) const;
    /// Runs `action` when the page's button of that name is tapped.
    void OnButton(std::string_view name, std::function<void()> action);

    std::string _textFolder;
    std::unique_ptr<platform::IPreferences> _preferences;
    std::unique_ptr<Localization> _localization;
    std::unique_ptr<DeferredWindowsService> _queue;
    struct Samples;
    std::unique_ptr<Samples> _samples;
    SettingsConfig _config{"gallery", "help@veloria.example"};

    BOOST_DESCRIBE_CLASS(PopupsGallery, (), (), (), ())
};

}  // namespace veloria
