#include "ui/home_view/graph_area.h"

#include "di/app_strings_provider.h"
#include "di/korvane_providers.h"
#include "ui/home_view/signal_canvas.h"
#include "ui/theme/quorvel_theme.h"
#include "ui/widgets/accessible_text.h"
#include "ui/widgets/quorvel_card.h"
#include "ui/widgets/quorvel_focus_ring.h"
#include "ui/widgets/quorvel_text.h"
#include "ui/widgets/quorvel_theme_scope.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// To assistive technology the panel is a chart, named by its heading and
// described in words; focused, it is spoken with its description.
QAccessibleInterface* graphAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(GraphArea::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    return nullptr;
}

} // namespace

GraphArea::GraphArea(ProviderContainer& container, QWidget* parent)
    : QFrame(parent)
    , container_(container)
{
    static const bool accessibleAsChart = (QAccessible::installFactory(graphAccessible), true);
    Q_UNUSED(accessibleAsChart);
    setObjectName(QStringLiteral("graphArea"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A stop of the keyboard's, so that a screen reader reaches the graph
    // and says what it shows.
    setFocusPolicy(Qt::TabFocus);
    new QuorvelFocusRing(this, QuorvelTheme::cardRadius);
    // The card's outline is drawn inside its area; the content starts within.
    setContentsMargins(cardOutlineWidth, cardOutlineWidth, cardOutlineWidth, cardOutlineWidth);

    // The canvas reaches into the box's padding by its overflow; the header
    // and the waiting text keep their places by as much.
    constexpr int overflow = SignalCanvas::overflow;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16 - overflow, 14, 16 - overflow, 16 - overflow);
    layout->setSpacing(12 - overflow);

    header_ = quorvelLabel({}, "titleSmall", "outline");
    header_->setObjectName(QStringLiteral("graphHeader"));
    auto* headerRow = new QVBoxLayout;
    headerRow->setContentsMargins(overflow, 0, overflow, 0);
    headerRow->addWidget(header_);
    layout->addLayout(headerRow);

    body_ = new QStackedWidget(this);
    waiting_ = quorvelLabel({}, "bodyMedium", "outline");
    waiting_->setObjectName(QStringLiteral("graphWaiting"));
    waiting_->setAlignment(Qt::AlignCenter);
    waiting_->setWordWrap(true);
    waiting_->setContentsMargins(overflow, overflow, overflow, overflow);
    canvas_ = new SignalCanvas;
    canvas_->setObjectName(QStringLiteral("signalCanvas"));
    body_->addWidget(waiting_);
    body_->addWidget(canvas_);
    layout->addWidget(body_, 1);

    render();
    stateSubscription_ = container_.listen(korvaneProvider, [this](const KorvaneState&) { render(); });
    stringsSubscription_ = container_.listen(appStringsProvider, [this](const AppStrings*) { render(); });

    // Runs once the current build pass is over; a panel deleted before then
    // takes the queued call with it, so the monitor never starts for it.
    QTimer::singleShot(0, this, &GraphArea::startMonitor);
}

GraphArea::~GraphArea()
{
    if (controller_) {
        controller_->stop();
    }
}

void GraphArea::startMonitor()
{
    controller_ = &container_.controller(korvaneProvider);
    controller_->start();
}

void GraphArea::changeEvent(QEvent* event)
{
    // A new theme brings new colours for the graph.
    if (event->type() == QEvent::PaletteChange) {
        render();
    }
    QFrame::changeEvent(event);
}

void GraphArea::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paintQuorvelCard(painter, rect(), QuorvelThemeScope::colorsOf(this));
}

void GraphArea::render()
{
    const KorvaneState& state = container_.read(korvaneProvider);
    const AppStrings& strings = *container_.read(appStringsProvider);

    header_->setText(strings.graphHeader());
    waiting_->setText(strings.waiting());
    // A screen reader names the graph by its heading and reads what it shows.
    setAccessibleNameWhenChanged(this, strings.graphHeader());

    if (state.samples.size() < 2) {
        setAccessibleDescriptionWhenChanged(this, strings.waiting());
        body_->setCurrentWidget(waiting_);
        return;
    }
    const auto [lowest, highest] = std::minmax_element(state.samples.begin(), state.samples.end(),
        [](const SignalSample& a, const SignalSample& b) { return a.signal < b.signal; });
    setAccessibleDescriptionWhenChanged(this,
        strings.graphDescription(state.samples.back().signal, lowest->signal, highest->signal));
    auto values = std::make_shared<std::vector<double>>();
    values->reserve(state.samples.size());
    for (const SignalSample& sample : state.samples) {
        values->push_back(static_cast<double>(sample.signal));
    }
    const ColorScheme& colors = QuorvelThemeScope::colorsOf(this);
    QColor fill = colors.primary;
    fill.setAlphaF(0.15f);
    // The canvas lies on the card, whose colour is the scheme's lowest
    // container surface.
    canvas_->setPainter(SignalPainter(
        std::move(values), colors.primary, colors.outlineVariant, fill, colors.surfaceContainerLow));
    body_->setCurrentWidget(canvas_);
}
