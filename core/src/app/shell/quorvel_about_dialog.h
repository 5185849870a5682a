#pragma once

#include "app/app_providers/app_spec.h"
#include "app/shell_strings/quorvel_shell_strings.h"

#include <QDate>
#include <QDialog>

class QLabel;

// The about dialog: the product's name and version, the maker's legal line
// with the year of the day it opens, the maker's site as a link, and a short
// sentence; the toolkit's own close button and page of component licences.
class QuorvelAboutDialog : public QDialog {
    Q_OBJECT
public:
    QuorvelAboutDialog(
        const AppSpec& spec, const QuorvelShellStrings& strings, QDate today, QWidget* parent = nullptr);

    // "© 2026 Quorvel — utilities for your PC".
    static QString legalLine(const AppSpec& spec, const QString& tagline, QDate today);
};
