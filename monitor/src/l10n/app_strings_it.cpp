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
        .notConnected = u"Non connesso a una rete Wi-Fi",
        .noAdapter = u"Nessun adattatore wireless trovato",
        .locationOff
        = u"Windows consente a Korvane di leggere i dettagli del Wi-Fi solo con l’accesso alla posizione. "
          u"Attiva i servizi di localizzazione e l’accesso alla posizione per le app desktop.",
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
        .graphHeader = u"Segnale — ultimi 2 minuti",
        .graphDescription = u"Segnale negli ultimi 2 minuti: ora %1%, minimo %2%, massimo %3%",
        .signalLevelSpoken = u"meno %1 dBm, %2",
        .infoText = u"La potenza del segnale viene letta con netsh una volta al secondo — senza privilegi di "
                    u"amministratore, senza traffico di rete, non viene inviato nulla. Osserva il grafico "
                    u"mentre ti sposti per trovare il posto migliore per il router o il portatile.",
    })
{
}
