#pragma once

#include "kelu_components/platform/AudioSessionConfiguration.h"

#include <optional>

namespace kelu {

// The platform audio session. The desktop has none to configure, so it keeps the last
// configuration it was given (which tests and tools read back).
class AudioSession {
public:
    virtual ~AudioSession() = default;

    virtual void configure(const AudioSessionConfiguration& configuration) {
        m_configuration = configuration;
        ++m_configureCount;
    }

    const std::optional<AudioSessionConfiguration>& configuration() const {
        return m_configuration;
    }
    int configureCount() const { return m_configureCount; }

private:
    std::optional<AudioSessionConfiguration> m_configuration;
    int m_configureCount = 0;
};

} // namespace kelu
