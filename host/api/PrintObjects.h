#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavo::print2 {

/// Base of every object that the print engine creates by class name. Objects are reference counted by the
/// engine; the count starts at 0 and the object deletes itself through its virtual destructor when a release
/// brings the count back to 0.
class BaseObject {
public:
    BaseObject() = default;
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    virtual ~BaseObject() = default;

    /// A description of the object for the engine's debug output; empty unless a class says more.
    virtual std::string dump() const { return {}; }

    void addRef() { ++references_; }
    void release() {
        if (--references_ == 0) delete this;
    }
    std::int32_t referenceCount() const { return references_; }

private:
    std::int32_t references_ = 0;
};

/// Creates the objects of one class for the print engine.
class ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase() = default;

    /// A new, default-constructed object of the allocator's class, owned by the caller.
    virtual std::unique_ptr<BaseObject> create() const = 0;

    /// Prepares a new object before the engine uses it; the default does nothing.
    virtual void initInstance(BaseObject& object) const { (void)object; }
};

/// The allocator of class T, which must derive from BaseObject and be default-constructible.
template <class T>
class ObjectAllocator : public ObjectAllocatorBase {
public:
    std::unique_ptr<BaseObject> create() const override { return std::make_unique<T>(); }
};

/// The classes that a print template may name, each with its allocator. Built empty for one print.
class ObjectFactory {
public:
    /// Registers the allocator of a class name; the factory owns it. A later registration of the same name
    /// does not replace the first.
    void addAllocator(std::string className, std::unique_ptr<ObjectAllocatorBase> allocator) {
        if (find(className) == nullptr) allocators_.emplace_back(std::move(className), std::move(allocator));
    }

    /// A new object of the named class, prepared by its allocator; null for a name without allocator.
    std::unique_ptr<BaseObject> create(const std::string& className) const {
        const ObjectAllocatorBase* allocator = find(className);
        if (allocator == nullptr) return nullptr;
        std::unique_ptr<BaseObject> object = allocator->create();
        allocator->initInstance(*object);
        return object;
    }

    /// The registered class names, in the order of registration.
    std::vector<std::string> classNames() const {
        std::vector<std::string> names;
        for (const auto& [name, allocator] : allocators_) names.push_back(name);
        return names;
    }

private:
    const ObjectAllocatorBase* find(const std::string& className) const {
        for (const auto& [name, allocator] : allocators_)
            if (name == className) return allocator.get();
        return nullptr;
    }

    std::vector<std::pair<std::string, std::unique_ptr<ObjectAllocatorBase>>> allocators_;
};

}  // namespace tavo::print2
