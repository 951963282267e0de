#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>

namespace engine {
class Label;
}  // namespace engine

namespace veloria {

/// Sets a label to the text of `key` when it starts and again after every language switch, through the
/// process-wide localization: `<ToLocalize key="COINS" text="coinsLabel"/>`.
class ToLocalize : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ToLocalize"; }

    void Setup(std::string key, engine::Label* text);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Refresh();

    std::string _key;
    engine::Ref<engine::Label> _text;
    engine::Subscription _switch;

    BOOST_DESCRIBE_CLASS(ToLocalize, (), (), (), (_key, _text))
};

}  // namespace veloria
