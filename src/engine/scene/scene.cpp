/*
 * Owns a tree of nodes and takes its components through start, update, late update and freeing.
 * Components enter and leave the per-frame lists through Register and Unregister; the lists hold
 * raw pointers, so a component has to leave them before its memory goes. Destroying a node runs
 * its hooks but leaves the memory in place until CollectGarbage at the end of the frame. _awake
 * decides whether a new or adopted root becomes active at once or waits for Awaken, and _updating
 * decides whether the update lists may shrink.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderable.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

/// A hook that throws is logged and the frame goes on, as the other components should not suffer for it.
template <class F>
void Guarded(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        log::Error("<color=red>{}</color> of {} on {} failed: {}", hook, component.TypeName(),
                   component.GetNode().Path(), error.what());
    }
}

}  // namespace

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : _runtime(runtime), _name(std::move(name)), _buildIndex(buildIndex) {}

// Hooks run first, while the lifetime and all nodes still exist. The lifetime ends next, and
// clearing the roots then frees the tree directly, without a CollectGarbage pass.
Scene::~Scene() {
    DestroyAll();
    _lifetime.End();
    _roots.clear();
}

Node& Scene::CreateRoot(std::string name) {
    auto node = std::unique_ptr<Node>(new Node(*this, std::move(name)));
    Node& ref = *node;
    _roots.push_back(std::move(node));
    // In a scene still asleep this passes false, so the node stays inactive until Awaken passes
    // true.
    ref.RefreshActivity(_awake);
    return ref;
}

// "Canvas/TopPanel/Coins" splits into the root name "Canvas" and the rest, "TopPanel/Coins", which
// the root resolves. Several roots may share a name: if the first has no such child, the search
// goes on to the next.
Node* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Destroyed() || root->Name() != head) continue;
        if (slash == std::string_view::npos) return root.get();
        if (auto* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Depth comes before breadth across roots: a match deep under the first root wins over a second
// root that has the name itself.
Node* Scene::FindDeep(std::string_view name) const {
    for (const auto& root : _roots) {
        if (root->Destroyed()) continue;
        if (root->Name() == name) return root.get();
        if (auto* found = root->FindDeep(name)) return found;
    }
    return nullptr;
}

void Scene::Adopt(Node& node) {
    if (&node.GetScene() == this || node.Destroyed()) return;
    // Read before the node is detached, since the parent contributes to its world position.
    const Vec2 world = node.WorldPosition();
    const float rotation = node.LocalRotation();
    // Deactivation has to come while _scene still names the old scene, whose lists may hold
    // pointers to these components. RefreshActivity at the end turns the node on again here.
    if (node.ActiveInHierarchy()) {
        node._activeInHierarchy = false;
        node.Deactivate();
    }
    std::unique_ptr<Node> owned;
    if (Node* parent = node.Parent()) {
        auto& siblings = parent->_children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &node; });
        // Ownership moves out before the slot is erased; erasing a slot that still owned the node
        // would free it.
        owned = std::move(*it);
        siblings.erase(it);
    } else {
        owned = node.GetScene().ReleaseRoot(node);
    }
    // The whole subtree must point at this scene before RefreshActivity, or its components would
    // be registered with the scene they left.
    std::vector<Node*> stack{&node};
    while (!stack.empty()) {
        Node* current = stack.back();
        stack.pop_back();
        current->_scene = this;
        for (auto& child : current->_children) stack.push_back(child.get());
    }
    node._parent = nullptr;
    node.SetLocalPosition(world);
    node.SetLocalRotation(rotation);
    node.MarkTransformDirty();
    _roots.push_back(std::move(owned));
    node.RefreshActivity(_awake);
}

void Scene::Awaken() {
    if (_awake) return;
    // Set before any hook runs, so a root created by a hook wakes inside CreateRoot.
    _awake = true;
    // Waking a root can take roots away (one kept across scenes leaves for the persistent scene as it
    // wakes), which would make a walk by index skip its neighbour. Roots added meanwhile wake as they come.
    std::vector<Node*> asleep;
    asleep.reserve(_roots.size());
    for (const auto& root : _roots) asleep.push_back(root.get());
    for (Node* node : asleep) {
        // The pointer is only compared here. It is dereferenced once _roots is known to still own
        // the node.
        const bool stillHere = std::any_of(_roots.begin(), _roots.end(),
                                           [node](const auto& root) { return root.get() == node; });
        if (stillHere) node->RefreshActivity(true);
    }
}

void Scene::DestroyAll() {
    // The size is read again on each pass and roots are reached by index, so a hook may add a
    // root: the vector can reallocate, and the new root is destroyed too.
    for (std::size_t i = 0; i < _roots.size(); ++i) _roots[i]->Destroy();
}

// One component can enter several lists, one for each interface it implements. Appending makes the
// order of enabling the order of updating.
void Scene::Register(Component& component) {
    if (auto* updatable = dynamic_cast<Updatable*>(&component)) _updatables.push_back(updatable);
    if (auto* late = dynamic_cast<LateUpdatable*>(&component)) _lateUpdatables.push_back(late);
    if (auto* renderable = dynamic_cast<Renderable*>(&component)) _renderables.push_back(renderable);
    if (auto* camera = dynamic_cast<Camera*>(&component)) _cameras.push_back(camera);
    if (auto* canvas = dynamic_cast<Canvas*>(&component)) _canvases.push_back(canvas);
}

void Scene::Unregister(Component& component) {
    // During an update the lists are being walked: leave a hole, compacted afterwards.
    auto drop = [this](auto& list, auto* item) {
        // With [A, B, C] and A removing B during its own update, the list becomes [A, null, C], so
        // C keeps index 2 and still updates this frame. Erasing would move C to index 1 and leave
        // the walk reading past the end.
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        if (_updating > 0) {
            *it = nullptr;
            _listsDirty = true;
        } else {
            list.erase(it);
        }
    };
    if (auto* updatable = dynamic_cast<Updatable*>(&component)) drop(_updatables, updatable);
    if (auto* late = dynamic_cast<LateUpdatable*>(&component)) drop(_lateUpdatables, late);
    // Drawing never walks this list during an update, so it shrinks at once.
    if (auto* renderable = dynamic_cast<Renderable*>(&component)) std::erase(_renderables, renderable);
    if (auto* camera = dynamic_cast<Camera*>(&component)) std::erase(_cameras, camera);
    if (auto* canvas = dynamic_cast<Canvas*>(&component)) std::erase(_canvases, canvas);
}

void Scene::RunStarts() {
    // Components enabled by an OnStart start in the same pass.
    while (!_starting.empty()) {
        // After the swap, components queued by an OnStart land in the other vector, not in the one
        // being walked.
        _startingNow.swap(_starting);
        for (Component* component : _startingNow) {
            if (component->_started || !component->_live || component->_destroyed) continue;
            // Marked before the call, so an OnStart that throws is not run a second time.
            component->_started = true;
            Guarded(*component, "OnStart", [&] { component->OnStart(); });
        }
        _startingNow.clear();
    }
}

void Scene::Update() {
    // Starts come first, so a component queued since the last frame has its OnStart before its
    // first OnUpdate.
    RunStarts();
    ++_updating;
    const std::size_t count = _updatables.size();  // those enabled meanwhile first update next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* updatable = _updatables[i]) {
            auto& component = dynamic_cast<Component&>(*updatable);
            Guarded(component, "OnUpdate", [&] { updatable->OnUpdate(); });
        }
    }
    --_updating;
}

void Scene::LateUpdate() {
    ++_updating;
    const std::size_t count = _lateUpdatables.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* late = _lateUpdatables[i]) {
            auto& component = dynamic_cast<Component&>(*late);
            Guarded(component, "OnLateUpdate", [&] { late->OnLateUpdate(); });
        }
    }
    --_updating;
    // Holes made in Update stay until here, and both walks skip null entries. Compacting waits
    // until no walk is in progress.
    if (_listsDirty && _updating == 0) {
        std::erase(_updatables, nullptr);
        std::erase(_lateUpdatables, nullptr);
        _listsDirty = false;
    }
}

void Scene::CollectGarbage() {
    if (_freeNodes.empty() && _freeComponents.empty()) return;
    // Must precede the freeing below, as the next RunStarts would otherwise read components that
    // no longer exist.
    std::erase_if(_starting, [](Component* c) { return c->_destroyed; });
    // Decide everything before freeing anything: a queued node may sit under another queued node.
    auto underDestroyed = [](const Node* node) {
        // If A and its child B are both queued, only A is kept: freeing A frees B, and handling B
        // afterwards would read freed memory.
        for (const Node* parent = node->Parent(); parent; parent = parent->Parent()) {
            if (parent->Destroyed()) return true;
        }
        return false;
    };
    std::vector<Component*> components;
    for (Component* component : _freeComponents) {
        // A component on a destroyed node, or below one, is freed along with that node.
        if (!component->_node->Destroyed() && !underDestroyed(component->_node))
            components.push_back(component);
    }
    std::vector<Node*> nodes;
    for (Node* node : _freeNodes) {
        if (!underDestroyed(node)) nodes.push_back(node);
    }
    _freeComponents.clear();
    _freeNodes.clear();
    for (Component* component : components) {
        auto& list = component->_node->_components;
        std::erase_if(list, [component](const auto& c) { return c.get() == component; });
    }
    for (Node* node : nodes) {
        auto& siblings = node->Parent() ? node->Parent()->_children : _roots;
        std::erase_if(siblings, [node](const auto& c) { return c.get() == node; });
    }
}

void Scene::AdoptRoot(std::unique_ptr<Node> node) { _roots.push_back(std::move(node)); }

// The node must be one of the roots. Adopt calls this only for a node without a parent.
std::unique_ptr<Node> Scene::ReleaseRoot(Node& node) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&node](const auto& c) { return c.get() == &node; });
    auto released = std::move(*it);
    _roots.erase(it);
    return released;
}

// Counts inactive nodes too, and destroyed ones until CollectGarbage frees them.
std::size_t Scene::NodeCount() const {
    std::size_t count = 0;
    std::vector<const Node*> stack;
    for (const auto& root : _roots) stack.push_back(root.get());
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        ++count;
        for (const auto& child : node->Children()) stack.push_back(child.get());
    }
    return count;
}

}  // namespace engine
