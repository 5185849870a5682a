// The engine through its C interface, beside the test application library in
// data/app.so of this test's folder.

#include "quorvel_engine.h"
#include "quorvel_engine_app.h"
#include "test_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Lets a unique_ptr end a controller through the C interface, also when a failed check returns
// early from a test.
struct ViewControllerDeleter {
    void operator()(QuorvelViewControllerRef controller) const { QuorvelViewControllerDestroy(controller); }
};
using ViewController = std::unique_ptr<QuorvelViewController_, ViewControllerDeleter>;

// A project as a host composes it, for the application library at libraryPath.
class Project {
public:
    // The C interface wants an array of char pointers, so pointers_ refers to the strings held in
    // arguments_. Those must not be changed or reallocated after construction.
    explicit Project(
        std::wstring libraryPath, std::vector<std::string> arguments = {}, std::string entryName = {})
        : libraryPath_(std::move(libraryPath))
        , entryName_(std::move(entryName))
        , arguments_(std::move(arguments))
    {
        for (const std::string& argument : arguments_) {
            pointers_.push_back(argument.c_str());
        }
    }

    // Gives a null controller when the engine cannot be made. The tests call this on a temporary
    // Project that is gone before the event loop runs the entry, so the arguments have to reach
    // the entry without relying on the strings here.
    ViewController start(QSize size = QSize(320, 200)) const
    {
        QuorvelEngineProjectDesc desc{};
        desc.assetsPath = L"data/assets";
        desc.icuDataPath = L"data/icudtl.dat";
        desc.appLibraryPath = libraryPath_.c_str();
        desc.entryName = entryName_.c_str();
        desc.entryArgumentCount = static_cast<int>(arguments_.size());
        // No arguments are passed as a null pointer with a count of 0.
        desc.entryArguments = pointers_.empty() ? nullptr : pointers_.data();
        return ViewController(
            QuorvelViewControllerCreate(size.width(), size.height(), QuorvelEngineCreate(&desc)));
    }

private:
    std::wstring libraryPath_;
    std::string entryName_;
    std::vector<std::string> arguments_;
    std::vector<const char*> pointers_;
};

// An absolute path to the file that the engine finds for the relative name data/app.so.
QString testAppPath()
{
    return QCoreApplication::applicationDirPath() + "/data/app.so";
}

// Loads the library if need be and looks the function up. A file loaded twice in one process is
// the same copy, so the function reads the variables that the engine's run of the entry has
// filled. A missing function throws instead of handing out a null pointer to call.
template <class Function> Function testAppFunction(const char* name)
{
    auto function = reinterpret_cast<Function>(QLibrary::resolve(testAppPath(), name));
    if (function == nullptr) {
        throw std::runtime_error(std::string("test application lacks ") + name);
    }
    return function;
}

// The native window is a QWidget here. The pointer is borrowed: the widget goes with the
// controller.
QWidget* viewOf(const ViewController& controller)
{
    return static_cast<QWidget*>(QuorvelViewGetNativeWindow(QuorvelViewControllerGetView(controller.get())));
}

// Counts next-frame callbacks and notes whether the application's root was in
// the view when the frame came.
struct FrameRecorder {
    // The engine keeps the address of this object until the frame comes, so a recorder must stay
    // where it is. The lambda captures nothing, as it has to become a plain C function pointer,
    // and gets the object back through data.
    explicit FrameRecorder(const ViewController& controller)
        : view(viewOf(controller))
    {
        QuorvelEngineSetNextFrameCallback(
            QuorvelViewControllerGetEngine(controller.get()),
            [](void* data) {
                auto* seen = static_cast<FrameRecorder*>(data);
                ++seen->calls;
                // Looked up inside the callback, since the root may arrive at a later time than
                // the frame request.
                seen->rootPresent = seen->view->findChild<QWidget*>("testAppRoot") != nullptr;
            },
            this);
    }

    QWidget* view;
    int calls = 0;
    bool rootPresent = false;
};

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counts the event and returns false, so that the widget still receives it and paints as
        // usual.
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int count = 0;
};

// Runs from working directory dir and goes back when it goes.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const QString& dir)
        : previous_(QDir::currentPath())
    {
        QDir::setCurrent(dir);
    }
    // Goes back even when a failed check leaves the test early, so later tests do not run from the
    // wrong folder.
    ~WorkingDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

// Collects the calls in the order they came. The C callbacks reach it through their userData
// pointer.
struct Recorder {
    std::vector<std::string> calls;
};

// Answers in three ways, by method name: "fail" replies with an error, "later" replies from the
// event loop after 10 ms, and other names get their arguments back before the call returns.
void echoHandler(const char* method, const char* argumentsJson, QuorvelMethodReplyRef reply, void* userData)
{
    static_cast<Recorder*>(userData)->calls.push_back(method);
    const std::string name = method;
    if (name == "fail") {
        QuorvelMethodReplySend(reply, nullptr, "the plugin refused");
    } else if (name == "later") {
        // Copied, because the reply is sent after this handler has returned and its arguments may
        // be gone.
        const std::string arguments = argumentsJson;
        // The timer is tied to no object, so it fires even when the engine has been destroyed
        // meanwhile.
        QTimer::singleShot(
            10, [reply, arguments] { QuorvelMethodReplySend(reply, arguments.c_str(), nullptr); });
    } else {
        QuorvelMethodReplySend(reply, argumentsJson, nullptr);
    }
}

// Returning 0 passes the message on to the next delegate and leaves the result untouched.
int declineDelegate(QuorvelNativeWindow, uint32_t message, uintptr_t, intptr_t, intptr_t*, void* userData)
{
    static_cast<Recorder*>(userData)->calls.push_back("decline " + std::to_string(message));
    return 0;
}

int handleDelegate(
    QuorvelNativeWindow, uint32_t message, uintptr_t, intptr_t, intptr_t* result, void* userData)
{
    static_cast<Recorder*>(userData)->calls.push_back("handle " + std::to_string(message));
    *result = 42;
    // Returning 1 claims the message and ends the round.
    return 1;
}

} // namespace

class ViewControllerTest : public QObject {
    Q_OBJECT

private slots:
    // Has to stay ahead of the tests that let an entry run: the library stays loaded between tests
    // and does not reset its record, so a count of -1 can be seen just until the first entry has
    // run.
    void runsTheEntryWithItsArgumentsOnceTheEventLoopRuns()
    {
        // An empty argument, one with a space and one with bytes outside ASCII show that none is
        // dropped, split or recoded on the way.
        const std::vector<std::string> arguments{"first", "", "mit Leerzeichen", "\xD0\xBF\xD1\x80\xD0\xB8"};
        const ViewController controller = Project(L"data/app.so", arguments).start();
        QVERIFY(controller);

        const auto count = testAppFunction<TestAppArgumentCount>("testAppArgumentCount");
        const auto argument = testAppFunction<TestAppArgument>("testAppArgument");
        // Not yet: the host registers its plugins before the entry runs.
        QCOMPARE(count(), -1);
        // QTRY_COMPARE keeps the event loop running while it waits, which is what lets the entry
        // run.
        QTRY_COMPARE(count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(std::string(argument(i)), arguments[static_cast<std::size_t>(i)]);
        }
        QTRY_VERIFY(viewOf(controller)->findChild<QWidget*>("testAppRoot") != nullptr);
    }

    void resolvesTheLibraryBesideTheExecutableNeverInTheWorkingDirectory()
    {
        QTemporaryDir planted;
        QVERIFY(planted.isValid());
        QVERIFY(QDir(planted.path()).mkpath("data"));
        // A library without the entry where the program is started, under the
        // name the engine asks for, and another one found only there.
        const QString foreign
            = QCoreApplication::applicationDirPath() + "/../../libquorvel_screen_info_plugin.so";
        QVERIFY(QFile::copy(foreign, planted.path() + "/data/app.so"));
        QVERIFY(QFile::copy(testAppPath(), planted.path() + "/data/planted_only.so"));
        // Declared after planted, so the working directory is changed back before the temporary
        // folder is deleted.
        const WorkingDirectory inPlanted(planted.path());

        // Success proves which file was taken: the planted app.so has no entry and would give no
        // controller.
        QVERIFY(Project(L"data/app.so").start());
        // This copy would load and has the entry, so its place is the sole reason for the refusal.
        // A leading "./" must not change that.
        QVERIFY(!Project(L"data/planted_only.so").start());
        QVERIFY(!Project(L"./data/planted_only.so").start());
    }

    void makesNoViewWhenTheApplicationCannotBeLoaded_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("entry");
        // An empty entry means that none is named, so the first two rows fail on the library
        // alone. The last has a good library and fails on the name.
        QTest::newRow("missing library") << "data/missing.so"
                                         << "";
        QTest::newRow("empty path") << ""
                                    << "";
        QTest::newRow("missing entry") << "data/app.so"
                                       << "NoSuchEntry";
    }

    void makesNoViewWhenTheApplicationCannotBeLoaded()
    {
        QFETCH(QString, library);
        QFETCH(QString, entry);
        QVERIFY(!Project(library.toStdWString(), {}, entry.toStdString()).start());
    }

    void runsANamedEntry() { QVERIFY(Project(L"data/app.so", {}, QUORVEL_APP_DEFAULT_ENTRY).start()); }

    void givesOneRegistrarPerPluginName()
    {
        const ViewController controller = Project(L"data/app.so").start();
        QuorvelEngineRef engine = QuorvelViewControllerGetEngine(controller.get());
        QuorvelPluginRegistrarRef first = QuorvelEngineGetPluginRegistrar(engine, "screen_info");
        QVERIFY(first != nullptr);
        // Asking again under the same name gives the same registrar, not a second one.
        QCOMPARE(QuorvelEngineGetPluginRegistrar(engine, "screen_info"), first);
        QVERIFY(QuorvelEngineGetPluginRegistrar(engine, "window_manager") != first);
    }

    void carriesMethodCallsAndTheirAnswersBetweenApplicationAndPlugin()
    {
        const ViewController controller = Project(L"data/app.so").start();
        Recorder recorder;
        QuorvelPluginRegistrarSetMethodHandler(
            QuorvelEngineGetPluginRegistrar(QuorvelViewControllerGetEngine(controller.get()), "echo"), "echo",
            &echoHandler, &recorder);

        QFuture<QByteArray> now = QuorvelEngineApp::invokeMethod("echo", "now", R"({"a":1})");
        // The handler replied inside the call, so the future is finished without any turn of the
        // event loop.
        QVERIFY(now.isFinished());
        QCOMPARE(now.result(), QByteArray(R"({"a":1})"));

        // Here the reply waits for a timer: the future must still be open right after the call and
        // finish once events run.
        QFuture<QByteArray> later = QuorvelEngineApp::invokeMethod("echo", "later", "[2]");
        QVERIFY(!later.isFinished());
        QTRY_VERIFY(later.isFinished());
        QCOMPARE(later.result(), QByteArray("[2]"));

        QCOMPARE(failureOf(QuorvelEngineApp::invokeMethod("echo", "fail")), QString("the plugin refused"));
        // A channel without a handler fails with a message instead of leaving the caller waiting,
        // and the handler on "echo" is not called for it.
        QCOMPARE(failureOf(QuorvelEngineApp::invokeMethod("nobody", "anything")),
            QString("No plugin serves the channel nobody"));
        QCOMPARE(recorder.calls, (std::vector<std::string>{"now", "later", "fail"}));
    }

    // Covers both sides of the engine's end: a call already under way still gets its answer, while
    // a new one fails.
    void withoutAnEngineCallsFailAndAnswersReachNoFreedMemory()
    {
        ViewController controller = Project(L"data/app.so").start();
        Recorder recorder;
        QuorvelPluginRegistrarSetMethodHandler(
            QuorvelEngineGetPluginRegistrar(QuorvelViewControllerGetEngine(controller.get()), "echo"), "echo",
            &echoHandler, &recorder);
        QFuture<QByteArray> later = QuorvelEngineApp::invokeMethod("echo", "later", "1");
        // The engine goes within the 10 ms before the handler replies, so the reply is sent when
        // the engine no longer exists.
        controller.reset();
        QTRY_VERIFY(later.isFinished());
        QCOMPARE(later.result(), QByteArray("1"));
        QCOMPARE(failureOf(QuorvelEngineApp::invokeMethod("echo", "now")),
            QString("No engine runs this application"));
        QPointer<QWidget> orphan = new QWidget;
        // setRootWidget() takes ownership even when it throws: the refused widget is deleted,
        // which the QPointer shows by turning null.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, QuorvelEngineApp::setRootWidget(orphan));
        QVERIFY(orphan.isNull());
    }

    void offersTopLevelMessagesToDelegatesInOrderUntilOneHandlesIt()
    {
        const ViewController controller = Project(L"data/app.so").start();
        QuorvelEngineRef engine = QuorvelViewControllerGetEngine(controller.get());
        Recorder recorder;
        QuorvelPluginRegistrarRef registrar = QuorvelEngineGetPluginRegistrar(engine, "window_manager");
        QuorvelPluginRegistrarAddTopLevelMessageDelegate(registrar, &declineDelegate, &recorder);
        QuorvelPluginRegistrarAddTopLevelMessageDelegate(registrar, &handleDelegate, &recorder);
        // A third delegate behind the one that handles the message; it must not show up in the
        // record.
        QuorvelPluginRegistrarAddTopLevelMessageDelegate(registrar, &declineDelegate, &recorder);

        intptr_t result = 0;
        QCOMPARE(QuorvelViewControllerHandleTopLevelMessage(
                     controller.get(), nullptr, QEvent::Close, 0, 0, &result),
            1);
        QCOMPARE(result, intptr_t(42));
        const std::string close = std::to_string(int(QEvent::Close));
        // One refusal and one handling, and no second "decline": the round stops at the first
        // delegate that returns 1.
        QCOMPARE(recorder.calls, (std::vector<std::string>{"decline " + close, "handle " + close}));
    }

    void declinesTopLevelMessagesWithoutDelegates()
    {
        const ViewController controller = Project(L"data/app.so").start();
        // A starting value other than 0 reveals whether an unhandled message writes to the result.
        intptr_t result = 7;
        QCOMPARE(QuorvelViewControllerHandleTopLevelMessage(
                     controller.get(), nullptr, QEvent::Close, 0, 0, &result),
            0);
        QCOMPARE(result, intptr_t(7));
    }

    void callsTheNextFrameCallbackOnceAfterAFrameOfTheApplicationsContent_data()
    {
        QTest::addColumn<bool>("windowShown");
        QTest::newRow("hidden window") << false;
        QTest::newRow("shown window") << true;
    }

    void callsTheNextFrameCallbackOnceAfterAFrameOfTheApplicationsContent()
    {
        QFETCH(bool, windowShown);
        const ViewController controller = Project(L"data/app.so").start();
        // Declared after the controller, so it is destroyed first and takes the view with it as
        // its child. The controller then ends without its view.
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(viewOf(controller));
        if (windowShown) {
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
        }

        FrameRecorder frame(controller);
        QuorvelViewControllerForceRedraw(controller.get());
        // A redraw is merely requested here; the callback comes from the event loop, not from
        // inside the call.
        QCOMPARE(frame.calls, 0);
        QTRY_COMPARE(frame.calls, 1);
        QVERIFY(frame.rootPresent);

        // The callback is good for one frame. A further redraw, with 50 ms for it to happen, must
        // not call it again.
        QuorvelViewControllerForceRedraw(controller.get());
        QTest::qWait(50);
        QCOMPARE(frame.calls, 1);
    }

    void paintsAHiddenWindowsContentOnlyWhenItIsShown()
    {
        const ViewController controller = Project(L"data/app.so").start();
        QWidget host;
        host.resize(320, 200);
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(viewOf(controller));
        FrameRecorder frame(controller);
        // Waiting for the first frame also ensures that the root exists, so the lookup below finds
        // it.
        QTRY_COMPARE(frame.calls, 1);
        QWidget* root = viewOf(controller)->findChild<QWidget*>("testAppRoot");
        PaintCounter paints(*root);
        QuorvelViewControllerForceRedraw(controller.get());
        QTest::qWait(50);
        // The host shows the window at that frame; its exposure paints the
        // content, the first time it is painted at all.
        QCOMPARE(paints.count, 0);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTRY_VERIFY(paints.count >= 1);
    }

    void presentsNoFrameBeforeTheApplicationsContentIsIn()
    {
        // The test application puts its root in 300 ms after its entry runs. The check 100 ms
        // later therefore falls before that moment, when even a forced redraw must not count as a
        // frame.
        const ViewController controller = Project(L"data/app.so", {"--root-after-ms=300"}).start();
        FrameRecorder frame(controller);
        QuorvelViewControllerForceRedraw(controller.get());
        QTest::qWait(100);
        QCOMPARE(frame.calls, 0);
        QTRY_COMPARE(frame.calls, 1);
        QVERIFY(frame.rootPresent);
    }

    void reportsThePluginsTheWindowThatHoldsTheView()
    {
        const ViewController controller = Project(L"data/app.so").start();
        QuorvelPluginRegistrarRef registrar = QuorvelEngineGetPluginRegistrar(
            QuorvelViewControllerGetEngine(controller.get()), "window_manager");
        // A view that sits in no window gives null; the answer changes to the host as soon as the
        // layout takes the view in.
        QCOMPARE(QuorvelPluginRegistrarGetTopLevelWindow(registrar), nullptr);
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(viewOf(controller));
        QCOMPARE(QuorvelPluginRegistrarGetTopLevelWindow(registrar), static_cast<void*>(&host));
    }

    // The size passed in is in physical pixels. At a ratio of 1.5, 640 by 480 becomes 427 by 320
    // and the DPI 144; at 2 it becomes 320 by 240 with 192.
    void sizesTheViewInLogicalPixels()
    {
        const ViewController controller = Project(L"data/app.so").start(QSize(640, 480));
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        QCOMPARE(viewOf(controller)->size(), QSize(qRound(640 / ratio), qRound(480 / ratio)));
        QCOMPARE(QuorvelEngineGetDpiForMonitor(nullptr), static_cast<unsigned>(qRound(96 * ratio)));
    }

    void replacingTheRootDeletesThePreviousOne()
    {
        const ViewController controller = Project(L"data/app.so").start();
        QPointer<QWidget> first = new QWidget;
        QuorvelEngineApp::setRootWidget(first);
        QuorvelEngineApp::setRootWidget(new QWidget);
        // No events run in between, so the old root has to be deleted at once and not by
        // deleteLater().
        QVERIFY(first.isNull());
    }

    void destroyingTheViewControllerShutsTheApplicationsViewDown()
    {
        ViewController controller = Project(L"data/app.so").start();
        QPointer<QWidget> view = viewOf(controller);
        QTRY_VERIFY(view->findChild<QWidget*>("testAppRoot") != nullptr);
        QPointer<QWidget> root = view->findChild<QWidget*>("testAppRoot");
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        // The host is now the view's parent, yet the view must still go with its controller and
        // not wait for the host.
        layout->addWidget(view);

        controller.reset();
        QVERIFY(root.isNull());
        QVERIFY(view.isNull());
        // Nothing of the view may stay behind in the host, not even a wrapper around it.
        QVERIFY(host.findChildren<QWidget*>().isEmpty());
    }

    // Called directly, since a unique_ptr does not run its deleter for null.
    void destroyingNothingIsHarmless() { QuorvelViewControllerDestroy(nullptr); }

private:
    // Gives the message a call failed with, or an empty string if it succeeded. Waiting does not
    // run the event loop, so this suits calls that are answered at once; with "later" the timer
    // could not fire and the wait would not end.
    static QString failureOf(QFuture<QByteArray> future)
    {
        try {
            future.waitForFinished();
            future.result();
        } catch (const std::runtime_error& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }
};

QTEST_MAIN(ViewControllerTest)
#include "view_controller_enginetest.moc"
