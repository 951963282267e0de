#pragma once

#include "engine/core/ref.h"
#include "engine/data/template_builder.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace veloria {

class Loot;

/// Keeps the loot objects of one kind, built from a template, and hands them out and takes them back, so that
/// a placement never builds anew once the pool is warm.
///     <LootPool loot="salon/gem_loot" size="10"/>
class LootPool final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "LootPool"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// A free object, active, or a new one; null when the template builds no loot.
    Loot* Get();
    /// Back to the free list, inactive.
    void Pool(Loot& loot);
    /// The id of what the pool holds ("Gem", "Manygem").
    [[nodiscard]] const std::string& TemplateId();

protected:
    void OnStart() override;

private:
    Loot* Create();
    void InitializePool();

    std::string _template;
    int _size = 0;
    engine::TemplateLibrary* _library = nullptr;
    engine::ContentLookup _lookup;
    std::vector<engine::Ref<Loot>> _free;
    std::vector<engine::Ref<Loot>> _active;
    std::string _templateId;
    bool _initialized = false;
};

}  // namespace veloria
