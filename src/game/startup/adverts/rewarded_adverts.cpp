/*
 * Forwards the advert calls to the current ISHandler, looked up anew on each call so that a
 * replaced facade is picked up; the facade then decides how the request ends.
 */
#include "game/startup/adverts/rewarded_adverts.h"

#include "engine/core/log.h"
#include "game/startup/adverts/is_handler.h"

#include <string>

namespace veloria {

void RewardedAdverts::ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFailure,
                                   std::string_view placement) {
    ISHandler* facade = ISHandler::Instance();
    if (!facade) {
        engine::log::Error("[ShowRewarded] No advert facade for \"{}\"", placement);
        if (onFailure) onFailure();
        return;
    }
    // The facade takes a std::string, so the view is copied into one.
    facade->ShowRewarded(std::move(onSuccess), std::move(onFailure), std::string(placement));
}

void RewardedAdverts::ShowInterstial(std::string_view placement) {
    if (ISHandler* facade = ISHandler::Instance()) facade->ShowInterstial(std::string(placement));
}

}  // namespace veloria
