/*
 * Fills the about dialog in its constructor from a product spec, the strings of one language and a
 * date, in a single column. It listens to no later change, so an open dialog keeps the texts it
 * was made with. The link shows the plain address, but a click leaves through openUrl with a
 * tracked one. legalLine is static and depends on its arguments alone.
 */
#include "app/shell/quorvel_about_dialog.h"

#include "analytics/quorvel_tracked_url.h"
#include "platform/open_url/open_url.h"
#include "ui/widgets/quorvel_text.h"
#include "ui/widgets/quorvel_theme_scope.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

QuorvelAboutDialog::QuorvelAboutDialog(
    const AppSpec& spec, const QuorvelShellStrings& strings, QDate today, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(strings.about);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(0);
    // The layout holds the dialog at its size hint: users cannot resize it, and longer texts make
    // it larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* name = quorvelLabel(spec.name, "headlineSmall", "onSurface");
    name->setObjectName(QStringLiteral("aboutName"));
    layout->addWidget(name);
    layout->addSpacing(4);
    auto* version = quorvelLabel(spec.version, "bodyMedium", "onSurfaceVariant");
    version->setObjectName(QStringLiteral("aboutVersion"));
    layout->addWidget(version);
    layout->addSpacing(16);
    auto* legal = quorvelLabel(legalLine(spec, strings.tagline, today), "bodySmall", "onSurfaceVariant");
    legal->setObjectName(QStringLiteral("aboutLegal"));
    layout->addWidget(legal);
    layout->addSpacing(20);

    // The plain address in the primary colour, underlined; a click goes
    // through the tracked address. A dialog is a window of its own, so the
    // colour is written into the link rather than left to the palette.
    const QColor primary = QuorvelThemeScope::colorsOf(parent).primary;
    // Both places are filled in one pass, so a percent sign and digit in the address are not taken
    // for a placeholder. Escaping keeps an ampersand or quote from breaking the markup.
    auto* link
        = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color: %2; text-decoration: underline;\">%1</a>")
                         .arg(spec.url.toHtmlEscaped(), primary.name()));
    link->setObjectName(QStringLiteral("aboutLink"));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // QLabel emits linkActivated only while this is off; turned on, the label would open the
    // untracked href itself.
    link->setOpenExternalLinks(false);
    setQuorvelTextStyle(link, "bodyMedium", "primary");
    // The lambda keeps its own copy of spec, since the constructor's reference may be gone by the
    // time of a click.
    connect(link, &QLabel::linkActivated, this,
        [spec] { openUrl(quorvelTrackedUrl(spec, spec.url, QStringLiteral("about"))); });
    layout->addWidget(link);
    layout->addSpacing(8);
    auto* body = quorvelLabel(strings.aboutBody, "bodyMedium", "onSurfaceVariant");
    body->setObjectName(QStringLiteral("aboutBody"));
    body->setWordWrap(true);
    body->setMinimumWidth(320);
    layout->addWidget(body);
    layout->addSpacing(24);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The toolkit's own page of its licences, under its own localised label.
    auto* licences = buttons->addButton(
        QCoreApplication::translate("QMessageBox", "About Qt"), QDialogButtonBox::HelpRole);
    licences->setObjectName(QStringLiteral("aboutLicences"));
    connect(licences, &QPushButton::clicked, this, [this] { QMessageBox::aboutQt(this); });
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString QuorvelAboutDialog::legalLine(const AppSpec& spec, const QString& tagline, QDate today)
{
    return QStringLiteral("© ") + QString::number(today.year()) + QLatin1Char(' ') + spec.company
        + QStringLiteral(" — ") + tagline;
}
