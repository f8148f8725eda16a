#pragma once

#include "kelu_components/theme/KeluTextStyle.h"
#include "kelu_components/utils/TextSpan.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace kelu {

// The elements one per line; "None" for an empty list.
QString addBreakLinesToList(const QStringList& list);

// The question line of an assessment with the side word highlighted. Text with a "{side}"
// marker has the marker (and everything after it, when that holds another marker) replaced by
// " <side>" (highlight) and " Side" (plain); text without a marker gets the same two spans
// appended only when `isBilateral`.
std::vector<TextSpan> generateListText(const QString& side, bool isBilateral,
                                       const KeluTextStyle& plainStyle,
                                       const KeluTextStyle& highlightStyle, const QString& text);

// True when some element of `first` equals some element of `second`.
template<typename FirstRange, typename SecondRange>
bool elementsAppearInBothList(const FirstRange& first, const SecondRange& second) {
    return std::any_of(std::begin(first), std::end(first), [&](const auto& element) {
        return std::find(std::begin(second), std::end(second), element) != std::end(second);
    });
}

} // namespace kelu
