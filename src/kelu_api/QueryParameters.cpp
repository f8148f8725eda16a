/*
 * Joins the pairs in list order into one encoded query text without a leading "?"; an empty list
 * gives an empty text.
 */
#include "kelu_api/QueryParameters.h"

#include <QUrl>

namespace kelu {

QString encodeQueryParameters(const QueryParameters& parameters) {
    QByteArray query;
    for (const auto& [name, value] : parameters) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return QString::fromLatin1(query);
}

} // namespace kelu
