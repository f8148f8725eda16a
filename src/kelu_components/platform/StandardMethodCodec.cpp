/*
 * Builds calls and reply envelopes by writing several values one after another into one buffer,
 * and reads them back in the same order with one moving position. Decoding an error envelope ends
 * in a PlatformException, while malformed bytes give a CodecError.
 */
#include "kelu_components/platform/StandardMethodCodec.h"

#include "kelu_components/platform/CodecError.h"
#include "kelu_components/platform/PlatformException.h"

namespace kelu {

namespace {

void expectEnd(QByteArrayView bytes, qsizetype pos) {
    if (pos != bytes.size())
        throw CodecError("trailing bytes after the message");
}

} // namespace

QByteArray StandardMethodCodec::encodeMethodCall(const MethodCall& call) const {
    QByteArray out;
    m_messageCodec.writeValue(out, call.method);
    m_messageCodec.writeValue(out, call.arguments);
    return out;
}

MethodCall StandardMethodCodec::decodeMethodCall(QByteArrayView message) const {
    qsizetype pos = 0;
    const QVariant method = m_messageCodec.readValue(message, pos);
    if (method.typeId() != QMetaType::QString)
        throw CodecError("method name is not a string");
    // The argument must be present even when it is null, since a null still takes one tag byte.
    MethodCall call{method.toString(), m_messageCodec.readValue(message, pos)};
    expectEnd(message, pos);
    return call;
}

QByteArray StandardMethodCodec::encodeSuccessEnvelope(const QVariant& result) const {
    // The envelope tag is in the buffer before the value, so it counts for alignment: a double
    // result has its type byte at 1, zeros at 2 to 7 and its number at 8.
    QByteArray out(1, char(Success));
    m_messageCodec.writeValue(out, result);
    return out;
}

QByteArray StandardMethodCodec::encodeErrorEnvelope(const QString& code,
                                                    const std::optional<QString>& message,
                                                    const QVariant& details) const {
    QByteArray out(1, char(Error));
    m_messageCodec.writeValue(out, code);
    // A missing message is written as null, which keeps three values in the envelope and stays
    // distinct from an empty string.
    m_messageCodec.writeValue(out, message ? QVariant(*message) : QVariant());
    m_messageCodec.writeValue(out, details);
    return out;
}

QVariant StandardMethodCodec::decodeEnvelope(QByteArrayView envelope) const {
    if (envelope.isEmpty())
        throw CodecError("empty envelope");
    // Reading starts after the tag but on the whole envelope, which keeps the alignment the
    // encoder used.
    qsizetype pos = 1;
    switch (quint8(envelope[0])) {
    case Success: {
        QVariant result = m_messageCodec.readValue(envelope, pos);
        expectEnd(envelope, pos);
        return result;
    }
    case Error: {
        const QVariant code = m_messageCodec.readValue(envelope, pos);
        if (code.typeId() != QMetaType::QString)
            throw CodecError("error code is not a string");
        const QVariant message = m_messageCodec.readValue(envelope, pos);
        if (message.isValid() && message.typeId() != QMetaType::QString)
            throw CodecError("error message is neither a string nor null");
        QVariant details = m_messageCodec.readValue(envelope, pos);
        // Checked before the throw below, so an error envelope with extra bytes is reported as
        // malformed.
        expectEnd(envelope, pos);
        throw PlatformException(
            code.toString(), message.isValid() ? std::optional(message.toString()) : std::nullopt,
            std::move(details));
    }
    default:
        throw CodecError("unknown envelope tag");
    }
}

} // namespace kelu
