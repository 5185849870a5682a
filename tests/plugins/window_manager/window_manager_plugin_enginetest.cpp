// The window-management plugin: its options, its calls, and what they do to a
// Qt top-level window.

#include "qt_window_target.h"
#include "window_manager_calls.h"
#include "window_options.h"
#include "work_area_fit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

// QTest::addColumn and QFETCH pass table values through Qt's meta-type system, which is how
// WindowSize and ScreenRect reach the tests below. The macro specialises a Qt template, so it has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(WindowOptions)
Q_DECLARE_METATYPE(WindowSize)
Q_DECLARE_METATYPE(ScreenRect)

namespace {

// Gives the text of the std::invalid_argument that parsing throws, or an empty string when the
// options are accepted. The expected messages are all non-empty, so malformed input that gets
// through fails the comparison. An exception of another type is not caught here.
QString rejection(const char* json)
{
    try {
        parseWindowOptions(json);
    } catch (const std::invalid_argument& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// Records what the calls asked of the window.
class RecordingTarget : public WindowManagerTarget {
public:
    void applyOptions(const WindowOptions& options) override
    {
        // Holds the latest options, overwriting earlier ones, while calls keeps the order of
        // everything asked.
        applied = options;
        calls << "apply";
    }
    void show() override { calls << "show"; }
    void focus() override { calls << "focus"; }

    WindowOptions applied;
    QStringList calls;
};

} // namespace

// Qt Test runs the private slots in order of declaration. A slot whose name ends in _data is not a
// test itself: it fills the table for the slot named without the suffix, which then runs once per
// row.
class WindowManagerPluginTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheOptionsTheApplicationSends()
    {
        // The key "later" is unknown to the parser and must be ignored rather than refused.
        const WindowOptions options = parseWindowOptions(R"({
            "size": {"width": 1100, "height": 760}, "center": true,
            "minimumSize": {"width": 680, "height": 480}, "backgroundColor": 0,
            "skipTaskbar": false, "title": "Korvane", "titleBarStyle": "normal", "later": 1})");
        WindowOptions expected;
        expected.size = WindowSize{1100, 760};
        expected.center = true;
        expected.minimumSize = WindowSize{680, 480};
        // The field is optional, so a colour of 0 is a value in its own right and differs from no
        // colour given.
        expected.backgroundColor = 0u;
        expected.skipTaskbar = false;
        expected.title = "Korvane";
        expected.titleBarStyle = TitleBarStyle::normal;
        QVERIFY(options == expected);
        // Both null and an empty object mean that nothing was asked for, which is not an error.
        QVERIFY(parseWindowOptions("null") == WindowOptions{});
        QVERIFY(parseWindowOptions("{}") == WindowOptions{});
        QCOMPARE(
            parseWindowOptions(R"({"backgroundColor": 4294967295})").backgroundColor.value(), 0xFFFFFFFFu);
    }

    void rejectsMalformedOptions_data()
    {
        // Where a key is at fault the message names it, down to the nested one, as in size.height.
        // A missing height and a negative width get the same wording.
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << "{size"
                                  << "Invalid window options: not JSON";
        QTest::newRow("array") << "[1]"
                               << "Invalid window options: not an object";
        QTest::newRow("size text") << R"({"size": "big"})"
                                   << "Invalid window options: size must be an object with width and height";
        QTest::newRow("no height")
            << R"({"size": {"width": 3}})"
            << "Invalid window options: size.height must be a whole number of pixels, 0 or more";
        QTest::newRow("negative")
            << R"({"minimumSize": {"width": -1, "height": 3}})"
            << "Invalid window options: minimumSize.width must be a whole number of pixels, 0 or more";
        QTest::newRow("fraction")
            << R"({"size": {"width": 1.5, "height": 3}})"
            << "Invalid window options: size.width must be a whole number of pixels, 0 or more";
        QTest::newRow("center text") << R"({"center": "yes"})"
                                     << "Invalid window options: center must be true or false";
        // 4294967296 is 0x100000000, one past the largest 32-bit number; 4294967295 is still
        // accepted, as the reading test checks.
        QTest::newRow("colour too big")
            << R"({"backgroundColor": 4294967296})"
            << "Invalid window options: backgroundColor must be an ARGB number from 0 to 0xFFFFFFFF";
        QTest::newRow("title number") << R"({"title": 5})"
                                      << "Invalid window options: title must be a text";
        QTest::newRow("style") << R"({"titleBarStyle": "fancy"})"
                               << "Invalid window options: titleBarStyle must be \"normal\" or \"hidden\"";
    }

    void rejectsMalformedOptions()
    {
        QFETCH(QString, json);
        QFETCH(QString, message);
        QCOMPARE(rejection(json.toUtf8().constData()), message);
    }

    void answersEachMethodAndAppliesNothingFromBadOptions()
    {
        RecordingTarget target;
        const WindowManagerAnswer applied
            = answerWindowManagerCall(&target, "waitUntilReadyToShow", R"({"title": "Korvane"})");
        QVERIFY(!applied.failed);
        QCOMPARE(applied.resultJson, std::string("null"));
        QCOMPARE(target.applied.title.value(), std::string("Korvane"));
        QVERIFY(!answerWindowManagerCall(&target, "show", "null").failed);
        QVERIFY(!answerWindowManagerCall(&target, "focus", "null").failed);
        QVERIFY(!answerWindowManagerCall(&target, "ensureInitialized", "null").failed);

        // The JSON itself is valid, but 1 is not an object with width and height, so the call must
        // fail in the parser.
        const WindowManagerAnswer bad
            = answerWindowManagerCall(&target, "waitUntilReadyToShow", R"({"size": 1})");
        QVERIFY(bad.failed);
        // There is one "apply" although waitUntilReadyToShow was called twice: bad options must be
        // refused before the target is touched. ensureInitialized succeeded but asks nothing of
        // the window, so it leaves no entry.
        QCOMPARE(target.calls, QStringList({"apply", "show", "focus"}));

        const WindowManagerAnswer unknown = answerWindowManagerCall(&target, "maximize", "null");
        QVERIFY(unknown.failed);
        QCOMPARE(unknown.errorMessage, std::string("Unknown method maximize on the channel window_manager"));
    }

    void needsAWindowForEverythingButInitialising()
    {
        QVERIFY(!answerWindowManagerCall(nullptr, "ensureInitialized", "null").failed);
        // The argument null is valid for waitUntilReadyToShow, so the failure here comes from the
        // absent window and not from the options.
        for (const char* method : {"waitUntilReadyToShow", "show", "focus"}) {
            const WindowManagerAnswer answer = answerWindowManagerCall(nullptr, method, "null");
            QVERIFY(answer.failed);
            QCOMPARE(answer.errorMessage, std::string("The window does not exist yet"));
        }
    }

    void givesTheWindowItsSizeTitleAndPlace()
    {
        // The window is declared before the target that works on it, so it is destroyed after it.
        // The other tests keep this order too.
        QWidget window;
        QtWindowTarget target(window);
        target.applyOptions(parseWindowOptions(R"({"size": {"width": 500, "height": 300}, "center": true,
            "minimumSize": {"width": 400, "height": 250}, "title": "Korvane"})"));
        QCOMPARE(window.size(), QSize(500, 300));
        QCOMPARE(window.minimumSize(), QSize(400, 250));
        QCOMPARE(window.windowTitle(), QString("Korvane"));
        const QRect available = window.screen()->availableGeometry();
        // The window is never shown here, so this compares the geometry set on the widget, not one
        // that a window system has granted.
        QCOMPARE(window.geometry().center(), available.center());
    }

    void fitsTheSizeIntoTheWorkArea_data()
    {
        // A size that does not fit is scaled by one factor for both sides and rounded down, then
        // raised to the minimum, then cut to the work area. The order matters: the screen has the
        // last word over the minimum.
        QTest::addColumn<WindowSize>("wanted");
        QTest::addColumn<WindowSize>("minimum");
        QTest::addColumn<WindowSize>("available");
        QTest::addColumn<WindowSize>("fitted");
        const WindowSize product{1100, 760};
        const WindowSize productMinimum{680, 480};
        QTest::newRow("room enough") << product << productMinimum << WindowSize{1920, 1040} << product;
        // The height decides: 1100 * 720 / 760 is 1042.1, so the width becomes 1042.
        QTest::newRow("1920x1080 at 150 %")
            << product << productMinimum << WindowSize{1280, 720} << WindowSize{1042, 720};
        // 1100 * 540 / 760 is 781.6, rounded down to 781.
        QTest::newRow("1920x1080 at 200 %, held to the minimum")
            << product << productMinimum << WindowSize{960, 540} << WindowSize{781, 540};
        QTest::newRow("1366x768 with a panel")
            << product << productMinimum << WindowSize{1366, 728} << WindowSize{1053, 728};
        // The width decides: 800 / 1100 would bring the height of 300 down to 218, which is then
        // raised to the minimum of 480.
        QTest::newRow("shrinking below the minimum height")
            << WindowSize{1100, 300} << productMinimum << WindowSize{800, 1000} << WindowSize{800, 480};
        // Scaling gives 578x400, the minimum raises it to 680x480, and the work area cuts that to
        // 600x400.
        QTest::newRow("a screen smaller than the minimum")
            << product << productMinimum << WindowSize{600, 400} << WindowSize{600, 400};
    }

    void fitsTheSizeIntoTheWorkArea()
    {
        QFETCH(WindowSize, wanted);
        QFETCH(WindowSize, minimum);
        QFETCH(WindowSize, available);
        QFETCH(WindowSize, fitted);
        const WindowSize result = fitToWorkArea(wanted, minimum, available);
        // Comparing the sides one by one makes a failure print the numbers that differ.
        QCOMPARE(result.width, fitted.width);
        QCOMPARE(result.height, fitted.height);
    }

    void keepsAPlaceInsideTheWorkArea_data()
    {
        QTest::addColumn<ScreenRect>("wanted");
        QTest::addColumn<ScreenRect>("workArea");
        QTest::addColumn<ScreenRect>("placed");
        QTest::newRow("inside already")
            << ScreenRect{10, 10, 1280, 720} << ScreenRect{0, 0, 1920, 1040} << ScreenRect{10, 10, 1280, 720};
        // The size fits exactly, so the offset of 15 must go: the place moves to the origin and
        // the size stays.
        QTest::newRow("150 % of 1280x720 on 1920x1080")
            << ScreenRect{15, 15, 1920, 1080} << ScreenRect{0, 0, 1920, 1080} << ScreenRect{0, 0, 1920, 1080};
        // The height decides: 2560 * 1040 / 1440 is 1848.9, rounded down to 1848. From x 20 that
        // ends at 1868, inside 1920, so x stays, while the full height forces y to 0.
        QTest::newRow("200 % on 1920x1080 with a taskbar") << ScreenRect{20, 20, 2560,
            1440} << ScreenRect{0, 0, 1920, 1040} << ScreenRect{20, 0, 1848, 1040};
        // The work area starts at y 32, so y moves from 10 to 32; 32 + 720 is 752, still above the
        // lower edge at 768.
        QTest::newRow("a panel at the top")
            << ScreenRect{10, 10, 1280, 720} << ScreenRect{0, 32, 1366, 736} << ScreenRect{10, 32, 1280, 720};
    }

    void keepsAPlaceInsideTheWorkArea()
    {
        QFETCH(ScreenRect, wanted);
        QFETCH(ScreenRect, workArea);
        QFETCH(ScreenRect, placed);
        const ScreenRect result = keepInsideWorkArea(wanted, workArea);
        QCOMPARE(QRect(result.x, result.y, result.width, result.height),
            QRect(placed.x, placed.y, placed.width, placed.height));
    }

    // The offscreen screen (800 x 600) is smaller than the product's window.
    void keepsTheProductsWindowOnASmallScreen()
    {
        QWidget window;
        QtWindowTarget target(window);
        target.applyOptions(parseWindowOptions(R"({"size": {"width": 1100, "height": 760}, "center": true,
            "minimumSize": {"width": 680, "height": 480}})"));
        const QRect available = window.screen()->availableGeometry();
        // The frame counts as well as the content, so frameGeometry is what must lie inside the
        // screen.
        QVERIFY2(available.contains(window.frameGeometry()),
            qPrintable(QString("%1x%2 at %3,%4")
                           .arg(window.frameGeometry().width())
                           .arg(window.frameGeometry().height())
                           .arg(window.frameGeometry().x())
                           .arg(window.frameGeometry().y())));
        // Scaled by 800 / 1100, the window would be 800x552, which is above the minimum, so
        // fitting the screen and keeping the minimum are both possible here.
        QVERIFY(window.width() >= 680 && window.height() >= 480);
    }

    void holdsTheWindowToItsMinimumSize()
    {
        QWidget window;
        QtWindowTarget target(window);
        target.applyOptions(parseWindowOptions(R"({"minimumSize": {"width": 680, "height": 480}})"));
        window.resize(300, 900);
        // Qt itself holds a later resize to the minimum: the width of 300 becomes 680, and the
        // height of 900 is left alone.
        QCOMPARE(window.size(), QSize(680, 900));
        // A size below the minimum asked for in the same options is held too.
        target.applyOptions(parseWindowOptions(R"({"size": {"width": 10, "height": 10}})"));
        // These options name no minimum, so the 680x480 from the first call must still be in
        // force.
        QCOMPARE(window.size(), QSize(680, 480));
    }

    void paintsOnlyAnOpaqueBackgroundColour()
    {
        QWidget window;
        const QColor before = window.palette().color(QPalette::Window);
        QtWindowTarget target(window);
        target.applyOptions(parseWindowOptions(R"({"backgroundColor": 0})"));
        // The top byte of the ARGB number is the alpha. A colour of 0 is fully transparent and
        // must leave the palette as it was.
        QCOMPARE(window.palette().color(QPalette::Window), before);
        // 4294901760 is 0xFFFF0000: alpha 255, red 255, green and blue 0.
        target.applyOptions(parseWindowOptions(R"({"backgroundColor": 4294901760})"));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 0, 0));
    }

    void changesTheFrameAndKeepsAShownWindowShown()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QtWindowTarget target(window);
        // Changing the window flags of a shown QWidget hides it, so the target has to show it
        // again; the isVisible checks after both changes hold it to that.
        target.applyOptions(parseWindowOptions(R"({"titleBarStyle": "hidden", "skipTaskbar": true})"));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Qt::Tool is made of several bits and testFlag wants all of them, so an ordinary window
        // does not pass.
        QVERIFY(window.windowFlags().testFlag(Qt::Tool));
        QVERIFY(window.isVisible());
        target.applyOptions(parseWindowOptions(R"({"titleBarStyle": "normal", "skipTaskbar": false})"));
        QVERIFY(!window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::Tool));
        QVERIFY(window.isVisible());
    }

    void showsAHiddenOrMinimisedWindowAndFocusesIt()
    {
        QWidget window;
        QtWindowTarget target(window);
        target.show();
        QVERIFY(window.isVisible());
        window.showMinimized();
        target.show();
        QVERIFY(!window.isMinimized());
        target.focus();
        // The window becomes active through events, some time after the request, so the check
        // repeats while the event loop runs.
        QTRY_VERIFY(window.isActiveWindow());
    }

    void focusLeavesTheKeysWithTheContent_data()
    {
        QTest::addColumn<bool>("focusBeforeShow");
        QTest::newRow("focus while hidden, then show") << true;
        QTest::newRow("show, then focus") << false;
    }

    void focusLeavesTheKeysWithTheContent()
    {
        QFETCH(bool, focusBeforeShow);
        // As the host lays it out: the content focused while the window is
        // still hidden. A button ahead of it in the focus order would get the
        // keys if focusing the window reset the focus.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* ahead = new QToolButton(&window);
        ahead->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(ahead);
        auto* content = new QWidget(&window);
        content->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(content);
        // On a hidden window this does not give the focus yet: Qt remembers the widget and hands
        // it the keys once the window is active.
        content->setFocus();
        QtWindowTarget target(window);
        if (focusBeforeShow)
            target.focus();
        window.show();
        if (!focusBeforeShow)
            target.focus();
        // The focus widget is settled only with an active window, so this wait must come before
        // the comparison.
        QTRY_VERIFY(window.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), content);
    }
};

// The tests create widgets, which need the QApplication that this main function sets up.
QTEST_MAIN(WindowManagerPluginTest)
#include "window_manager_plugin_enginetest.moc"
