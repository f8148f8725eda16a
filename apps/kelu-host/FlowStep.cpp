/*
 * Turns one line of flow text into a FlowStep, or into nothing for blank and comment lines.
 * parse() splits off the first word as the verb, and the branch for that verb consumes the rest
 * with the helpers for quoted texts, distances and times. Each helper gets the full line as well,
 * only to quote it in the error. Any mistake leaves through malformed(), which throws
 * std::invalid_argument, so a half-filled step is never returned.
 */
#include "FlowStep.h"

#include "ItemFinder.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace kelu::host {

namespace {
// [[noreturn]] lets callers carry on as if the check had passed, and lets takeQuoted() end without
// a return. The message is UTF-8, which is how FlowRunner::feed() decodes it.
[[noreturn]] void malformed(const QString& line, const char* why) {
    throw std::invalid_argument(
        QStringLiteral("bad step \"%1\": %2").arg(line, QString::fromLatin1(why)).toStdString());
}

// Reads a double-quoted text at the start of `rest`: \n is a line break, and a backslash
// takes any other next character as it is (\" and \\).
QString takeQuoted(const QString& line, QString& rest) {
    // The caller's `rest` is changed: on return it holds what follows the closing quote, trimmed.
    // From "Say \"hi\"" 500 the result is Say "hi" and `rest` becomes 500.
    rest = rest.trimmed();
    if (!rest.startsWith(u'"'))
        malformed(line, "expected a quoted text");
    QString out;
    for (qsizetype i = 1; i < rest.size(); ++i) {
        // A backslash as the very last character has nothing to escape, so it is taken literally
        // and the text then counts as unterminated.
        if (rest[i] == u'\\' && i + 1 < rest.size()) {
            ++i;
            out += rest[i] == u'n' ? QChar(u'\n') : rest[i];
        } else if (rest[i] == u'"') {
            rest = rest.mid(i + 1).trimmed();
            return out;
        } else {
            out += rest[i];
        }
    }
    malformed(line, "unterminated quoted text");
}

// Negative values are allowed, since a drag may go left or up.
int takeInt(const QString& line, const QString& word) {
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok)
        malformed(line, "expected a distance in pixels");
    return value;
}

int takeMs(const QString& line, const QString& rest) {
    bool ok = false;
    // An empty text is not a number, so a missing time is refused here as well, and so is a unit
    // such as "500ms". Zero is accepted.
    const int ms = rest.trimmed().toInt(&ok);
    if (!ok || ms < 0)
        malformed(line, "expected a time in milliseconds");
    return ms;
}
} // namespace

std::optional<FlowStep> FlowStep::parse(const QString& raw) {
    const QString line = raw.trimmed();
    // A '#' starts a comment only at the start of the line; after a step it is part of the step's
    // words.
    if (line.isEmpty() || line.startsWith(u'#'))
        return std::nullopt;
    // Only a space ends the verb. A tab there would become part of it and give "unknown step".
    const qsizetype space = line.indexOf(u' ');
    const QString verb = space < 0 ? line : line.left(space);
    QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
    FlowStep step;
    if (verb == u"launch") {
        step.kind = Kind::Launch;
        // A bare launch still sends a valid, empty JSON object.
        step.text = rest.isEmpty() ? QStringLiteral("{}") : rest;
    } else if (verb == u"routes") {
        step.kind = Kind::Routes;
    } else if (verb == u"tap") {
        step.kind = Kind::Tap;
        step.text = takeQuoted(line, rest);
    } else if (verb == u"tap-object") {
        step.kind = Kind::TapObject;
        if (rest.isEmpty() || rest.contains(u' '))
            malformed(line, "expected one objectName");
        step.text = rest;
    } else if (verb == u"drag") {
        step.kind = Kind::Drag;
        step.text = takeQuoted(line, rest);
        // takeQuoted() has already removed the item's text, so only numbers are left: drag "List"
        // 0 -200 300 gives dx 0, dy -200 and 300 ms. Without the third number the default time
        // applies.
        const QStringList words = rest.split(u' ', Qt::SkipEmptyParts);
        if (words.size() != 2 && words.size() != 3)
            malformed(line, "expected two distances in pixels, across and down, and an optional "
                            "time in milliseconds");
        step.dx = takeInt(line, words[0]);
        step.dy = takeInt(line, words[1]);
        step.ms = words.size() == 3 ? takeMs(line, words[2]) : ItemFinder::kDefaultDragMs;
        if (step.ms > kLongestDragMs)
            malformed(line, "a drag takes at most 10000 ms");
    } else if (verb == u"texts") {
        step.kind = Kind::Texts;
    } else if (verb == u"disabled-texts") {
        step.kind = Kind::DisabledTexts;
    } else if (verb == u"tap-targets") {
        step.kind = Kind::TapTargets;
    } else if (verb == u"back") {
        step.kind = Kind::Back;
    } else if (verb == u"wait-text") {
        step.kind = Kind::WaitText;
        step.text = takeQuoted(line, rest);
        step.ms = takeMs(line, rest);
    } else if (verb == u"wait-text-gone") {
        step.kind = Kind::WaitTextGone;
        step.text = takeQuoted(line, rest);
        step.ms = takeMs(line, rest);
    } else if (verb == u"wait-object") {
        step.kind = Kind::WaitObject;
        // `rest` is trimmed, so a space found here has a name before it and something after it:
        // "saveButton 5000" splits into the name and 5000. A name alone has no space and is
        // refused.
        const qsizetype sep = rest.indexOf(u' ');
        if (sep < 0)
            malformed(line, "expected an objectName and a time");
        step.text = rest.left(sep);
        step.ms = takeMs(line, rest.mid(sep + 1));
    } else if (verb == u"wait-route") {
        step.kind = Kind::WaitRoute;
        const qsizetype sep = rest.indexOf(u' ');
        if (sep < 0)
            malformed(line, "expected a route name and a time");
        step.text = rest.left(sep);
        step.ms = takeMs(line, rest.mid(sep + 1));
    } else if (verb == u"sleep") {
        step.kind = Kind::Sleep;
        step.ms = takeMs(line, rest);
    } else if (verb == u"shot") {
        step.kind = Kind::Shot;
        if (rest.isEmpty())
            malformed(line, "expected a file name");
        // The whole remainder is the file name, so it may contain spaces without quotes.
        step.text = rest;
    } else if (verb == u"open-page") {
        step.kind = Kind::OpenPage;
        if (rest.isEmpty())
            malformed(line, "expected a page URL");
        // The URL ends at the first space, so a space inside it has to be percent-encoded;
        // everything after it must be one JSON object.
        const qsizetype sep = rest.indexOf(u' ');
        step.text = sep < 0 ? rest : rest.left(sep);
        if (sep >= 0) {
            const QJsonDocument json = QJsonDocument::fromJson(rest.mid(sep + 1).toUtf8());
            // Text that fails to parse gives a null document, so this one test refuses broken JSON
            // as well as arrays.
            if (!json.isObject())
                malformed(line, "expected a JSON object of page properties after the URL");
            step.properties = json.object().toVariantMap();
        }
    } else if (verb == u"resize") {
        step.kind = Kind::Resize;
        const QStringList parts = rest.split(u' ', Qt::SkipEmptyParts);
        // The flags start out false and are set only when there are exactly two words, so "resize
        // 800" fails the same test as a word that is not a number. Each side must be from 1 to
        // 10000.
        bool okWidth = false;
        bool okHeight = false;
        const int width = parts.size() == 2 ? parts[0].toInt(&okWidth) : 0;
        const int height = parts.size() == 2 ? parts[1].toInt(&okHeight) : 0;
        if (!okWidth || !okHeight || width <= 0 || height <= 0 || width > 10000 || height > 10000)
            malformed(line, "expected a width and a height in pixels");
        step.size = QSize(width, height);
    } else if (verb == u"leave") {
        step.kind = Kind::Leave;
    } else if (verb == u"quit") {
        step.kind = Kind::Quit;
    } else {
        malformed(line, "unknown step");
    }
    // Steps that take nothing more, or nothing after their quoted text, refuse further words: a
    // misspelt option would otherwise pass unnoticed.
    const bool takesNoMore = step.kind == Kind::Routes || step.kind == Kind::Texts ||
                             step.kind == Kind::DisabledTexts || step.kind == Kind::Back ||
                             step.kind == Kind::Leave || step.kind == Kind::Quit ||
                             step.kind == Kind::Tap;
    // For tap, `rest` is what follows the quoted text: tap "OK" now is refused because "now" is
    // left over.
    if (takesNoMore && !rest.isEmpty())
        malformed(line, "unexpected words after the step");
    return step;
}

} // namespace kelu::host
