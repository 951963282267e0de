#pragma once

namespace veloria {

/// Whether this run was started for developers and testers. Off, the cheat panel, the formula editor, the
/// debug overlays and the offers sandbox cannot be reached: the scenes' `CheatsDisabler` switches their
/// entry points off as the scene starts.
struct DeveloperAccess {
    bool enabled = false;
};

}  // namespace veloria
