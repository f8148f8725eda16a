#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace kelu {

// Query parameters in the order they are sent.
using QueryParameters = QList<std::pair<QString, QString>>;

// "k1=v1&k2=v2", every name and value percent-encoded as a query component (all but the
// unreserved characters), so "+", "&", "=", "[" and "]" in a value arrive as they were.
QString encodeQueryParameters(const QueryParameters& parameters);

} // namespace kelu
