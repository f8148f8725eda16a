#pragma once

#include <QString>

#include <stdexcept>

namespace kelu {

// A call on a method channel got no reply: nobody handles the channel (or the method) on the
// other side, or the messenger went away before it answered.
class MissingPluginException : public std::runtime_error {
public:
    MissingPluginException(const QString& channel, const QString& method)
        : std::runtime_error(QStringLiteral("no handler for method \"%1\" on channel \"%2\"")
                                 .arg(method, channel)
                                 .toStdString())
        , m_channel(channel)
        , m_method(method) {}

    const QString& channel() const { return m_channel; }
    const QString& method() const { return m_method; }

private:
    QString m_channel;
    QString m_method;
};

} // namespace kelu
