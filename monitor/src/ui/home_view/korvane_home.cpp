/*
 * Puts the status panel, a divider and the graph side by side in one row and hands that row to the
 * shell, which fills this widget. Building it also sets the monitor going, because GraphArea
 * queues the start itself.
 */
#include "ui/home_view/korvane_home.h"

#include "app/shell/quorvel_shell.h"
#include "ui/home_view/control_panel.h"
#include "ui/home_view/graph_area.h"
#include "ui/widgets/quorvel_color_role.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

KorvaneHome::KorvaneHome(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
{
    // Looked up by the screenshot tools, and by nothing in the program.
    setObjectName(QStringLiteral("screenshot-root"));

    // Owned here until the shell takes it over at the end; the pointer is empty after that move.
    auto row = std::make_unique<QWidget>();
    auto* columns = new QHBoxLayout(row.get());
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(new ControlPanel(container));
    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("homeDivider"));
    setQuorvelBackground(divider, "outlineVariant");
    divider->setFixedWidth(1);
    columns->addWidget(divider);
    auto* graphHolder = new QWidget;
    auto* graphMargins = new QVBoxLayout(graphHolder);
    graphMargins->setContentsMargins(16, 16, 16, 16);
    graphMargins->addWidget(new GraphArea(container));
    // The panel and the divider have fixed widths, so the graph takes all the rest.
    columns->addWidget(graphHolder, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new QuorvelShell(container, std::move(row)));
}
