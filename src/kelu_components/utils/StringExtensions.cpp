/*
 * Small text helpers for capitalising, splitting at the side marker and formatting durations;
 * toTitleCase applies toCapitalized word by word.
 */
#include "kelu_components/utils/StringExtensions.h"

#include <QRegularExpression>

namespace kelu {

QString toCapitalized(const QString& text) {
    if (text.isEmpty())
        return QString();
    return text.left(1).toUpper() + text.mid(1).toLower();
}

QString toTitleCase(const QString& text) {
    static const QRegularExpression spaces(QStringLiteral(" +"));
    QString collapsed = text;
    collapsed.replace(spaces, QStringLiteral(" "));
    // Keeping empty parts preserves an outer space: "  foo  BAR" splits into "", "foo", "BAR" and
    // joins to " Foo Bar".
    QStringList words = collapsed.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (QString& word : words)
        word = toCapitalized(word);
    return words.join(QLatin1Char(' '));
}

QStringList controlledSplit(const QString& text) {
    const qsizetype at = text.indexOf(kSideMarker);
    if (at < 0)
        return {text};
    // Joining the three pieces gives the original text back.
    return {text.left(at), kSideMarker, text.mid(at + kSideMarker.size())};
}

QString toMinutesFormat(qint64 seconds) {
    if (seconds < 0)
        seconds = 0;
    // Minutes are not wrapped into hours; seconds are zero-padded to two digits.
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace kelu
