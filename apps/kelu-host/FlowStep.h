#pragma once

#include <QSize>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kelu::host {

// One line of a flow file.
struct FlowStep {
    enum class Kind {
        Launch,
        Routes,
        Tap,
        TapObject,
        Drag,
        Texts,
        DisabledTexts,
        TapTargets,
        Back,
        WaitText,
        WaitTextGone,
        WaitObject,
        WaitRoute,
        Sleep,
        Shot,
        OpenPage,
        Resize,
        Leave,
        Quit
    };
    Kind kind = Kind::Quit;
    QString text; // JSON, shown text or name, objectName, route name, file name or page URL
    int ms = 0;   // wait-*, sleep; drag: how long its moves take
    // drag: how far, in pixels (right and down are positive).
    int dx = 0;
    int dy = 0;
    // open-page: the page's initial properties (a JSON object after the URL).
    QVariantMap properties;
    // resize: the window's new size.
    QSize size;

    // The longest a drag's moves may take.
    static constexpr int kLongestDragMs = 10000;

    // Parses one line; empty lines and lines starting with '#' give nothing. Throws
    // std::invalid_argument with a readable message for a malformed line.
    static std::optional<FlowStep> parse(const QString& line);
};

} // namespace kelu::host
