#pragma once

#include <QString>
#include <QStringList>

namespace kelu {

// The marker that bilateral assessment questions put where the side word goes.
inline const QString kSideMarker = QStringLiteral("{side}");

// First character upper case, the rest lower case; "" stays "".
QString toCapitalized(const QString& text);

// Runs of spaces become one space and every space-separated word is capitalised. Only ' ' is a
// separator; a leading or trailing run leaves one space at that end.
QString toTitleCase(const QString& text);

// Splits at the first "{side}" only: [text] without a marker, otherwise [before, "{side}", rest].
// Empty pieces are kept.
QStringList controlledSplit(const QString& text);

// Seconds as minutes and two-digit seconds: 5 -> "0:05", 3725 -> "62:05". Negative counts show
// as "0:00".
QString toMinutesFormat(qint64 seconds);

} // namespace kelu
