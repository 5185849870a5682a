/*
 * Keeps widgets' palettes in step with the colour scheme around them. The setters store a role
 * name as a dynamic property on the widget and then hand the widget to one shared event filter.
 * That filter looks the names up again in the current scope whenever an event may have changed the
 * colours. The names live on the widgets, so the filter itself holds no state.
 */
#include "ui/widgets/quorvel_color_role.h"

#include "ui/widgets/quorvel_theme_scope.h"

#include <QEvent>

#include <utility>

namespace {

// Writing one of these properties alone recolours nothing, since the filter does not react to
// property changes; follow must run afterwards.
constexpr auto textRoleProperty = "quorvelTextColor";
constexpr auto backgroundRoleProperty = "quorvelBackground";

// Matches the name exactly, case included. An unlisted name gives onSurface, for backgrounds too,
// so a new role needs a row here.
QColor colorNamed(const ColorScheme& colors, const QString& role)
{
    const std::pair<const char*, QColor ColorScheme::*> roles[] = {
        {"primary", &ColorScheme::primary},
        {"onPrimary", &ColorScheme::onPrimary},
        {"tertiary", &ColorScheme::tertiary},
        {"error", &ColorScheme::error},
        {"surface", &ColorScheme::surface},
        {"onSurface", &ColorScheme::onSurface},
        {"onSurfaceVariant", &ColorScheme::onSurfaceVariant},
        {"surfaceContainerLowest", &ColorScheme::surfaceContainerLowest},
        {"surfaceContainerLow", &ColorScheme::surfaceContainerLow},
        {"surfaceContainer", &ColorScheme::surfaceContainer},
        {"surfaceContainerHigh", &ColorScheme::surfaceContainerHigh},
        {"outline", &ColorScheme::outline},
        {"outlineVariant", &ColorScheme::outlineVariant},
    };
    for (const auto& [name, member] : roles) {
        if (role == QLatin1String(name)) {
            return colors.*member;
        }
    }
    return colors.onSurface;
}

// Sets role to color in palette; true when that changed it.
bool setRole(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    // An equal colour counts only if the role has been set on this palette; a mere default is
    // still set explicitly. Returning false here is also what ends the chain of palette change
    // events.
    if (palette.isBrushSet(QPalette::Active, role) && palette.color(role) == color) {
        return false;
    }
    palette.setColor(role, color);
    return true;
}

class ColorRoleFollower : public QObject {
public:
    static ColorRoleFollower& instance()
    {
        static ColorRoleFollower follower;
        return follower;
    }

    // Applies at once as well, because a role changed on a widget already on screen need not be
    // followed by any of the watched events.
    static void follow(QWidget* widget)
    {
        widget->removeEventFilter(&instance());
        widget->installEventFilter(&instance());
        apply(widget);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::PaletteChange:
        case QEvent::ParentChange:
            // The cast holds because follow, the only place that installs this filter, takes a
            // QWidget.
            apply(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
        // The filter only watches; the widget still handles each event itself.
        return false;
    }

private:
    static void apply(QWidget* widget)
    {
        const ColorScheme& colors = QuorvelThemeScope::colorsOf(widget);
        QPalette palette = widget->palette();
        bool changed = false;
        const QString text = widget->property(textRoleProperty).toString();
        // An unset property reads as an empty string, so a widget with only a background role
        // keeps its text colours, and the reverse.
        if (!text.isEmpty()) {
            const QColor color = colorNamed(colors, text);
            // With || in place of |= the second call would be skipped once the first had changed
            // something, leaving Text behind.
            changed |= setRole(palette, QPalette::WindowText, color);
            changed |= setRole(palette, QPalette::Text, color);
        }
        const QString background = widget->property(backgroundRoleProperty).toString();
        if (!background.isEmpty()) {
            changed |= setRole(palette, QPalette::Window, colorNamed(colors, background));
        }
        // Setting the palette sends the change event again, which then
        // finds nothing left to change.
        if (changed) {
            widget->setPalette(palette);
        }
    }
};

} // namespace

void setQuorvelTextColor(QWidget* widget, const char* colorRole)
{
    // A null role means onSurface. The property must be stored before follow, which reads it
    // straight away.
    widget->setProperty(textRoleProperty, QString::fromLatin1(colorRole ? colorRole : "onSurface"));
    ColorRoleFollower::follow(widget);
}

void setQuorvelBackground(QWidget* widget, const char* colorRole)
{
    widget->setProperty(backgroundRoleProperty, QString::fromLatin1(colorRole));
    // Without this a plain widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
    ColorRoleFollower::follow(widget);
}
