/*
 * Supplies the Italian wording of the monitor as named literals given to the ConstantAppStrings
 * base, with no logic or state of its own. The grades "Buono" and "Discreto" are masculine to
 * agree with "Segnale", and so are "minimo" and "massimo" in the graph summary. Instructions use
 * the informal form, as in "Attiva" and "Avvialo".
 */
#include "l10n/app_strings_it.h"

AppStringsIt::AppStringsIt()
    : ConstantAppStrings({
        .statusHeader = u"Connessione",
        .networkLabel = u"Rete Wi-Fi",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Segnale",
        .qualityExcellent = u"Eccellente",
        .qualityGood = u"Buono",
        .qualityFair = u"Discreto",
        .qualityPoor = u"Debole",
        .rxPrefix = u"Ricezione: ",
        .txPrefix = u"Trasmissione: ",
        .rateUnit = u" Mbps",
        .levelUnit = u" dBm",
        .notConnected = u"Non connesso a una rete Wi-Fi",
        .noAdapter = u"Nessun adattatore wireless trovato",
        .locationOff = u"Windows consente a Korvane di leggere i dettagli del Wi-Fi solo se l’accesso alla "
                       u"posizione è attivo. "
                       u"Attiva i servizi di posizione e l’accesso alla posizione per le app desktop.",
        .openLocationSettings = u"Apri le impostazioni della posizione",
        .wlanServiceStopped
        = u"Il servizio di Windows Configurazione automatica WLAN (WlanSvc) non è in esecuzione, "
          u"quindi il Wi-Fi non può essere letto. Avvialo in Servizi (services.msc): apri "
          u"Configurazione automatica WLAN, imposta il tipo di avvio su Automatico e fai clic su "
          u"Avvia.",
        .wifiTurnedOff
        = u"Il Wi-Fi è disattivato. Attivalo nelle impostazioni di rete del sistema oppure con il "
          u"tasto o l’interruttore wireless del computer.",
        .waiting = u"In attesa del primo campione…",
        .programTimedOut = u"%1 non ha risposto in tempo ed è stato interrotto.",
        .reportTooLarge = u"I dati di %1 superavano 1 MB e sono stati ignorati.",
        .readingCancelled = u"La lettura dello stato del Wi-Fi è stata annullata.",
        .readingFailed = u"La lettura dello stato del Wi-Fi non è riuscita per un motivo sconosciuto.",
        .driverNoAnswer
        = u"Impossibile leggere lo stato del Wi-Fi: il driver Wi-Fi non ha risposto in tempo.",
        .kernelReadingFailed = u"Impossibile leggere lo stato del Wi-Fi dal kernel (%1).",
        .graphHeader = u"Segnale — ultimi 2 minuti",
        .graphDescription = u"Ora %1%, minimo %2%, massimo %3%",
        .signalLevelSpoken = u"meno %1 dBm, %2",
        .infoText = u"La potenza del segnale viene letta con netsh una volta al secondo — senza privilegi di "
                    u"amministratore, senza traffico di rete, non viene inviato nulla. Osserva il grafico "
                    u"mentre ti sposti per trovare il posto migliore per il router o il portatile.",
    })
{
}
