#include "ModuleRuntime.h"

#include "AccessibleModality.h"
#include "FrameIncubationController.h"

#include "kelu_components/common_widgets/ModuleScope.h"
#include "kelu_components/persistence/ViewSessionManager.h"
#include "kelu_components/services/MethodChannelService.h"
#include "kelu_components/theme/BundledFonts.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <future>
#include <system_error>

#include <dlfcn.h>

extern void qml_register_types_Kelu_Module();

namespace kelu {

namespace {

// Work of the libraries underneath that the first page waits for, started on worker threads
// when the module first opens, while open() sets up the state container and the QML engine:
// fontconfig's set-up, which the font database does before the packaged fonts can be added,
// and loading the library of the stack view's templates, which the shell's import otherwise
// does on the QML loader thread while open() waits for it. Both are done once per process, and
// Qt finds them done.
struct LibraryWarmUp {
    std::future<void> fontconfig;
    std::future<void> templates;
};

// On a worker thread, or here when no thread can be started.
template<typename Work>
std::future<void> inBackground(Work work) {
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        work();
        return {};
    }
}

LibraryWarmUp& libraryWarmUp() {
    static LibraryWarmUp warmUp = [] {
        // The templates library of the Qt that runs, beside its other libraries.
        const QString templates = QLibraryInfo::path(QLibraryInfo::LibrariesPath) +
                                  QStringLiteral("/libQt6QuickTemplates2.so.6");
        const QByteArray templatesFile =
            QFileInfo::exists(templates) ? QFile::encodeName(templates) : QByteArray();
        LibraryWarmUp started;
        started.fontconfig = inBackground([] {
            using Init = int (*)();
            if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
                init();
        });
        started.templates = inBackground([templatesFile] {
            // Kept loaded, as the import keeps it.
            if (!templatesFile.isEmpty())
                dlopen(templatesFile.constData(), RTLD_LAZY | RTLD_LOCAL);
        });
        return started;
    }();
    return warmUp;
}

// Types are registered with Qt per process, not per module instance.
void registerTypesOnce() {
    static const bool done = [] {
        qml_register_types_Kelu_Module();
        return true;
    }();
    (void)done;
}

// Fonts too; after fontconfig's set-up, so that the font database does not do it a second time.
void registerFontsOnce() {
    static const bool done = [] {
        if (libraryWarmUp().fontconfig.valid())
            libraryWarmUp().fontconfig.wait();
        registerBundledFonts();
        return true;
    }();
    (void)done;
}

} // namespace

ModuleRuntime::ModuleRuntime(BinaryMessenger& messenger, ModuleContextOptions options,
                             QObject* parent)
    : QObject(parent)
    , m_messenger(messenger)
    , m_options(std::move(options)) {
    connect(&m_platform, &DesktopPlatformServices::closeRequested, this, [this] {
        // Leave the tap or call that asked for it before the pages go.
        QTimer::singleShot(0, this, [this] { close(); });
    });
}

ModuleRuntime::~ModuleRuntime() {
    close();
    m_context.reset();
}

void ModuleRuntime::open(QQuickWindow* window) {
    if (isOpen())
        return;
    libraryWarmUp();
    registerTypesOnce();
    m_platform.lockPortraitUp();
    m_platform.setStatusBarTransparent();
    // One state container for the module's whole life: keys, theme and counters outlive the
    // view, so leaving twice reports everything counted since the last launch message.
    if (!m_context) {
        m_context = std::make_unique<ModuleContext>(m_messenger, m_platform, m_options);
        connect(m_context.get(), &ModuleContext::errorOccurred, this,
                &ModuleRuntime::errorOccurred);
    }
    // The channel handler exists before the first frame, so an early launch message is heard.
    m_context->container().read(invokeMethodChannelProvider.cell());

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_context->attachTo(m_engine.get());
    registerFontsOnce();

    if (!window) {
        m_ownWindow = std::make_unique<QQuickWindow>();
        m_ownWindow->setTitle(QStringLiteral("KELU SDK Module"));
        m_ownWindow->resize(390, 844);
        window = m_ownWindow.get();
    }
    m_window = window;
    // Asynchronous loaders and views make their items a little in each frame of this window,
    // whichever engine owns the window's own controller (a QQuickView's is the host's).
    m_incubation = std::make_unique<FrameIncubationController>(window);
    m_engine->setIncubationController(m_incubation.get());

    QQmlComponent component(m_engine.get(),
                            QUrl(QStringLiteral("qrc:/qt/qml/Kelu/Module/MyApp.qml")));
    QObject* created = component.create();
    m_root = qobject_cast<QQuickItem*>(created);
    if (!m_root) {
        delete created;
        throw std::runtime_error("the module's shell could not be created");
    }
    m_root->setParentItem(window->contentItem());
    m_root->setZ(1000);
    m_modality = std::make_unique<AccessibleModality>(m_root, window);
    fitToWindow();
    connect(window->contentItem(), &QQuickItem::widthChanged, this, &ModuleRuntime::fitToWindow);
    connect(window->contentItem(), &QQuickItem::heightChanged, this, &ModuleRuntime::fitToWindow);
    if (m_ownWindow)
        m_ownWindow->show();
    emit opened();
}

void ModuleRuntime::fitToWindow() {
    if (m_root && m_window) {
        m_root->setSize(m_window->contentItem()->size());
    }
}

bool ModuleRuntime::back() {
    if (!m_root || !m_window)
        return false;
    // The top-most popup drawn over the pages (a dialog under a page pushed over it stays
    // open but is not drawn); popups live in the window's overlay, their item's parent being
    // the popup itself.
    QQuickItem* overlay = nullptr;
    for (QQuickItem* child : m_window->contentItem()->childItems())
        if (child->inherits("QQuickOverlay"))
            overlay = child;
    if (overlay) {
        QList<QQuickItem*> layers = overlay->childItems();
        std::stable_sort(layers.begin(), layers.end(),
                         [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
        for (auto it = layers.rbegin(); it != layers.rend(); ++it)
            if ((*it)->inherits("QQuickPopupItem") && (*it)->isVisible() &&
                (*it)->opacity() > 0.0 && (*it)->parent()) {
                // A popup whose model decides when it shows says what its own back or close
                // button does; closing it behind the model's back would leave the two apart.
                QObject* popup = (*it)->parent();
                if (popup->metaObject()->indexOfMethod("platformBack()") >= 0)
                    return QMetaObject::invokeMethod(popup, "platformBack");
                return QMetaObject::invokeMethod(popup, "close");
            }
    }
    ModuleScope* scope = ModuleScope::ofEngine(m_engine.get());
    if (scope && scope->runBackAction())
        return true;
    return scope && scope->navigator() && scope->navigator()->pop();
}

void ModuleRuntime::close() {
    if (!isOpen())
        return;
    if (m_window)
        disconnect(m_window->contentItem(), nullptr, this, nullptr);
    m_modality.reset();
    delete m_root; // pages (and their players) go first
    m_root = nullptr;
    m_engine.reset();
    m_incubation.reset();
    m_ownWindow.reset();
    m_window = nullptr;
    if (m_context)
        m_context->container().notifier(viewSessionManagerProvider.notifier()).viewClosed();
    emit closed();
}

} // namespace kelu
