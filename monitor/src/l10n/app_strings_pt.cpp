/*
 * Supplies the Portuguese wording of the monitor, given as one set of literals to the
 * ConstantAppStrings base. The vocabulary is Brazilian, as in "aplicativos", "roteador" and
 * "notebook", and later texts should stay with it. Windows tools and settings appear under
 * Portuguese names, with the identifiers WlanSvc and services.msc kept beside them.
 */
#include "l10n/app_strings_pt.h"

// The program messages place a masculine article before the marker, "O %1" and "do %1", so %1
// should be a bare name: "netsh" gives "O netsh não respondeu a tempo". The label texts carry
// their own spacing, with a space after the colon in txPrefix and before the unit in rateUnit, so
// 300 joins up as "Transmissão: 300 Mbps". Trimming those literals would run the parts together.
// In signalLevelSpoken "menos" replaces the minus sign, so %1 must be unsigned.
AppStringsPt::AppStringsPt()
    : ConstantAppStrings({
        .statusHeader = u"Conexão",
        .networkLabel = u"Rede Wi-Fi",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Sinal",
        .qualityExcellent = u"Excelente",
        .qualityGood = u"Boa",
        .qualityFair = u"Razoável",
        .qualityPoor = u"Fraca",
        .rxPrefix = u"Recepção: ",
        .txPrefix = u"Transmissão: ",
        .rateUnit = u" Mbps",
        .levelUnit = u" dBm",
        .notConnected = u"Sem conexão a uma rede Wi-Fi",
        .noAdapter = u"Nenhum adaptador sem fio encontrado",
        .locationOff
        = u"O Windows só permite que o Korvane leia os detalhes do Wi-Fi com acesso à localização. Ative os "
          u"serviços de localização e o acesso à localização para aplicativos da área de trabalho.",
        .openLocationSettings = u"Abrir configurações de localização",
        .wlanServiceStopped
        = u"O serviço do Windows Configuração Automática de WLAN (WlanSvc) não está em execução, por "
          u"isso o Wi-Fi não pode ser lido. Inicie-o em Serviços (services.msc): abra Configuração "
          u"Automática de WLAN, defina o tipo de inicialização como Automático e clique em Iniciar.",
        .wifiTurnedOff
        = u"O Wi-Fi está desligado. Ligue-o nas configurações de rede do sistema ou com a tecla ou o "
          u"botão de rede sem fio do computador.",
        .waiting = u"Aguardando a primeira amostra…",
        .programTimedOut = u"O %1 não respondeu a tempo e foi encerrado.",
        .reportTooLarge = u"O relatório do %1 tinha mais de 1 MB e foi ignorado.",
        .readingCancelled = u"A leitura do status do Wi-Fi foi cancelada.",
        .readingFailed = u"Não foi possível ler o status do Wi-Fi por um motivo desconhecido.",
        .driverNoAnswer = u"Não foi possível ler o status do Wi-Fi: o driver de Wi-Fi não respondeu a tempo.",
        .kernelReadingFailed = u"Não foi possível ler o status do Wi-Fi no kernel (%1).",
        .graphHeader = u"Sinal — últimos 2 minutos",
        .graphDescription = u"Agora %1%, mínimo %2%, máximo %3%",
        .signalLevelSpoken = u"menos %1 dBm, %2",
        .infoText = u"A intensidade do sinal é lida pelo netsh uma vez por segundo — sem direitos de "
                    u"administrador, sem tráfego de rede, nada é enviado. Acompanhe o gráfico enquanto se "
                    u"move para encontrar o melhor lugar para o roteador ou o notebook.",
    })
{
}
