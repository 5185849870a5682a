/*
 * Builds the widgets for every status block once, in one column, and afterwards only changes their
 * texts and visibility. The constructor ends with a first render(), and the two subscriptions call
 * it again whenever the state or the language changes. render() lets statusBlockOf() choose the
 * block to show, hides the others, and passes the connection's values on to renderConnection().
 */
#include "ui/home_view/control_panel.h"

#include "di/app_strings_provider.h"
#include "di/korvane_providers.h"
#include "l10n/reading_error_text.h"
#include "logic/models/netsh_location_refusal.h"
#include "platform/open_url/open_url.h"
#include "ui/home_view/info_box_area.h"
#include "ui/home_view/signal_reading.h"
#include "ui/home_view/status_block.h"
#include "ui/home_view/steady_row.h"
#include "ui/widgets/quorvel_focus_ring.h"
#include "ui/widgets/quorvel_outlined_button.h"
#include "ui/widgets/quorvel_section_header.h"
#include "ui/widgets/quorvel_text.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Taken off both sides of the panel: 340 - 2 * 20 leaves 300 for the content, which is the width
// the signal row is given.
constexpr int padding = 20;

// Has no margins or spacing of its own, so the only gaps inside it are those the caller adds to
// its layout.
QWidget* block(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return widget;
}

// Hands back the label it was given, so that a label can be made, set up and stored in one
// expression.
QLabel* wrapped(QLabel* label, const char* objectName)
{
    label->setWordWrap(true);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

} // namespace

ControlPanel::ControlPanel(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , container_(container)
{
    setFixedWidth(panelWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(0);

    // The texts start empty here and below; render() fills them in at the end of the constructor.
    header_ = new QuorvelSectionHeader({}, this);
    header_->setObjectName(QStringLiteral("statusHeader"));
    layout->addWidget(header_);
    layout->addSpacing(12);

    error_ = wrapped(quorvelLabel({}, "bodySmall", "error"), "statusError");
    noAdapter_ = wrapped(quorvelLabel({}, "bodyMedium", "outline"), "statusNoAdapter");
    notConnected_ = wrapped(quorvelLabel({}, "bodyMedium", "outline"), "statusNotConnected");

    // What to turn on, and the way to the setting: Windows reads the Wi-Fi
    // details to nobody until location access is on. Both sit in the panel
    // itself, whose padding has room for the button's focus ring.
    locationOff_ = wrapped(quorvelLabel({}, "bodyMedium", "error"), "statusLocationOff");
    // The gap above the button is the label's own margin, so it goes when the label is hidden. A
    // spacing in the panel's layout would stay under every other block.
    locationOff_->setContentsMargins(0, 0, 0, 12);
    openLocationSettings_ = new QuorvelOutlinedButton(this);
    openLocationSettings_->setObjectName(QStringLiteral("openLocationSettings"));
    // A failure reaches only the error output, as any link's.
    connect(openLocationSettings_, &QPushButton::clicked, this,
        [] { openUrl(locationSettingsAddress.toString()); });

    // What is turned off, and how to turn it on, in words: there is no
    // setting the program could open for either.
    serviceOff_ = wrapped(quorvelLabel({}, "bodyMedium", "error"), "statusServiceOff");
    radioOff_ = wrapped(quorvelLabel({}, "bodyMedium", "error"), "statusRadioOff");

    connection_ = block(this);
    connection_->setObjectName(QStringLiteral("statusConnected"));
    // The cast holds because block() gives its widget a QVBoxLayout.
    auto* lines = static_cast<QVBoxLayout*>(connection_->layout());
    networkLabel_ = quorvelLabel({}, "bodySmall", "outline");
    networkLabel_->setObjectName(QStringLiteral("networkLabel"));
    ssid_ = wrapped(quorvelLabel({}, "titleMedium", "onSurface", "bold"), "ssid");
    bssid_ = quorvelLabel({}, "bodySmall", "outline");
    bssid_->setObjectName(QStringLiteral("bssidLine"));
    // The generic "monospace" means nothing on Windows, where it falls back
    // to a serif; the system's own fixed-pitch family exists everywhere.
    QFont mono = bssid_->font();
    // Only the family changes in this copy of the label's font; its size and weight stay.
    mono.setFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    bssid_->setFont(mono);
    // The address can be selected for copying, yet the label takes focus by click only and adds no
    // Tab stop.
    bssid_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    signalLabel_ = quorvelLabel({}, "bodySmall", "outline");
    signalLabel_->setObjectName(QStringLiteral("signalLabel"));
    reading_ = new SignalReading;
    rx_ = quorvelLabel({}, "bodyMedium", "onSurface");
    rx_->setObjectName(QStringLiteral("rxLine"));
    tx_ = quorvelLabel({}, "bodyMedium", "onSurface");
    tx_->setObjectName(QStringLiteral("txLine"));

    // These spacings are items of the layout, so they remain when the BSSID or a rate line next to
    // them is hidden.
    lines->addWidget(networkLabel_);
    lines->addSpacing(2);
    lines->addWidget(ssid_);
    lines->addSpacing(4);
    lines->addWidget(bssid_);
    lines->addSpacing(14);
    lines->addWidget(signalLabel_);
    // The reading changes with nearly every poll; its row keeps its size, so
    // the window is not laid out anew each second.
    auto* signalRowHolder = new SteadyRow(panelWidth - 2 * padding);
    signalRowHolder->setObjectName(QStringLiteral("signalRow"));
    auto* signalRow = new QHBoxLayout(signalRowHolder);
    signalRow->setContentsMargins(0, 0, 0, 0);
    signalRow->addWidget(reading_, 0, Qt::AlignBottom);
    signalRow->addStretch(1);
    lines->addWidget(signalRowHolder);
    // The row is as wide as the panel's padded inside; the padding has room
    // for the ring.
    new QuorvelFocusRing(reading_, this, 8);
    lines->addSpacing(10);
    lines->addWidget(rx_);
    lines->addSpacing(2);
    lines->addWidget(tx_);

    // All blocks share the column. A hidden widget takes no room in it, so the block shown always
    // starts right under the header.
    layout->addWidget(error_);
    layout->addWidget(noAdapter_);
    layout->addWidget(locationOff_);
    // Without the alignment the button would be stretched over the full width of the column.
    layout->addWidget(openLocationSettings_, 0, Qt::AlignLeft);
    layout->addWidget(serviceOff_);
    layout->addWidget(radioOff_);
    layout->addWidget(connection_);
    layout->addWidget(notConnected_);

    info_ = new InfoBoxArea(this);
    // The only item with a stretch: it gets all the height the block above leaves free, and places
    // its box within that.
    layout->addWidget(info_, 1);

    // Must come after the last widget is made, since render() uses every one of these pointers and
    // they have no value before.
    render();
    stateSubscription_ = container_.listen(korvaneProvider, [this](const KorvaneState&) { render(); });
    stringsSubscription_ = container_.listen(appStringsProvider, [this](const AppStrings*) { render(); });
}

// A level of -52 is passed on as 52 for the spoken sentence, a level of 0 or more is given as
// number and unit, and without a level only the quality word is left.
QString ControlPanel::spokenLevel(const AppStrings& strings, std::optional<int> dbm, const QString& quality)
{
    if (!dbm) {
        return quality;
    }
    // Widened before the sign is turned, so that even the lowest int has a positive counterpart.
    if (*dbm < 0) {
        return strings.signalLevelSpoken(-qint64(*dbm), quality);
    }
    return SignalReading::levelText(*dbm, strings.levelUnit()) + QStringLiteral(", ") + quality;
}

// With the nl80211 source, each "netsh" in the text becomes "nl80211"; without a source the text
// stays as it is. The source is not listened to, so a change of it shows at the next render().
QString ControlPanel::infoText(const AppStrings& strings)
{
    QString text = strings.infoText();
    // The texts name the report program; a source that reads the state
    // itself must not be passed off as it.
    if (const auto& source = container_.read(wifiStatusSourceProvider)) {
        text.replace(QLatin1String("netsh"), source->name());
    }
    return text;
}

void ControlPanel::render()
{
    const KorvaneState& state = container_.read(korvaneProvider);
    const AppStrings& strings = *container_.read(appStringsProvider);

    header_->setTitle(strings.statusHeader());
    // Does nothing while the text is the same, so a poll does not send the box back to its end
    // while the user is reading further up.
    info_->setText(infoText(strings));

    // One value decides every visibility below, so two blocks can never show together; the
    // location block is a label and a button.
    const StatusBlock shown = statusBlockOf(state);
    error_->setVisible(shown == StatusBlock::error);
    noAdapter_->setVisible(shown == StatusBlock::noAdapter);
    locationOff_->setVisible(shown == StatusBlock::locationOff);
    openLocationSettings_->setVisible(shown == StatusBlock::locationOff);
    serviceOff_->setVisible(shown == StatusBlock::serviceOff);
    radioOff_->setVisible(shown == StatusBlock::radioOff);
    connection_->setVisible(shown == StatusBlock::connected);
    notConnected_->setVisible(shown == StatusBlock::notConnected);

    error_->setText(state.error ? readingErrorText(strings, *state.error) : QString());
    noAdapter_->setText(strings.noAdapter());
    locationOff_->setText(strings.locationOff());
    openLocationSettings_->setText(strings.openLocationSettings());
    serviceOff_->setText(strings.wlanServiceStopped());
    radioOff_->setText(strings.wifiTurnedOff());
    notConnected_->setText(strings.notConnected());
    // Runs even while the connection block is hidden, so no old values are left in it when it next
    // appears.
    renderConnection(state, strings);
}

void ControlPanel::renderConnection(const KorvaneState& state, const AppStrings& strings)
{
    const WifiStatus& status = state.status;
    networkLabel_->setText(strings.networkLabel());
    // A missing name leaves the line blank, whereas a missing BSSID or rate hides its line.
    ssid_->setText(status.ssid.value_or(QString()));
    bssid_->setVisible(status.bssid.has_value());
    bssid_->setText(strings.bssidLabel() + QStringLiteral(": ") + status.bssid.value_or(QString()));
    signalLabel_->setText(strings.signalLabel());
    // A missing signal counts as 0, for the number shown and for the quality word alike.
    const qint64 signal = status.signal.value_or(0);
    const QString quality = qualityText(strings, signal);
    reading_->setHeading(strings.signalLabel());
    reading_->setReading(
        signal, status.rssiDbm, strings.levelUnit(), quality, spokenLevel(strings, status.rssiDbm, quality));
    rx_->setVisible(status.rxMbps.has_value());
    rx_->setText(status.rxMbps ? strings.rxLine(rateText(*status.rxMbps)) : QString());
    tx_->setVisible(status.txMbps.has_value());
    tx_->setText(status.txMbps ? strings.txLine(rateText(*status.txMbps)) : QString());
}
