#pragma once

#include "game/events/manicure/nail_form_type.h"
#include "game/salon/equipment/skin_type.h"
#include "game/simulation/customers/customer_data.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// The manicure game's pictures that change with the game: the task nails by form, the fingers and result
/// cards by hand, the tables by skin and the sound button's two faces. Each is looked up when the screen is
/// built, so a missing one stops the build with its name.
class ManicureArt {
public:
    /// Looks every picture up; false, naming the first that is missing, when one is.
    bool Load(engine::BuildContext& context, std::string& error);

    [[nodiscard]] const engine::SpriteFrame* TaskNail(NailFormType form, bool shadow) const;
    [[nodiscard]] const engine::SpriteFrame* TaskFinger(CustomerData::Race race) const;
    [[nodiscard]] const engine::SpriteFrame* SceneFinger(CustomerData::Race race) const;
    [[nodiscard]] const engine::SpriteFrame* ResultCard(CustomerData::Race race) const;
    [[nodiscard]] const engine::SpriteFrame* Table(SkinType skin) const;
    [[nodiscard]] const engine::SpriteFrame* SoundIcon(bool on) const;

    [[nodiscard]] static const char* RaceName(CustomerData::Race race);

private:
    [[nodiscard]] const engine::SpriteFrame* Get(const std::string& name) const;
    std::map<std::string, const engine::SpriteFrame*, std::less<>> _sprites;
};

}  // namespace veloria
