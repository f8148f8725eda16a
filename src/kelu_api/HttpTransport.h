#pragma once

#include "kelu_api/HttpResponse.h"

#include <QCoro/QCoroTask>
#include <QUrl>

namespace kelu {

// Performs plain GET and POST requests. Any HTTP answer, whatever its status, is a response;
// a request that gets no answer raises HttpTransportError.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers) = 0;
    virtual QCoro::Task<HttpResponse> post(QUrl url, HttpHeaders headers, QByteArray body) = 0;
};

} // namespace kelu
