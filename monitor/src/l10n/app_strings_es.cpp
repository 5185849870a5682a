/*
 * Supplies the Spanish wording of the monitor as fixed literals, passed by field name to the
 * ConstantAppStrings base before the empty constructor body runs. The messages address the user
 * informally, as in "Activa" and "Inícialo", and new ones should keep that tone. The quality
 * grades are feminine where Spanish marks gender ("Buena"), to agree with "Señal".
 */
#include "l10n/app_strings_es.h"

// The spacing belongs to the texts: rxPrefix ends in a space and rateUnit starts with one, so a
// rate of 300 reads "Recepción: 300 Mbps" when the three are simply joined. graphDescription puts
// a space between the marker and the percent sign, so 72, 55 and 80 give "Ahora 72 %, mínima 55 %,
// máxima 80 %". signalLevelSpoken spells out "menos", so its %1 has to be a number without a sign.
AppStringsEs::AppStringsEs()
    : ConstantAppStrings({
        .statusHeader = u"Conexión",
        .networkLabel = u"Red Wi-Fi",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Señal",
        .qualityExcellent = u"Excelente",
        .qualityGood = u"Buena",
        .qualityFair = u"Regular",
        .qualityPoor = u"Débil",
        .rxPrefix = u"Recepción: ",
        .txPrefix = u"Transmisión: ",
        .rateUnit = u" Mbps",
        .levelUnit = u" dBm",
        .notConnected = u"Sin conexión a una red Wi-Fi",
        .noAdapter = u"No se encontró ningún adaptador inalámbrico",
        .locationOff
        = u"Windows solo permite que Korvane lea los datos de la red Wi-Fi si el acceso a la ubicación está "
          u"activado. Activa los servicios de ubicación y el acceso a la ubicación para las aplicaciones de "
          u"escritorio.",
        .openLocationSettings = u"Abrir la configuración de ubicación",
        .wlanServiceStopped
        = u"El servicio de Windows Configuración automática de WLAN (WlanSvc) no se está ejecutando, "
          u"así que no se puede leer la red Wi-Fi. Inícialo en Servicios (services.msc): abre "
          u"Configuración automática de WLAN, elige el tipo de inicio Automático y haz clic en "
          u"Iniciar.",
        .wifiTurnedOff
        = u"El Wi-Fi está desactivado. Actívalo en la configuración de red del sistema o con la tecla "
          u"o el interruptor inalámbrico del equipo.",
        .waiting = u"Esperando la primera muestra…",
        .programTimedOut = u"%1 no respondió a tiempo y se detuvo.",
        .reportTooLarge = u"El informe de %1 superaba 1 MB y se ignoró.",
        .readingCancelled = u"Se canceló la lectura del estado de la red Wi-Fi.",
        .readingFailed = u"No se pudo leer el estado de la red Wi-Fi por un motivo desconocido.",
        .driverNoAnswer
        = u"No se pudo leer el estado de la red Wi-Fi: el controlador Wi-Fi no respondió a tiempo.",
        .kernelReadingFailed = u"No se pudo leer el estado de la red Wi-Fi desde el kernel (%1).",
        .graphHeader = u"Señal — últimos 2 minutos",
        .graphDescription = u"Ahora %1 %, mínima %2 %, máxima %3 %",
        .signalLevelSpoken = u"menos %1 dBm, %2",
        .infoText = u"La intensidad de la señal se lee con netsh una vez por segundo: sin permisos de "
                    u"administrador, sin tráfico de red y sin enviar nada. Observa el gráfico mientras te "
                    u"mueves para encontrar el mejor sitio para el router o el portátil.",
    })
{
}
