/*
 * Prepares display text: joins lists into lines and cuts a question into styled spans around the
 * side marker.
 */
#include "kelu_components/utils/ListText.h"

#include "kelu_components/utils/StringExtensions.h"

namespace kelu {

QString addBreakLinesToList(const QStringList& list) {
    if (list.isEmpty())
        return QStringLiteral("None");
    return list.join(QLatin1Char('\n'));
}

std::vector<TextSpan> generateListText(const QString& side, bool isBilateral,
                                       const KeluTextStyle& plainStyle,
                                       const KeluTextStyle& highlightStyle, const QString& text) {
    std::vector<TextSpan> spans;
    const auto appendSide = [&] {
        spans.push_back({QStringLiteral(" ") + side, highlightStyle, true});
        spans.push_back({QStringLiteral(" Side"), plainStyle, false});
    };

    if (!text.contains(kSideMarker)) {
        spans.push_back({text, plainStyle, false});
        if (isBilateral)
            appendSide();
        return spans;
    }
    // With side "Left", "Raise{side} now" gives "Raise", " Left", " Side", " now". Empty pieces
    // are skipped, so a bare marker yields just the two side spans.
    for (const QString& piece : controlledSplit(text)) {
        if (piece.isEmpty())
            continue;
        // The split stops at the first marker, so the last piece may hold another;
        // "a{side}b{side}c" ends with a second side pair in place of "b{side}c".
        if (piece.contains(kSideMarker))
            appendSide();
        else
            spans.push_back({piece, plainStyle, false});
    }
    return spans;
}

} // namespace kelu
