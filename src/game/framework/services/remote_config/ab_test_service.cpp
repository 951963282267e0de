/*
 * Asks RemoteConfig for the group on every call, so a forced group shows at once.
 */
#include "game/framework/services/remote_config/ab_test_service.h"

#include "game/framework/services/remote_config/remote_config.h"

namespace veloria {

std::string ABTestService::CurrentGroup() const { return RemoteConfig::GetGroup(); }

}  // namespace veloria
