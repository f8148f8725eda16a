#pragma once

#include <memory>

namespace kelu {

// A collection taken from a launch message. Every message brings fresh collections, so a reader
// that watches one is rebuilt after every message: two HostCollections are equal only when they
// are the same instance. `sameContent` compares the values.
template<class T>
class HostCollection {
public:
    HostCollection() = default;
    static HostCollection of(T value) {
        HostCollection c;
        c.m_value = std::make_shared<const T>(std::move(value));
        return c;
    }

    bool isSet() const { return static_cast<bool>(m_value); }
    const T& operator*() const { return *m_value; }
    const T* operator->() const { return m_value.get(); }
    const T* get() const { return m_value.get(); }

    friend bool operator==(const HostCollection& a, const HostCollection& b) {
        return a.m_value == b.m_value;
    }
    static bool sameContent(const HostCollection& a, const HostCollection& b) {
        if (!a.m_value || !b.m_value)
            return a.m_value == b.m_value;
        return *a.m_value == *b.m_value;
    }

private:
    std::shared_ptr<const T> m_value;
};

} // namespace kelu
