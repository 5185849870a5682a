/*
 * Supplies the French wording of the monitor, handed as one set of named literals to the
 * ConstantAppStrings base. It follows French conventions rather than copying the English form:
 * rates are in "Mbit/s", the size limit is in "Mo", and a space stands before colons and percent
 * signs. The user is addressed formally, as in "Activez" and "Démarrez-le".
 */
#include "l10n/app_strings_fr.h"

// Long messages are split into neighbouring literals that the compiler joins without adding
// anything, so the space between two words must be inside one of the pieces. In wlanServiceStopped
// the first piece ends in a space and the next starts with the colon, which yields "d’exécution :
// le Wi-Fi". Losing that space would break the French spacing. The numbered markers may move
// within a sentence, but their numbers must keep their meaning: current, lowest and highest in
// graphDescription.
AppStringsFr::AppStringsFr()
    : ConstantAppStrings({
        .statusHeader = u"Connexion",
        .networkLabel = u"Réseau Wi-Fi",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Signal",
        .qualityExcellent = u"Excellent",
        .qualityGood = u"Bon",
        .qualityFair = u"Moyen",
        .qualityPoor = u"Faible",
        .rxPrefix = u"Réception : ",
        .txPrefix = u"Émission : ",
        .rateUnit = u" Mbit/s",
        .levelUnit = u" dBm",
        .notConnected = u"Non connecté à un réseau Wi-Fi",
        .noAdapter = u"Aucun adaptateur sans fil détecté",
        .locationOff
        = u"Windows ne laisse Korvane lire les détails du Wi-Fi qu’avec l’accès à la localisation. Activez "
          u"les services de localisation et l’accès à la localisation pour les applications de bureau.",
        .openLocationSettings = u"Ouvrir les paramètres de localisation",
        .wlanServiceStopped
        = u"Le service Windows Configuration automatique WLAN (WlanSvc) n’est pas en cours d’exécution "
          u": le Wi-Fi ne peut pas être lu. Démarrez-le dans Services (services.msc) : ouvrez "
          u"Configuration automatique WLAN, choisissez le type de démarrage Automatique, puis cliquez "
          u"sur Démarrer.",
        .wifiTurnedOff
        = u"Le Wi-Fi est désactivé. Activez-le dans les paramètres réseau du système, ou avec la "
          u"touche ou l’interrupteur sans fil de l’ordinateur.",
        .waiting = u"En attente du premier échantillon…",
        .programTimedOut = u"%1 n’a pas répondu à temps et a été arrêté.",
        .reportTooLarge = u"Le rapport de %1 dépassait 1 Mo et a été ignoré.",
        .readingCancelled = u"La lecture de l’état du Wi-Fi a été annulée.",
        .readingFailed = u"La lecture de l’état du Wi-Fi a échoué pour une raison inconnue.",
        .driverNoAnswer = u"Impossible de lire l’état du Wi-Fi : le pilote Wi-Fi n’a pas répondu à temps.",
        .kernelReadingFailed = u"Impossible de lire l’état du Wi-Fi auprès du noyau (%1).",
        .graphHeader = u"Signal — 2 dernières minutes",
        .graphDescription = u"Actuellement %1 %, minimum %2 %, maximum %3 %",
        .signalLevelSpoken = u"moins %1 dBm, %2",
        .infoText
        = u"La force du signal est lue via netsh une fois par seconde — sans droits d’administrateur, sans "
          u"trafic réseau, rien n’est envoyé. Surveillez le graphique en vous déplaçant pour trouver le "
          u"meilleur emplacement pour le routeur ou votre ordinateur portable.",
    })
{
}
