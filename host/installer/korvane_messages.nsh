; What the installer and the uninstaller say while Korvane runs, in each of
; the installer's languages. Included as UTF-8.

LangString programRunning ${LANG_ENGLISH} "Korvane is running. Close Korvane, then try again."
LangString programRunning ${LANG_RUSSIAN} "Korvane запущен. Закройте Korvane и повторите попытку."
LangString programRunning ${LANG_INDONESIAN} "Korvane sedang berjalan. Tutup Korvane, lalu coba lagi."
LangString programRunning ${LANG_CZECH} "Aplikace Korvane je spuštěná. Zavřete ji a zkuste to znovu."
LangString programRunning ${LANG_GERMAN} "Korvane läuft. Schließen Sie Korvane und versuchen Sie es erneut."
LangString programRunning ${LANG_SPANISH} "Korvane se está ejecutando. Cierre Korvane e inténtelo de nuevo."
LangString programRunning ${LANG_FRENCH} "Korvane est en cours d'exécution. Fermez Korvane, puis réessayez."
LangString programRunning ${LANG_ITALIAN} "Korvane è in esecuzione. Chiudi Korvane e riprova."
LangString programRunning ${LANG_DUTCH} "Korvane is actief. Sluit Korvane en probeer het opnieuw."
LangString programRunning ${LANG_POLISH} "Aplikacja Korvane jest uruchomiona. Zamknij ją i spróbuj ponownie."
LangString programRunning ${LANG_PORTUGUESEBR} "O Korvane está em execução. Feche o Korvane e tente novamente."
LangString programRunning ${LANG_SWEDISH} "Korvane körs. Stäng Korvane och försök igen."
LangString programRunning ${LANG_TURKISH} "Korvane çalışıyor. Korvane'yi kapatıp yeniden deneyin."
LangString programRunning ${LANG_SIMPCHINESE} "Korvane 正在运行。请关闭 Korvane 后重试。"
LangString programRunning ${LANG_JAPANESE} "Korvane が実行中です。Korvane を終了してから、もう一度お試しください。"
LangString programRunning ${LANG_KOREAN} "Korvane이 실행 중입니다. Korvane을 닫은 후 다시 시도하세요."
