#pragma once

#include "kelu_components/platform/MethodCall.h"
#include "kelu_components/platform/StandardMessageCodec.h"

#include <optional>

namespace kelu {

// Method calls and reply envelopes on top of StandardMessageCodec's value encoding.
//
//   call:    method name (a string value), argument (a value)
//   success: 0x00, result (a value)
//   error:   0x01, code (a string value), message (string or null), details (a value)
//
// The values of a call or an envelope are aligned from the start of the whole call or envelope.
// Every decode throws CodecError on malformed bytes, including bytes left over at the end.
class StandardMethodCodec {
public:
    enum EnvelopeTag : quint8 { Success = 0, Error = 1 };

    explicit StandardMethodCodec(StandardMessageCodec messageCodec = {})
        : m_messageCodec(messageCodec) {}

    const StandardMessageCodec& messageCodec() const { return m_messageCodec; }

    QByteArray encodeMethodCall(const MethodCall& call) const;
    MethodCall decodeMethodCall(QByteArrayView message) const;

    QByteArray encodeSuccessEnvelope(const QVariant& result) const;
    QByteArray encodeErrorEnvelope(const QString& code,
                                   const std::optional<QString>& message = std::nullopt,
                                   const QVariant& details = {}) const;
    // The result of a success envelope; throws PlatformException for an error envelope.
    QVariant decodeEnvelope(QByteArrayView envelope) const;

private:
    StandardMessageCodec m_messageCodec;
};

} // namespace kelu
