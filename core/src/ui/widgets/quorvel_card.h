#pragma once

#include "ui/theme/color_scheme.h"

#include <QRectF>

class QPainter;

constexpr int cardOutlineWidth = 1;

// A card of the frame (the graph, the info box): the low container surface
// with rounded corners, outlined by a line cardOutlineWidth wide inside its
// area.
void paintQuorvelCard(QPainter& painter, const QRectF& area, const ColorScheme& colors);
