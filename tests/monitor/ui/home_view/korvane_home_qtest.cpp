// The home screen inside the root view, where the theme in force turns the
// text styles and colour roles the views name into fonts and colours.

#include "korvane_view_fixture.h"

#include "app/bootstrap/quorvel_provider_scope.h"
#include "app/quorvel_app/quorvel_app.h"
#include "ui/home_view/korvane_home.h"
#include "ui/theme/quorvel_theme.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <cmath>

namespace {

// The whole window in the theme mode given, fed by its own report source.
struct HomeScope {
    explicit HomeScope(const QString& themeMode)
        : source(std::make_shared<FakeWlanSource>())
        , root(viewOverrides(source, QuorvelLocale::en, settingsWith(themeMode)),
              [](ProviderContainer& container) {
                  return std::make_unique<QuorvelApp>(container,
                      [](ProviderContainer& inner) { return std::make_unique<KorvaneHome>(inner); });
              })
    {
        root.resize(1100, 760);
    }

    static std::shared_ptr<SettingsService> settingsWith(const QString& themeMode)
    {
        auto settings = std::make_shared<MemorySettingsService>(QStringLiteral("home test"));
        settings->setString(QStringLiteral("themeMode"), themeMode);
        return settings;
    }

    bool show()
    {
        root.show();
        return QTest::qWaitForWindowExposed(&root);
    }

    bool report(const QString& text)
    {
        source->failure.reset();
        source->reports = {text};
        return pollOnce(root.container());
    }

    template <typename T = QLabel> T* find(const char* name)
    {
        auto* found = root.findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return found;
    }

    std::shared_ptr<FakeWlanSource> source;
    QuorvelProviderScope root;
};

} // namespace

class KorvaneHomeTest : public QObject {
    Q_OBJECT
private slots:
    void qualityBadgeIsAPillWhateverTheFont_data();
    void qualityBadgeIsAPillWhateverTheFont();
};

void KorvaneHomeTest::qualityBadgeIsAPillWhateverTheFont_data()
{
    QTest::addColumn<QString>("fontSize");
    QTest::newRow("labelMedium") << QString();
    QTest::newRow("24 px") << "24px";
    QTest::newRow("40 px") << "40px";
}

void KorvaneHomeTest::qualityBadgeIsAPillWhateverTheFont()
{
    QFETCH(QString, fontSize);
    HomeScope scope(QStringLiteral("light"));
    QVERIFY(scope.show());
    // A short class, so that the largest font still fits the panel's width.
    QVERIFY(scope.report(interfaceReport({.signal = 10})));
    QLabel* badge = scope.find("qualityBadge");
    if (!fontSize.isEmpty()) {
        badge->setStyleSheet(QStringLiteral("font-size: %1;").arg(fontSize));
    }
    QTRY_COMPARE(badge->size(), badge->sizeHint());

    QImage image(badge->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    badge->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(
        image.pixelColor(image.width() / 2, 1), QuorvelTheme::light().colorScheme.surfaceContainerHighest);

    // Both ends are half circles of half the badge's height: row by row, the
    // background begins (and ends) where such a circle does, give or take a
    // pixel of smoothing.
    const int width = image.width();
    const double radius = image.height() / 2.0;
    const auto painted = [&](int x, int y) { return image.pixelColor(x, y).alpha() >= 128; };
    for (int y = 0; y < image.height(); ++y) {
        const double rise = radius - (y + 0.5);
        const double start = radius - std::sqrt(radius * radius - rise * rise);
        if (start < 2) {
            continue;
        }
        const int outside = static_cast<int>(std::floor(start)) - 1;
        const int inside = static_cast<int>(std::ceil(start)) + 1;
        const QString row = QStringLiteral("row %1 of %2, end at %3").arg(y).arg(image.height()).arg(start);
        QVERIFY2(!painted(outside, y) && !painted(width - 1 - outside, y), qPrintable(row));
        QVERIFY2(painted(inside, y) && painted(width - 1 - inside, y), qPrintable(row));
    }
}

QTEST_MAIN(KorvaneHomeTest)
#include "korvane_home_qtest.moc"
