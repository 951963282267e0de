#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace veloria {

/// The buy bubble over a slot or a closed area: the name of what is for sale, how long it takes to build,
/// and its price on the button that pays.
class ConstructionBuyView : public engine::Component {
public:
    using Translate = std::function<std::string(std::string_view)>;

    [[nodiscard]] const char* TypeName() const override { return "ConstructionBuyView"; }
    /// "Build 1.2K" and the coin, or "Build free" and the coin for what costs nothing. With `alertColor`
    /// ("#RRGGBB") the words take that colour and the coin keeps its own.
    [[nodiscard]] static std::string CostText(std::int64_t cost, const Translate& translate,
                                              std::string_view alertColor = {});

    /// Shows the name and the build time of `seconds`; without a time the line stays empty.
    void Open(const std::string& title, std::int32_t seconds, const Translate& translate);
    void ShowCost(std::int64_t cost, const Translate& translate);
    /// The price's label, which the bubble also colours.
    [[nodiscard]] engine::Label* Cost() const { return _cost; }

private:
    engine::Label* _title = nullptr;
    engine::Label* _constructionTime = nullptr;
    engine::Label* _cost = nullptr;
    BOOST_DESCRIBE_CLASS(ConstructionBuyView, (), (), (), (_title, _constructionTime, _cost))
};

}  // namespace veloria
