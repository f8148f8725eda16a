#pragma once

#include <QVariant>

#include <exception>

namespace kelu {

// The outcome of a method call for callback-style callers: the reply value or the exception
// (PlatformException, MissingPluginException, CodecError) that a coroutine caller would see.
class MethodResult {
public:
    static MethodResult success(QVariant value) { return MethodResult(std::move(value), nullptr); }
    static MethodResult failure(std::exception_ptr error) { return MethodResult({}, error); }

    bool isSuccess() const { return !m_error; }
    std::exception_ptr error() const { return m_error; }
    // The reply value; rethrows the error of a failed call.
    const QVariant& value() const {
        if (m_error)
            std::rethrow_exception(m_error);
        return m_value;
    }

private:
    MethodResult(QVariant value, std::exception_ptr error)
        : m_value(std::move(value))
        , m_error(std::move(error)) {}

    QVariant m_value;
    std::exception_ptr m_error;
};

} // namespace kelu
