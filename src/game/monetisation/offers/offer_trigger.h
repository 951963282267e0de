#pragma once

#include "engine/core/lifetime.h"
#include "engine/data/json_describe.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"
#include "game/framework/rewards/reward_config.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Container;
}  // namespace engine

namespace veloria {

/// One condition an offer waits for. It listens to the game from `Subscribe` on and raises its flag when the
/// condition holds; the offer model injects, subscribes and disposes it, and saves it as JSON text (its
/// group, its flag, then the concrete trigger's saved fields in declaration order).
class OfferTrigger : public engine::Owner {
public:
    /// The save record of one trigger object.
    struct Serialized {
        std::string Id;
        std::string Data;
    };

    OfferTrigger() = default;
    OfferTrigger(const OfferTrigger&) = delete;
    OfferTrigger& operator=(const OfferTrigger&) = delete;
    ~OfferTrigger() override = default;

    /// The trigger's constant id, which its save record carries.
    [[nodiscard]] virtual std::string_view Id() const = 0;
    /// A new object of the same class with every saved field of this one and fresh run-time fields.
    [[nodiscard]] virtual std::unique_ptr<OfferTrigger> GetCopy() const = 0;
    /// Hands the trigger the services it declares in its `Inject`.
    virtual void InjectFrom(const engine::Container& container) = 0;
    /// Starts listening; called once per object after injection. May set the flag at once.
    virtual void Subscribe() = 0;
    /// Ends every subscription of the trigger.
    virtual void Dispose();
    /// One second of game time has passed while the trigger listens (countdowns move on).
    virtual void OnSecond() {}
    [[nodiscard]] virtual std::string GetInfoInternal() const { return {}; }
    /// Whether this trigger supplies the reward actually granted for the configured `raw` reward.
    virtual bool TryHandleReward(const RewardConfig& raw, RewardConfig& reward) const;

    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsActive() const { return _isActive; }
    [[nodiscard]] std::int32_t Group() const { return _group; }
    void SetGroup(std::int32_t group) { _group = group; }
    /// "Trigger {id} ({True|False}): {internal info}".
    [[nodiscard]] std::string GetInfo() const;

    [[nodiscard]] Serialized Serialize() const;
    /// Overwrites the fields the record's JSON holds; false (and nothing changed) when it does not fit.
    bool Deserialize(const Serialized& record);

    [[nodiscard]] virtual engine::JsonValue ToJson() const;
    virtual bool ReadJson(const engine::JsonValue& json);

protected:
    void RegisterDisposable(engine::Subscription subscription);
    void SetIsActive(bool active) { _isActive.Set(active); }
    /// Asks the game to save the trigger's progress.
    void OnNeedsToSaveProgress() const;

private:
    std::int32_t _group = 0;
    engine::Property<bool> _isActive{false};
    std::vector<engine::Subscription> _subscriptions;
};

/// The base of each concrete trigger T: the copy is a JSON round trip of T's described fields, and injection
/// goes through T's own `Inject`.
template <class T>
class OfferTriggerOf : public OfferTrigger {
public:
    [[nodiscard]] std::unique_ptr<OfferTrigger> GetCopy() const override {
        auto copy = std::make_unique<T>();
        copy->ReadJson(ToJson());
        return copy;
    }

    void InjectFrom(const engine::Container& container) override;

    [[nodiscard]] engine::JsonValue ToJson() const override {
        engine::JsonValue json = OfferTrigger::ToJson();
        engine::JsonValue own = engine::ToJsonValue(static_cast<const T&>(*this));
        if (const auto* members = own.AsObject()) {
            for (const auto& [key, value] : *members) json.Add(key, value);
        }
        return json;
    }

    bool ReadJson(const engine::JsonValue& json) override {
        engine::JsonReadError error;
        T& self = static_cast<T&>(*this);
        if (!OfferTrigger::ReadJson(json)) return false;
        return engine::ReadJsonValue(json, self, error);
    }
};

/// The design data of one configured trigger, from which offers take fresh copies.
class OfferTriggerWrapper {
public:
    virtual ~OfferTriggerWrapper() = default;
    [[nodiscard]] virtual std::unique_ptr<OfferTrigger> GetTriggerCopy() const = 0;
};

BOOST_DESCRIBE_STRUCT(OfferTrigger::Serialized, (), (Id, Data))

}  // namespace veloria

#include "engine/inject/container.h"

namespace veloria {

template <class T>
void OfferTriggerOf<T>::InjectFrom(const engine::Container& container) {
    container.Inject(static_cast<T&>(*this));
}

}  // namespace veloria
