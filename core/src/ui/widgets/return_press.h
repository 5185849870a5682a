#pragma once

#include <QKeyEvent>

// Return or Enter pressed, not held: on the frame's buttons these press the
// button as Space does, where the toolkit's buttons outside a dialog take
// only Space.
inline bool isReturnPress(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && !event.isAutoRepeat();
}
