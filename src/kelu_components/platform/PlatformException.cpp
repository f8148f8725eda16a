/*
 * Builds the exception for an error reply, keeping its parts separately and also joined into one
 * line for what().
 */
#include "kelu_components/platform/PlatformException.h"

namespace kelu {

namespace {

// Code "denied" with message "no access" gives "PlatformException(denied, no access)"; without a
// message, "PlatformException(denied)". Details are left out.
std::string describe(const QString& code, const std::optional<QString>& message) {
    QString text = QStringLiteral("PlatformException(") + code;
    if (message)
        text += QStringLiteral(", ") + *message;
    text += QLatin1Char(')');
    return text.toStdString();
}

} // namespace

// The base is initialized first, so describe reads code and message before they are moved.
PlatformException::PlatformException(QString code, std::optional<QString> message, QVariant details)
    : std::runtime_error(describe(code, message))
    , m_code(std::move(code))
    , m_message(std::move(message))
    , m_details(std::move(details)) {}

} // namespace kelu
