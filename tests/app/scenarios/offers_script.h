#pragma once

// Offers that come up by themselves as the salon opens or a to-do list is taken: the legendary influencer and
// the VIP status pop up, each after the other, over whatever a scenario wants to tap next.
#include "app/playtest/playtest.h"
#include "scenario.h"

#include <string>

namespace scenario {

/// Closes the offer popups on screen, one after the other as the window queue shows them; "" or the failure.
inline std::string CloseOfferPopups(veloria::Playtest& playtest) {
    constexpr const char* kCloseButtons[] = {"InfluencerOfferPopup/Window/CloseButton",
                                             "VIPOfferPopup/Window/Content/CloseButton",
                                             "GenericOffer/Window/CloseButton"};
    for (int round = 0; round < 6; ++round) {
        bool closed = false;
        for (const auto& item : playtest.Screen()) {
            for (const char* button : kCloseButtons) {
                if (item.path != button || !item.tappable || item.covered) continue;
                if (std::string failure = Play(playtest, std::string("tap ") + button + "\nwait 1");
                    !failure.empty())
                    return failure;
                closed = true;
                break;
            }
            if (closed) break;
        }
        if (!closed) return {};
    }
    return {};
}

}  // namespace scenario
