#pragma once

#include <cstdint>
#include "engine/reactive/collection.h"
#include "engine/render/draw_types.h"
#include "game/startup/features/i_features_availability_service.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

class ICustomer;
class ICustomerQueue;
class IEquipment;
class IRestable;
class IWorkplace;

/// Caps how many customers make a scene at once.
class IScandalService {
public:
    virtual ~IScandalService() = default;
    /// Lists the customer while fewer than two are listed; the same customer may be listed twice.
    virtual bool TryToAddScandalist(ICustomer* customer) = 0;
    /// Takes one listing of the customer off.
    virtual void RemoveScandalist(const ICustomer* customer) = 0;
};

/// The registry of scandalists, switched by the scandalists feature.
class ScandalService final : public IScandalService, public ISwitchableFeature {
public:
    static constexpr std::size_t kScandalistLimit = 2;

    bool TryToAddScandalist(ICustomer* customer) override;
    void RemoveScandalist(const ICustomer* customer) override;
    [[nodiscard]] std::size_t Count() const { return _scandalists.size(); }
    [[nodiscard]] const std::vector<const ICustomer*>& Scandalists() const { return _scandalists; }

    [[nodiscard]] FeatureType GetFeatureType() const override { return FeatureType::Scandalists; }
    void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) override {
        _availability = &available;
    }
    /// False until the features service hands over the flag.
    [[nodiscard]] bool IsFeatureAvailable() const {
        return _availability != nullptr && _availability->Value();
    }

private:
    std::vector<const ICustomer*> _scandalists;
    const engine::ReadOnlyProperty<bool>* _availability = nullptr;
};

/// What customer states ask of the salon.
class ISalonFloor {
public:
    virtual ~ISalonFloor() = default;
    [[nodiscard]] virtual bool HasPlacedEquipment(std::span<const std::string> ids) const = 0;
    [[nodiscard]] virtual const engine::ReactiveCollection<IEquipment*>& PlacedWorkPlaces() const = 0;
    [[nodiscard]] virtual bool IsAreaOpened(std::string_view areaId) const = 0;
};

/// The tutorial step that leads one customer through the salon while its stations are bought.
class ICustomerTutorial {
public:
    virtual ~ICustomerTutorial() = default;
    [[nodiscard]] virtual bool IsForcedCustomerTutorial() const = 0;
};

/// Routes served customers to the cash register.
class IPayoffService {
public:
    virtual ~IPayoffService() = default;
    /// The pay-off queue of the salon's working cash register, or null.
    virtual ICustomerQueue* TryRegisterPayer(ICustomer& customer) = 0;
    /// How many tips an employee holds at most.
    [[nodiscard]] virtual std::int32_t MaxTipsCount() const = 0;
    /// The coins a batch of `count` tips at the workplace is worth.
    [[nodiscard]] virtual std::int64_t TryGetTips(std::int32_t count, const IWorkplace& workplace) const = 0;
    /// Whether a served customer leaves one more tip to an employee who holds `count`.
    [[nodiscard]] virtual bool CanGiveTips(std::int32_t count) = 0;
};

/// A seat where a tired unit sits, and which way it faces there.
struct RestSeat {
    engine::Vec2 position;
    float scaleX = 1;
};

/// The salon's rest seats as customers and employees use them.
class IRestSeats {
public:
    virtual ~IRestSeats() = default;
    virtual std::optional<RestSeat> TryRegister(IRestable& restable) = 0;
    virtual void Unregister(IRestable& restable) = 0;
};

}  // namespace veloria
