#pragma once

namespace veloria {

/// A scene component with named dialogue actions, registered once each time the main scene starts.
class IDialogueRegistrable {
public:
    virtual ~IDialogueRegistrable() = default;
    virtual void Register() = 0;
};

}  // namespace veloria
