#pragma once

#include "engine/core/lifetime.h"

namespace veloria {

class ICustomersServicesDispatcher;
struct OnGetReward;

/// Applies granted service levels: an UpdateService reward raises its service by that many levels.
class ServicesRewardHandler final : public engine::Owner {
public:
    explicit ServicesRewardHandler(ICustomersServicesDispatcher& services);
    void OnReceiveReward(const OnGetReward& grant);

private:
    ICustomersServicesDispatcher& _services;
};

}  // namespace veloria
