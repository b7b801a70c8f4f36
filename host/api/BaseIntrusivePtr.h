#pragma once

#include <type_traits>
#include <utility>

#include "host/api/PrintObjects.h"

namespace tavo::print2 {

/// A counted reference to a print object (a BaseObject or a class derived from it). Each pointer that holds
/// the object adds one to its count and releases it when it lets go; the last release deletes the object.
/// Copying and releasing are not synchronised: share a pointer between threads only for reading.
template <class T>
class BaseIntrusivePtr {
public:
    BaseIntrusivePtr() = default;
    /// Takes a reference to the object; null holds nothing.
    explicit BaseIntrusivePtr(T* object) : object_(object) {
        if (object_ != nullptr) object_->addRef();
    }
    BaseIntrusivePtr(const BaseIntrusivePtr& other) : BaseIntrusivePtr(other.object_) {}
    /// A reference to the same object through a base class.
    template <class U>
    requires std::is_convertible_v<U*, T*> BaseIntrusivePtr(const BaseIntrusivePtr<U>& other)
        : BaseIntrusivePtr(other.get()) {}
    BaseIntrusivePtr(BaseIntrusivePtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    BaseIntrusivePtr& operator=(BaseIntrusivePtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~BaseIntrusivePtr() {
        if (object_ != nullptr) object_->release();
    }

    T* get() const { return object_; }
    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

/// A new object of class T held by its first counted reference.
template <class T, class... Args>
BaseIntrusivePtr<T> makeIntrusive(Args&&... args) {
    return BaseIntrusivePtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace tavo::print2
