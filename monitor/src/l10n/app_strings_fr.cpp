#include "l10n/app_strings_fr.h"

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
        .notConnected = u"Non connecté à un réseau Wi-Fi",
        .noAdapter = u"Aucun adaptateur sans fil détecté",
        .locationOff
        = u"Windows ne laisse Korvane lire les détails du Wi-Fi qu’avec l’accès à la localisation. Activez "
          u"les services de localisation et l’accès à la localisation pour les applications de bureau.",
        .openLocationSettings = u"Ouvrir les paramètres de localisation",
        .waiting = u"En attente du premier échantillon…",
        .graphHeader = u"Signal — 2 dernières minutes",
        .graphDescription
        = u"Signal sur les 2 dernières minutes : actuellement %1 %, minimum %2 %, maximum %3 %",
        .infoText
        = u"La force du signal est lue via netsh une fois par seconde — sans droits d’administrateur, sans "
          u"trafic réseau, rien n’est envoyé. Surveillez le graphique en vous déplaçant pour trouver le "
          u"meilleur emplacement pour le routeur ou votre ordinateur portable.",
    })
{
}
