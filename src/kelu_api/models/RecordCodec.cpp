/*
 * Writes date-time fields as JSON text through formatIsoDateTime.
 */
#include "kelu_api/models/RecordCodec.h"

#include "kelu_api/models/IsoDateTime.h"

namespace kelu::records {

nlohmann::ordered_json Codec<QDateTime>::write(const QDateTime& value) {
    return formatIsoDateTime(value);
}

} // namespace kelu::records
