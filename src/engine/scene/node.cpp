/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, where they stand in the world
 * and how they end. Activity flows down from the parent, or from the scene for a root, and drives
 * the component hooks on the way. World matrices are computed when read and cached until a
 * transform on the path to the root changes. Hooks can call back into the tree, so flags are set
 * before hooks run and tested again afterwards. Destroying runs the hooks at once, but leaves the
 * memory to the scene's queue.
 */
#include "engine/scene/node.h"

#include "engine/scene/scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Node::Node(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

Node::~Node() {
    // Children and components die with their node; by now their hooks have run (Destroy) or the scene is
    // being torn down.
    _children.clear();
    _components.clear();
}

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

// ---- activity
// ------------------------------------------------------------------------------------------------

void Node::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    // A root has no parent to ask, so the scene's Awake stands in for one.
    RefreshActivity(_parent ? _parent->_activeInHierarchy : _scene->Awake());
}

void Node::RefreshActivity(bool parentActive) {
    const bool active = parentActive && _activeSelf && !_destroyed;
    // Without a change here nothing below can change either, so the walk stops. A child that is
    // itself switched off stays inactive when its parent turns on.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    if (active) {
        Activate();
    } else {
        Deactivate();
    }
}

void Node::Activate() {
    // Hooks may add components or children, or switch this node off again: re-check on every step.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        // The reference survives growth of the vector in a hook, because the vector holds pointers
        // and the component itself does not move.
        Component& component = *_components[i];
        if (component._destroyed) continue;
        // A component added by a hook during this loop was already created and enabled by Attach;
        // these flags keep its hooks from running twice.
        if (!component._created) {
            component._created = true;
            component.OnCreate();
        }
        if (_activeInHierarchy && component._enabled && !component._live && !component._destroyed) {
            component._live = true;
            _scene->Register(component);
            component.OnEnable();
            if (!component._started) _scene->QueueStart(component);
        }
    }
    for (std::size_t i = 0; i < _children.size() && _activeInHierarchy; ++i) {
        _children[i]->RefreshActivity(true);
    }
}

void Node::Deactivate() {
    // Runs only while _activeInHierarchy is false, so a hook that switches the node on again ends
    // the walk. RefreshActivity and DestroyNow clear the flag before calling.
    for (std::size_t i = 0; i < _components.size() && !_activeInHierarchy; ++i) {
        Component& component = *_components[i];
        if (!component._live) continue;
        component._live = false;
        _scene->Unregister(component);
        component.OnDisable();
    }
    for (std::size_t i = 0; i < _children.size() && !_activeInHierarchy; ++i) {
        _children[i]->RefreshActivity(false);
    }
}

// ---- hierarchy
// -----------------------------------------------------------------------------------------------

Node& Node::CreateChild(std::string name) {
    auto child = std::unique_ptr<Node>(new Node(*_scene, std::move(name)));
    Node& ref = *child;
    child->_parent = this;
    _children.push_back(std::move(child));
    // A child made under a destroyed parent ends at once, but the returned reference stays valid
    // until the parent is freed.
    if (_destroyed) {
        ref.DestroyNow();
    } else {
        // The new node has no components yet, so this only sets its flag; Attach runs the hooks of
        // those added later.
        ref.RefreshActivity(_activeInHierarchy);
    }
    return ref;
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
    // Moving a node below itself or one of its descendants would cut a ring off from the tree.
    if (parent == _parent || _destroyed || parent == this || (parent && parent->IsDescendantOf(*this)))
        return;
    const Vec2 world = WorldPosition();
    std::unique_ptr<Node> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        // Ownership is taken out before the erase, which would otherwise delete this node.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = _scene->ReleaseRoot(*this);
    }
    _parent = parent;
    if (parent) {
        if (parent->_scene != _scene) {
            // Moving between scenes (a node kept across unloading): the whole subtree changes scene.
            std::vector<Node*> stack{this};
            while (!stack.empty()) {
                Node* node = stack.back();
                stack.pop_back();
                const bool wasLive = node->_activeInHierarchy;
                if (wasLive) node->Deactivate();
                node->_activeInHierarchy = false;
                node->_scene = parent->_scene;
                for (auto& child : node->_children) stack.push_back(child.get());
            }
        }
        parent->_children.push_back(std::move(self));
    } else {
        _scene->AdoptRoot(std::move(self));
    }
    if (keepWorldPlacement) {
        SetWorldPosition(world);
    } else {
        MarkTransformDirty();
    }
    RefreshActivity(_parent ? _parent->_activeInHierarchy : _scene->Awake());
}

std::size_t Node::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->Roots();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const std::size_t from = SiblingIndex();
    // The node is in the list itself, so size() is at least 1 and the subtraction cannot wrap.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts in the finished order: moving A to 2 in A B C D first leaves B C D, then
    // gives B C A D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    // No matrix changes, but TransformVersion of this node and its descendants goes up, so a
    // reorder shows there too.
    ++_version;
}

// The largest size_t, which SetSiblingIndex clamps to the last place.
void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

// Takes one name per round, so "Panel/Title" looks for Panel among the children and then Title
// among Panel's. The first match is final: a later sibling of the same name is not tried if the
// rest of the path fails. An empty path returns this node.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : node->_children) {
            if (!child->_destroyed && child->_name == name) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

Node* Node::FindDeep(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_destroyed) continue;
        if (child->_name == name) return child.get();
        // A child's whole subtree is searched before the next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (auto* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* node = _parent; node; node = node->_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

// ---- components
// ----------------------------------------------------------------------------------------------

void Node::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref._node = this;
    // Stored before any hook runs, so OnCreate can already find the component through its node.
    _components.push_back(std::move(component));
    if (_destroyed) {
        // No hook has run and none will; the component only waits to be freed with its node.
        ref._destroyed = true;
        ref._lifetime.End();
        return;
    }
    // On an inactive node OnCreate is put off until Activate first reaches the component.
    if (!_activeInHierarchy) return;
    ref._created = true;
    ref.OnCreate();
    if (_activeInHierarchy && ref._enabled && !ref._live && !ref._destroyed) {
        ref._live = true;
        _scene->Register(ref);
        ref.OnEnable();
        if (!ref._started) _scene->QueueStart(ref);
    }
}

// ---- transform
// -----------------------------------------------------------------------------------------------

void Node::SetLocalPosition(Vec2 position) {
    if (position == _position) return;
    _position = position;
    MarkTransformDirty();
}

void Node::SetLocalRotation(float degrees) {
    if (degrees == _rotation) return;
    _rotation = degrees;
    MarkTransformDirty();
}

void Node::SetLocalScale(Vec2 scale) {
    if (scale == _scale) return;
    _scale = scale;
    MarkTransformDirty();
}

void Node::MarkTransformDirty() {
    // This holds because WorldMatrix cleans the ancestors before the node itself, so a clean node
    // never sits below a dirty one. Several changes between two reads of the matrix therefore
    // raise the version once.
    if (_worldDirty) return;  // descendants are dirty already
    _worldDirty = true;
    ++_version;
    for (auto& child : _children) child->MarkTransformDirty();
}

const glm::mat3& Node::WorldMatrix() const {
    if (_worldDirty) {
        // Most nodes never turn: skip the trigonometry for them.
        const float radians = glm::radians(_rotation);
        const float c = _rotation == 0 ? 1.0f : std::cos(radians),
                    s = _rotation == 0 ? 0.0f : std::sin(radians);
        // Columns: x axis, y axis, translation.
        const glm::mat3 local(c * _scale.x, s * _scale.x, 0, -s * _scale.y, c * _scale.y, 0, _position.x,
                              _position.y, 1);
        // The parent's matrix is applied last: a child at (1, 0) under an unscaled root at (10, 0)
        // turned by 90 degrees lands at (10, 1).
        _world = _parent ? _parent->WorldMatrix() * local : local;
        _worldDirty = false;
    }
    return _world;
}

std::uint64_t Node::TransformVersion() const {
    // Tells that something changed, not how often. Parent and child start at 1 each, so the child
    // reports 2; once both matrices were read, moving the parent raises both and the child reports
    // 4.
    std::uint64_t version = _version;
    for (const Node* node = _parent; node; node = node->_parent) version += node->_version;
    return version;
}

Vec2 Node::WorldPosition() const {
    const auto& m = WorldMatrix();
    return {m[2][0], m[2][1]};
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Vec2 Node::TransformPoint(Vec2 local) const {
    const glm::vec3 p = WorldMatrix() * glm::vec3(local, 1);
    return {p.x, p.y};
}

Vec2 Node::InverseTransformPoint(Vec2 world) const {
    // Needs a non-zero scale on both axes here and in every ancestor, as a flattened matrix has no
    // inverse.
    const glm::vec3 p = glm::inverse(WorldMatrix()) * glm::vec3(world, 1);
    return {p.x, p.y};
}

// ---- destruction
// ---------------------------------------------------------------------------------------------

void Node::Destroy() {
    if (_destroyed) return;
    // Below a destroyed parent the node is freed together with that parent, so only the top of a
    // destroyed subtree is queued.
    const bool topMost = !_parent || !_parent->_destroyed;
    DestroyNow();
    if (topMost) _scene->QueueFree(*this);
}

void Node::DestroyNow() {
    if (_destroyed) return;
    if (_activeInHierarchy) {
        _activeInHierarchy = false;
        // Comes before _destroyed is set and before the loops below, so OnDisable has gone through
        // the active subtree before the first OnDestroy.
        Deactivate();
    }
    _destroyed = true;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._destroyed) continue;
        component._destroyed = true;
        if (component._created) component.OnDestroy();
        // Ended after OnDestroy, so the hook still runs within the component's lifetime. The
        // node's own lifetime ends last, after those of its children.
        component._lifetime.End();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->DestroyNow();
    _lifetime.End();
}

}  // namespace engine
