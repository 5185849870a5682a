/*
 * Holds the wording for a start that finds Korvane already running but silent, one entry per
 * interface language, and picks the entry for a language code. The lookup walks the table from the
 * front, compares codes exactly and falls back to the first entry, so a caller gets a complete set
 * of texts whatever code it passes. The table is constant and lives as long as the program, which
 * is why the lookup can hand out a reference instead of a copy.
 */
#include "not_responding_texts.h"

#include <array>
#include <utility>

namespace {

// Each entry fills NotRespondingTexts by position: title, headline, message, keepWaiting,
// stopTrying, endAndRestart. All six are plain character pointers, so two strings in the wrong
// order still compile and would put, say, the wording for stopping on the button for waiting.
// English must stay first, since the lookup returns the front entry for an unknown code. The
// array's size is spelled out: when a language is added, 16 has to grow with it, or the
// initializer no longer fits.
const std::array<std::pair<std::string_view, NotRespondingTexts>, 16> texts{{
    {"en",
        {"Korvane is not responding", "Korvane is already running but is not responding.",
            "You can keep waiting until it responds, or stop trying to open Korvane.", "Keep waiting",
            "Stop trying", "End Korvane and restart"}},
    {"ru",
        {"Korvane не отвечает", "Korvane уже запущен, но не отвечает.",
            "Можно подождать, пока он ответит, или отказаться от попытки открыть Korvane.",
            "Продолжить ожидание", "Отказаться", "Завершить Korvane и перезапустить"}},
    {"id",
        {"Korvane tidak merespons", "Korvane sudah berjalan, tetapi tidak merespons.",
            "Anda dapat terus menunggu hingga Korvane merespons, atau berhenti mencoba membukanya.",
            "Terus tunggu", "Berhenti mencoba", "Akhiri Korvane dan mulai ulang"}},
    {"cs",
        {"Korvane nereaguje", "Aplikace Korvane už je spuštěná, ale nereaguje.",
            "Můžete počkat, až začne reagovat, nebo pokus o otevření aplikace Korvane zrušit.", "Čekat dál",
            "Zrušit pokus", "Ukončit Korvane a spustit znovu"}},
    {"de",
        {"Korvane reagiert nicht", "Korvane wird bereits ausgeführt, reagiert aber nicht.",
            "Sie können warten, bis Korvane wieder reagiert, oder den Versuch abbrechen, Korvane zu öffnen.",
            "Weiter warten", "Versuch abbrechen", "Korvane beenden und neu starten"}},
    {"es",
        {"Korvane no responde", "Korvane ya se está ejecutando, pero no responde.",
            "Puedes seguir esperando a que responda o dejar de intentar abrir Korvane.", "Seguir esperando",
            "Dejar de intentarlo", "Cerrar Korvane y reiniciarlo"}},
    {"fr",
        {"Korvane ne répond pas", "Korvane est déjà en cours d’exécution, mais ne répond pas.",
            "Vous pouvez attendre qu’il réponde ou renoncer à ouvrir Korvane.", "Continuer d’attendre",
            "Abandonner", "Arrêter Korvane et le relancer"}},
    {"it",
        {"Korvane non risponde", "Korvane è già in esecuzione ma non risponde.",
            "Puoi continuare ad attendere che risponda oppure rinunciare ad aprire Korvane.",
            "Continua ad attendere", "Rinuncia", "Chiudi Korvane e riavvialo"}},
    {"nl",
        {"Korvane reageert niet", "Korvane is al actief, maar reageert niet.",
            "U kunt blijven wachten tot Korvane reageert, of stoppen met proberen Korvane te openen.",
            "Blijven wachten", "Stoppen met proberen", "Korvane beëindigen en opnieuw starten"}},
    {"pl",
        {"Korvane nie odpowiada", "Aplikacja Korvane jest już uruchomiona, ale nie odpowiada.",
            "Możesz zaczekać, aż zacznie odpowiadać, albo zrezygnować z otwierania aplikacji Korvane.",
            "Czekaj dalej", "Zrezygnuj", "Zakończ Korvane i uruchom ponownie"}},
    {"pt",
        {"O Korvane não está respondendo", "O Korvane já está em execução, mas não está respondendo.",
            "Você pode continuar aguardando até que ele responda ou desistir de abrir o Korvane.",
            "Continuar aguardando", "Desistir", "Encerrar o Korvane e reiniciar"}},
    {"sv",
        {"Korvane svarar inte", "Korvane körs redan men svarar inte.",
            "Du kan fortsätta vänta tills Korvane svarar eller sluta försöka öppna programmet.",
            "Fortsätt vänta", "Sluta försöka", "Avsluta Korvane och starta om"}},
    {"tr",
        {"Korvane yanıt vermiyor", "Korvane zaten çalışıyor ancak yanıt vermiyor.",
            "Yanıt vermesini beklemeye devam edebilir veya Korvane’yi açmaktan vazgeçebilirsiniz.",
            "Beklemeye devam et", "Vazgeç", "Korvane’yi sonlandır ve yeniden başlat"}},
    {"zh",
        {"Korvane 没有响应", "Korvane 已在运行，但没有响应。", "你可以继续等待它响应，或者放弃打开 Korvane。",
            "继续等待", "放弃", "结束 Korvane 并重新启动"}},
    {"ja",
        {"Korvane は応答していません", "Korvane はすでに実行されていますが、応答していません。",
            "応答するまで待つか、Korvane を開くのをやめることができます。", "このまま待つ", "開くのをやめる",
            "Korvane を終了して再起動"}},
    {"ko",
        {"Korvane이 응답하지 않음", "Korvane이 이미 실행 중이지만 응답하지 않습니다.",
            "응답할 때까지 계속 기다리거나 Korvane 열기를 중단할 수 있습니다.", "계속 기다리기", "열기 중단",
            "Korvane 종료 후 다시 시작"}},
}};

} // namespace

// The reference points into the table above, so it stays valid after the call and the caller frees
// nothing.
const NotRespondingTexts& notRespondingTexts(std::string_view languageCode)
{
    // Bound by reference on purpose: with a plain auto the loop would copy each entry, and the
    // return below would refer to a copy that is gone once the function ends.
    for (const auto& [code, languageTexts] : texts) {
        // The whole code must match, in lower case: "de" finds German, while "DE" or "de-AT"
        // matches nothing and ends up with English.
        if (code == languageCode) {
            return languageTexts;
        }
    }
    return texts.front().second;
}
