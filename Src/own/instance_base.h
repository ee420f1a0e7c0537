#pragma once

namespace noncopyable_ {

class noncopyable {
public:
    noncopyable(const noncopyable&) = delete;
    noncopyable& operator=(const noncopyable&) = delete;

protected:
    noncopyable() = default;
    ~noncopyable() = default;
};

} // namespace noncopyable_

/// The base through which the one instance of `T` is owned, so that the host's interface needs no destructor.
template <class T>
class Singleton : noncopyable_::noncopyable {
public:
    virtual ~Singleton() = default;
};
