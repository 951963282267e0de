/*
 * Computes a transfer's fraction, loading the total once so check and division agree.
 */
#include "platform/transport.h"

namespace platform {

float TransferProgress::Fraction() const {
    auto all = total.load();
    if (all <= 0) return 0.0F;
    return static_cast<float>(static_cast<double>(received.load()) / static_cast<double>(all));
}

}  // namespace platform
