#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

struct ToDoServices;

/// Fills the main scene's container with the to-do lists: the designer's chain of lists and the milestone
/// scale, the to-do manager and its part of the save. Bound before the salon, whose installer gathers the
/// saved parts.
class ToDoInstaller final : public BaseInstaller {
public:
    ToDoInstaller();
    ~ToDoInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "ToDoInstaller"; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<ToDoServices> _services;
    BOOST_DESCRIBE_CLASS(ToDoInstaller, (), (), (), ())
};

}  // namespace veloria
