// The shared library exports the public types of include/kelu/ and nothing else, so a host can
// only come to depend on what those headers promise.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct PublicNames {
    std::set<std::string> types;     // KeluModule, LaunchOptions, ...
    std::set<std::string> functions; // version, ...
};

// The types and free functions the public headers declare (those of the source tree and the
// generated Version.h).
PublicNames publicNames() {
    PublicNames names;
    static const QRegularExpression type(
        QStringLiteral("^(?:class|struct)\\s+(?:KELU_EXPORT\\s+)?(\\w+)\\s*[:{]"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression function(
        QStringLiteral("^KELU_EXPORT\\s+[^(;]*?\\b(\\w+)\\s*\\("),
        QRegularExpression::MultilineOption);
    for (const QString& path :
         {QStringLiteral(KELU_PUBLIC_INCLUDE_DIR), QStringLiteral(KELU_GENERATED_INCLUDE_DIR)}) {
        const QDir dir(path);
        const QStringList headers = dir.entryList({QStringLiteral("*.h")}, QDir::Files);
        EXPECT_FALSE(headers.isEmpty()) << path.toStdString();
        for (const QString& header : headers) {
            QFile file(dir.filePath(header));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << header.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = type.globalMatch(text); it.hasNext();)
                names.types.insert(it.next().captured(1).toStdString());
            for (auto it = function.globalMatch(text); it.hasNext();)
                names.functions.insert(it.next().captured(1).toStdString());
        }
    }
    return names;
}

std::string demangled(const std::string& name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && text ? std::string(text.get()) : name;
}

// The symbols a program that loads the library can bind to: defined, and global, weak or
// unique (a local entry in the dynamic table binds nothing).
std::vector<std::string> exportedSymbols(const QString& library) {
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"),
                  {QStringLiteral("--dyn-syms"), QStringLiteral("-W"), library});
    EXPECT_TRUE(readelf.waitForFinished(60000)) << "readelf did not run";
    EXPECT_EQ(readelf.exitCode(), 0) << readelf.readAllStandardError().toStdString();
    std::vector<std::string> symbols;
    // "  12: 0000000000001234    42 FUNC    GLOBAL DEFAULT   14 _ZN4kelu7versionEv"
    static const QRegularExpression row(QStringLiteral(
        "^\\s*\\d+:\\s+\\S+\\s+\\S+\\s+\\S+\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)"));
    const QStringList lines = QString::fromUtf8(readelf.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        const auto m = row.match(line);
        if (!m.hasMatch())
            continue;
        const QString bind = m.captured(1), visibility = m.captured(2), section = m.captured(3);
        if (bind == u"LOCAL" || section == u"UND")
            continue;
        if (visibility == u"HIDDEN" || visibility == u"INTERNAL")
            continue;
        // A symbol with a version node reads "name@@VERSION".
        const QString name = m.captured(4).section(u'@', 0, 0);
        symbols.push_back(demangled(name.toStdString()));
    }
    return symbols;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool allowed(const std::string& symbol, const PublicNames& names) {
    // Names the GNU linker defines in every shared object (the ends of its sections and its
    // start-up and shut-down entries).
    static const std::set<std::string> linker = {"_init", "_fini", "_edata", "_end", "__bss_start"};
    if (linker.count(symbol))
        return true;
    for (const std::string& type : names.types) {
        const std::string qualified = "kelu::" + type;
        // Members: the type's functions, and for the QObject types what moc writes for them
        // (staticMetaObject, metaObject, qt_metacast, qt_metacall, the signals' bodies).
        if (startsWith(symbol, qualified + "::"))
            return true;
        // A polymorphic public type: the vtable its constructor (in the library) installs, and
        // the type information a host's dynamic_cast, catch or qobject_cast fallback compares.
        for (const char* what : {"vtable for ", "typeinfo for ", "typeinfo name for "}) {
            if (symbol == what + qualified)
                return true;
        }
    }
    for (const std::string& function : names.functions) {
        if (startsWith(symbol, "kelu::" + function + "("))
            return true;
    }
    return false;
}

} // namespace

TEST(ExportedSymbols, OnlyThePublicTypesAreExported) {
    const PublicNames names = publicNames();
    ASSERT_TRUE(names.types.count("KeluModule")) << "the public headers were not read";
    ASSERT_TRUE(names.functions.count("version"));

    const std::vector<std::string> symbols = exportedSymbols(QStringLiteral(KELU_MODULE_LIBRARY));
    std::vector<std::string> outside;
    for (const std::string& symbol : symbols) {
        if (!allowed(symbol, names))
            outside.push_back(symbol);
    }
    std::string list;
    for (std::size_t i = 0; i < outside.size() && i < 40; ++i)
        list += "\n  " + outside[i];
    EXPECT_TRUE(outside.empty()) << outside.size() << " of " << symbols.size()
                                 << " exported symbols are outside include/kelu/:" << list;

    // And what a host calls is there.
    const std::set<std::string> exported(symbols.begin(), symbols.end());
    for (const char* needed :
         {"kelu::version()", "kelu::KeluModule::staticMetaObject",
          "kelu::KeluModule::open(QQuickWindow*)", "kelu::LaunchOptions::toJson() const",
          "kelu::KeluModule::usageReportReceived(kelu::UsageReport const&)",
          "kelu::KeluModule::errorOccurred(kelu::ModuleError const&)",
          "vtable for kelu::KeluModule", "typeinfo for kelu::KeluModule"}) {
        EXPECT_TRUE(exported.count(needed)) << needed << " is not exported";
    }
}
