#pragma once

#include <QWidget>

// A widget's colours named by the roles of the colour scheme ("primary",
// "outline", "surfaceContainerHigh", ...): each is taken from the theme scope
// around the widget when it first shows, and taken again whenever the
// scope's colours change or the widget moves to another parent. A theme
// change so only repaints: nothing is parsed or polished again.

// Its text: the palette's WindowText and Text.
void setQuorvelTextColor(QWidget* widget, const char* colorRole);

// Its background, which the widget then fills (the palette's Window).
void setQuorvelBackground(QWidget* widget, const char* colorRole);
