/*
 * Keeps one GDPRRequest in a process-wide slot, which owns it. Request lends out a plain pointer
 * that is good only until Forget destroys the object.
 */
#include "game/framework/services/consent/custom_application_initializer.h"

#include "engine/core/process_state.h"
#include "game/framework/services/consent/gdpr_request.h"

#include <memory>

namespace veloria {

namespace {

struct RequestSlot {
    std::unique_ptr<GDPRRequest> request;
};

}  // namespace

void CustomApplicationInitializer::CreateGDPRRequest(platform::IConsent& consent,
                                                     platform::IAdverts& adverts) {
    auto& slot = engine::Global<RequestSlot>::Get();
    if (!slot.request) slot.request = std::make_unique<GDPRRequest>(consent, adverts);
}

GDPRRequest* CustomApplicationInitializer::Request() {
    // Looks for the slot first, so asking early gives null.
    return engine::Global<RequestSlot>::Exists() ? engine::Global<RequestSlot>::Get().request.get() : nullptr;
}

// Leaves the slot empty, so a later CreateGDPRRequest would start a new request.
void CustomApplicationInitializer::Forget() {
    if (engine::Global<RequestSlot>::Exists()) engine::Global<RequestSlot>::Get().request.reset();
}

}  // namespace veloria
