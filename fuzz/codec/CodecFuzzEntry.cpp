// Decodes arbitrary bytes as a value, a method call and a reply envelope. Malformed input must
// end in CodecError (or PlatformException for a well-formed error envelope); whatever decodes
// must survive a re-encode and decode unchanged.
#include "kelu_components/platform/CodecError.h"
#include "kelu_components/platform/PlatformException.h"
#include "kelu_components/platform/StandardMessageCodec.h"
#include "kelu_components/platform/StandardMethodCodec.h"

#include <cstddef>
#include <cstdint>

namespace {

// Three round trips run over the same input, one each for values, method calls and envelopes,
// sharing one codec. Each compares encoded bytes, the first encoding against a second made from
// decoding it, so no equality of decoded values is needed. A false check() traps, which the fuzzer
// reports as a crash, while the expected exceptions end a trip quietly.
void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

void fuzzValue(const kelu::StandardMessageCodec& codec, QByteArrayView bytes) {
    try {
        const QVariant value = codec.decodeMessage(bytes);
        const QByteArray again = codec.encodeMessage(value);
        // The input itself is not compared, only what the codec wrote.
        check(codec.encodeMessage(codec.decodeMessage(again)) == again);
    } catch (const kelu::CodecError&) {
    }
}

void fuzzCall(const kelu::StandardMethodCodec& codec, QByteArrayView bytes) {
    try {
        const kelu::MethodCall call = codec.decodeMethodCall(bytes);
        const QByteArray again = codec.encodeMethodCall(call);
        check(codec.encodeMethodCall(codec.decodeMethodCall(again)) == again);
    } catch (const kelu::CodecError&) {
    }
}

void fuzzEnvelope(const kelu::StandardMethodCodec& codec, QByteArrayView bytes) {
    try {
        const QByteArray again = codec.encodeSuccessEnvelope(codec.decodeEnvelope(bytes));
        check(codec.encodeSuccessEnvelope(codec.decodeEnvelope(again)) == again);
    } catch (const kelu::CodecError&) {
    } catch (const kelu::PlatformException& error) {
        // An error envelope decodes by throwing, so its parts are taken from the exception and
        // encoded again.
        const QByteArray again =
            codec.encodeErrorEnvelope(error.code(), error.message(), error.details());
        // Decoding must throw again; a normal return reaches check(false). A CodecError here is
        // not caught by the handler above, which covers only the outer try block, so it ends the
        // run.
        try {
            codec.decodeEnvelope(again);
            check(false);
        } catch (const kelu::PlatformException& second) {
            check(second.code() == error.code() && second.message() == error.message());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const kelu::StandardMethodCodec codec;
    fuzzValue(codec.messageCodec(), bytes);
    fuzzCall(codec, bytes);
    fuzzEnvelope(codec, bytes);
    return 0;
}
