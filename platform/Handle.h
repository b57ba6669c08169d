// Handle: a weak reference to an Object or a Component. It reads as none once its target is
// destroyed, which several games rely on ("a destroyed manager counts as none").
//
// Copying a template deep-copies its subtree. While a CloneMap is active, copying a Handle
// remaps it: a handle that pointed into the template's subtree points into the copy, one that
// pointed outside stays. Components are copy-constructed, so no component lists its fields.
#pragma once

#include <map>
#include <memory>
#include <type_traits>

namespace farm {

class Object;
class Component;

// One per live object or component; its target is cleared when the owner is destroyed.
struct LifeToken {
    void* target = nullptr;
};

class CloneMap {
public:
    CloneMap();
    ~CloneMap();
    CloneMap(const CloneMap&) = delete;
    CloneMap& operator=(const CloneMap&) = delete;

    void Map(const LifeToken* from, std::shared_ptr<LifeToken> to) { _map[from] = std::move(to); }
    // The token a copy should use instead of `from`: remapped while a clone is running.
    static std::shared_ptr<LifeToken> Remap(const std::shared_ptr<LifeToken>& from);

private:
    std::map<const LifeToken*, std::shared_ptr<LifeToken>> _map;
    CloneMap* _previous;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) _token = target->lifeToken();
    }
    Handle(const Handle& other) : _token(CloneMap::Remap(other._token)) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(const Handle& other) = default;
    Handle& operator=(Handle&&) noexcept = default;
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const {
        if (!_token || !_token->target) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(_token->target));
        else
            return static_cast<T*>(_token->target);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    std::shared_ptr<LifeToken> _token;
};

}  // namespace farm
