#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace engine {
class Label;
}  // namespace engine

namespace veloria {

/// A section that counts coins and experience up from nothing, as the offline income does.
class IncomeSection final : public engine::Component {
public:
    struct Settings {
        std::int32_t money = 0;
        std::int32_t exp = 0;
    };

    [[nodiscard]] const char* TypeName() const override { return "IncomeSection"; }
    /// Starts both counts.
    void Init(Settings settings);
    /// 1234 reads 1.2k, 950 reads 0.9k, 899 reads 899.
    [[nodiscard]] static std::string ShortNumber(std::int64_t value);

private:
    Settings _settings;
    engine::Sequence _moneyCount;
    engine::Sequence _expCount;
    engine::Label* _money = nullptr;
    engine::Label* _expirience = nullptr;
    BOOST_DESCRIBE_CLASS(IncomeSection, (), (), (), (_money, _expirience))
};

}  // namespace veloria
