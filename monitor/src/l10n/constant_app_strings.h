/*
 * Answers requests for screen texts from a table that a language class passes in once, at
 * construction. Plain texts are copied out as they stand, messages get their numbered markers
 * filled by QString::arg, and rate lines are joined from prefix, value and unit. A language thus
 * differs only in its constants, and it sets its own word order by where it places the markers.
 * The table does not change afterwards, so the calls depend on no order.
 */
#pragma once

#include "l10n/app_strings.h"

#include <QStringView>

// The shape every language shares: its texts as one table of constants, and
// the rate lines put together the same way in all of them.
class ConstantAppStrings : public AppStrings {
public:
    // Views of string literals, which outlive every object.
    struct Texts {
        // The language tables name these fields in designated initializers, which must keep the
        // declaration order, so moving a field here means moving its entry in each table. An entry
        // left out is no error: the view stays null and the text comes out empty.
        QStringView statusHeader;
        QStringView networkLabel;
        QStringView bssidLabel;
        QStringView signalLabel;
        QStringView qualityExcellent;
        QStringView qualityGood;
        QStringView qualityFair;
        QStringView qualityPoor;
        QStringView rxPrefix;
        QStringView txPrefix;
        // Shared by both rate lines; starts with its own space.
        QStringView rateUnit;
        QStringView levelUnit;
        QStringView notConnected;
        QStringView noAdapter;
        QStringView locationOff;
        QStringView openLocationSettings;
        QStringView wlanServiceStopped;
        QStringView wifiTurnedOff;
        QStringView waiting;
        // %1 the report program's name.
        QStringView programTimedOut;
        // %1 the report program's name; the size limit is spelled out in the text, not passed in.
        QStringView reportTooLarge;
        QStringView readingCancelled;
        QStringView readingFailed;
        QStringView driverNoAnswer;
        // %1 the system's own words for the failure.
        QStringView kernelReadingFailed;
        QStringView graphHeader;
        // %1 the latest signal, %2 the lowest, %3 the highest; the language
        // puts the percent sign where it belongs.
        QStringView graphDescription;
        // %1 the level without its minus sign, which the text says as a word; %2 the quality.
        QStringView signalLevelSpoken;
        QStringView infoText;
    };

    // Copies the views, not the characters: the table may be a temporary, but what its views point
    // to must outlive this object.
    explicit ConstantAppStrings(const Texts& texts)
        : texts_(texts)
    {
    }

    // toString makes a QString with its own characters, so a returned text does not depend on this
    // object.
    QString statusHeader() const override { return texts_.statusHeader.toString(); }
    QString networkLabel() const override { return texts_.networkLabel.toString(); }
    QString bssidLabel() const override { return texts_.bssidLabel.toString(); }
    QString signalLabel() const override { return texts_.signalLabel.toString(); }
    QString qualityExcellent() const override { return texts_.qualityExcellent.toString(); }
    QString qualityGood() const override { return texts_.qualityGood.toString(); }
    QString qualityFair() const override { return texts_.qualityFair.toString(); }
    QString qualityPoor() const override { return texts_.qualityPoor.toString(); }
    QString rxLine(const QString& value) const override { return rateLine(texts_.rxPrefix, value); }
    QString txLine(const QString& value) const override { return rateLine(texts_.txPrefix, value); }
    QString levelUnit() const override { return texts_.levelUnit.toString(); }
    QString notConnected() const override { return texts_.notConnected.toString(); }
    QString noAdapter() const override { return texts_.noAdapter.toString(); }
    QString locationOff() const override { return texts_.locationOff.toString(); }
    QString openLocationSettings() const override { return texts_.openLocationSettings.toString(); }
    QString wlanServiceStopped() const override { return texts_.wlanServiceStopped.toString(); }
    QString wifiTurnedOff() const override { return texts_.wifiTurnedOff.toString(); }
    QString waiting() const override { return texts_.waiting.toString(); }
    QString programTimedOut(const QString& program) const override
    {
        // arg replaces the lowest-numbered marker; a translation without %1 would come out without
        // the name.
        return texts_.programTimedOut.toString().arg(program);
    }
    QString reportTooLarge(const QString& program) const override
    {
        return texts_.reportTooLarge.toString().arg(program);
    }
    QString readingCancelled() const override { return texts_.readingCancelled.toString(); }
    QString readingFailed() const override { return texts_.readingFailed.toString(); }
    QString driverNoAnswer() const override { return texts_.driverNoAnswer.toString(); }
    QString kernelReadingFailed(const QString& reason) const override
    {
        return texts_.kernelReadingFailed.toString().arg(reason);
    }
    QString graphHeader() const override { return texts_.graphHeader.toString(); }
    QString graphDescription(qint64 now, qint64 lowest, qint64 highest) const override
    {
        // Passing all three strings to one arg call fills the markers in a single pass, whatever
        // order the language puts them in.
        return texts_.graphDescription.toString().arg(
            QString::number(now), QString::number(lowest), QString::number(highest));
    }
    QString signalLevelSpoken(qint64 belowZero, const QString& quality) const override
    {
        // One pass again, so a percent sign and digit inside quality would not be taken for a
        // marker. With 65 and "İyi" the Turkish text becomes "eksi 65 dBm, İyi".
        return texts_.signalLevelSpoken.toString().arg(QString::number(belowZero), quality);
    }
    QString infoText() const override { return texts_.infoText.toString(); }

private:
    QString rateLine(QStringView prefix, const QString& value) const
    {
        // No separator is added, so any space has to be in the prefix or the unit: "Alınan: " and
        // "866" give "Alınan: 866 Mbps".
        return prefix.toString() + value + texts_.rateUnit.toString();
    }

    Texts texts_;
};
