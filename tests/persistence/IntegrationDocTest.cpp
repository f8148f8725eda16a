// The integrator's reference lists exactly the launch keys, colours and text styles the module
// reads, so the two cannot drift apart.
#include "QtPrinters.h"
#include "kelu_components/persistence/ModuleKeys.h"
#include "kelu_components/theme/ColorKeys.h"
#include "kelu_components/theme/ColorTheme.h"
#include "kelu_components/theme/TextStyleKeys.h"
#include "kelu_components/theme/ThemeValueError.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

namespace {

// The first column of the table that follows the heading `heading`, each `key` in backticks.
std::set<QString> tableKeys(const QString& heading) {
    QFile file(QStringLiteral(KELU_INTEGRATION_DOC));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << KELU_INTEGRATION_DOC;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    std::set<QString> keys;
    const qsizetype start = lines.indexOf(heading);
    EXPECT_GE(start, 0) << heading.toStdString();
    bool inTable = false;
    static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\|"));
    for (qsizetype i = start + 1; i < lines.size(); ++i) {
        if (lines[i].startsWith(u'|')) {
            inTable = true;
            if (const auto m = row.match(lines[i]); m.hasMatch())
                keys.insert(m.captured(1));
        } else if (inTable) {
            break;
        }
    }
    return keys;
}

std::set<QString> set(const QStringList& list) {
    return {list.begin(), list.end()};
}

} // namespace

TEST(IntegrationDoc, ListsEveryLaunchKeyTheModuleReadsAndNoOther) {
    std::set<QString> read;
    for (const std::string_view key : kelu::ModuleKeys::kLaunchKeys)
        read.insert(QString::fromLatin1(key.data(), qsizetype(key.size())));
    EXPECT_EQ(tableKeys(QStringLiteral("## Launch keys")), read);
}

TEST(IntegrationDoc, ListsEveryTextStyleKeyAndNoOther) {
    EXPECT_EQ(tableKeys(QStringLiteral("### Text styles")), set(kelu::textStyleHostKeys()));
}

TEST(IntegrationDoc, ListsEveryColourKeyTheModuleReadsAndNoOther) {
    EXPECT_EQ(tableKeys(QStringLiteral("### Colours")), set(kelu::colorHostKeys()));
}

TEST(IntegrationDoc, EveryColourKeyItListsIsReadAndTheTableHasAllSixteen) {
    const std::set<QString> keys = tableKeys(QStringLiteral("### Colours"));
    EXPECT_EQ(keys.size(), 16u);
    for (const QString& key : keys) {
        // A value of the wrong type refuses the colours only when the key is read.
        nlohmann::json colors = {{key.toStdString(), 12}};
        EXPECT_THROW(kelu::ColorTheme::fromHostMap(colors), kelu::ThemeValueError)
            << key.toStdString();
    }
    const nlohmann::json other = {{"not_a_colour_key", 12}};
    EXPECT_NO_THROW(kelu::ColorTheme::fromHostMap(other));
}
