/*
 * Holds the frame's wording for sixteen interface languages and finds the set that belongs to a
 * locale. The table is built inside a function on its first use and does not change afterwards;
 * lookups hand out references into it rather than copies. While the table is being built, a small
 * helper joins the site host with the words that each language puts before or after it, so the
 * finished feedback text is stored whole. A locale that has no entry gets the English texts, which
 * makes the English entry the one the lookup cannot do without.
 */
#include "app/shell_strings/quorvel_shell_strings.h"

#include "branding/quorvel_site.h"

#include <QStringView>

#include <map>

namespace {

// The host is the same in every language; only the words around it move.
QString feedback(QStringView before, QStringView after)
{
    // No space is added around the host, so each fragment carries its own. English passes
    // "Feedback on " with a trailing space and nothing after. Chinese has words on both sides, "在
    // " and " 上反馈". Turkish, Japanese and Korean pass an empty first part, and the Korean ending
    // follows the host without a space because it attaches to the word before it. Trimming these
    // fragments would run words into the host or leave a gap where none belongs.
    return before.toString() + QLatin1String(quorvelSiteHost) + after.toString();
}

// Gives access to the one table of texts. A new language needs an entry here with all eight
// fields: a field left out of the braces still compiles and becomes an empty string, which would
// show as a blank tooltip, menu entry or label. The fields must also stand in the order in which
// the struct declares them, as C++ requires of designated initialisers. The order of the languages
// themselves is free, since the map sorts by the enum's value; if a locale were listed twice, only
// one of the entries would be kept.
const std::map<QuorvelLocale, QuorvelShellStrings>& shellStringsByLocale()
{
    // A local static is initialised once, on the first call, and the language guarantees this even
    // when several threads call at the same time. Being const, the map gains and loses no entries,
    // so references to its records stay valid until the program's static objects are destroyed.
    // The texts are written directly in their own scripts, so the source has to be read as UTF-8
    // by the compiler. Taglines are worded to follow a dash: the footer puts the company and " — "
    // before them and " · " with the feedback text after them, and the about dialog ends its legal
    // line with them. They therefore carry no closing full stop.
    static const std::map<QuorvelLocale, QuorvelShellStrings> byLocale{
        {QuorvelLocale::en,
            {
                .switchToDark = QStringLiteral("Switch to dark"),
                .switchToSystem = QStringLiteral("Switch to system"),
                .switchToLight = QStringLiteral("Switch to light"),
                .interfaceLanguage = QStringLiteral("Interface language"),
                .about = QStringLiteral("About"),
                .aboutBody = QStringLiteral("This utility is free to use and share."),
                .tagline = QStringLiteral("utilities for your PC"),
                .feedback = feedback(u"Feedback on ", u""),
            }},
        {QuorvelLocale::ru,
            {
                .switchToDark = QStringLiteral("Включить тёмную тему"),
                .switchToSystem = QStringLiteral("Системная тема"),
                .switchToLight = QStringLiteral("Включить светлую тему"),
                .interfaceLanguage = QStringLiteral("Язык интерфейса"),
                .about = QStringLiteral("О программе"),
                .aboutBody = QStringLiteral("Эта утилита бесплатна — пользуйтесь и делитесь."),
                .tagline = QStringLiteral("утилиты для ПК"),
                .feedback = feedback(u"Обратная связь на ", u""),
            }},
        {QuorvelLocale::id,
            {
                .switchToDark = QStringLiteral("Beralih ke tema gelap"),
                .switchToSystem = QStringLiteral("Tema sistem"),
                .switchToLight = QStringLiteral("Beralih ke tema terang"),
                .interfaceLanguage = QStringLiteral("Bahasa antarmuka"),
                .about = QStringLiteral("Tentang"),
                .aboutBody = QStringLiteral("Alat ini gratis — gunakan dan bagikan."),
                .tagline = QStringLiteral("alat untuk PC Anda"),
                .feedback = feedback(u"Masukan di ", u""),
            }},
        {QuorvelLocale::cs,
            {
                .switchToDark = QStringLiteral("Přepnout na tmavé téma"),
                .switchToSystem = QStringLiteral("Systémové téma"),
                .switchToLight = QStringLiteral("Přepnout na světlé téma"),
                .interfaceLanguage = QStringLiteral("Jazyk rozhraní"),
                .about = QStringLiteral("O aplikaci"),
                .aboutBody = QStringLiteral("Tento nástroj je zdarma — používejte a sdílejte."),
                .tagline = QStringLiteral("nástroje pro váš PC"),
                .feedback = feedback(u"Zpětná vazba na ", u""),
            }},
        {QuorvelLocale::de,
            {
                .switchToDark = QStringLiteral("Zum dunklen Design wechseln"),
                .switchToSystem = QStringLiteral("Systemdesign"),
                .switchToLight = QStringLiteral("Zum hellen Design wechseln"),
                .interfaceLanguage = QStringLiteral("Sprache der Oberfläche"),
                .about = QStringLiteral("Über"),
                .aboutBody = QStringLiteral("Dieses Werkzeug ist kostenlos — nutzen und weitergeben."),
                .tagline = QStringLiteral("Werkzeuge für Ihren PC"),
                .feedback = feedback(u"Feedback auf ", u""),
            }},
        {QuorvelLocale::es,
            {
                .switchToDark = QStringLiteral("Cambiar a tema oscuro"),
                .switchToSystem = QStringLiteral("Tema del sistema"),
                .switchToLight = QStringLiteral("Cambiar a tema claro"),
                .interfaceLanguage = QStringLiteral("Idioma de la interfaz"),
                .about = QStringLiteral("Acerca de"),
                .aboutBody = QStringLiteral("Esta utilidad es gratuita: úsala y compártela."),
                .tagline = QStringLiteral("utilidades para tu PC"),
                .feedback = feedback(u"Comentarios en ", u""),
            }},
        {QuorvelLocale::fr,
            {
                .switchToDark = QStringLiteral("Passer au thème sombre"),
                .switchToSystem = QStringLiteral("Thème du système"),
                .switchToLight = QStringLiteral("Passer au thème clair"),
                .interfaceLanguage = QStringLiteral("Langue de l'interface"),
                .about = QStringLiteral("À propos"),
                .aboutBody = QStringLiteral("Cet utilitaire est gratuit — utilisez-le et partagez-le."),
                .tagline = QStringLiteral("utilitaires pour votre PC"),
                .feedback = feedback(u"Votre avis sur ", u""),
            }},
        {QuorvelLocale::it,
            {
                .switchToDark = QStringLiteral("Passa al tema scuro"),
                .switchToSystem = QStringLiteral("Tema di sistema"),
                .switchToLight = QStringLiteral("Passa al tema chiaro"),
                .interfaceLanguage = QStringLiteral("Lingua dell'interfaccia"),
                .about = QStringLiteral("Informazioni"),
                .aboutBody = QStringLiteral("Questa utility è gratuita: usala e condividila."),
                .tagline = QStringLiteral("utility per il tuo PC"),
                .feedback = feedback(u"Feedback su ", u""),
            }},
        {QuorvelLocale::nl,
            {
                .switchToDark = QStringLiteral("Naar donker thema"),
                .switchToSystem = QStringLiteral("Systeemthema"),
                .switchToLight = QStringLiteral("Naar licht thema"),
                .interfaceLanguage = QStringLiteral("Taal van de interface"),
                .about = QStringLiteral("Over"),
                .aboutBody = QStringLiteral("Dit hulpmiddel is gratis — gebruik en deel het."),
                .tagline = QStringLiteral("hulpmiddelen voor je pc"),
                .feedback = feedback(u"Feedback op ", u""),
            }},
        {QuorvelLocale::pl,
            {
                .switchToDark = QStringLiteral("Przełącz na ciemny motyw"),
                .switchToSystem = QStringLiteral("Motyw systemowy"),
                .switchToLight = QStringLiteral("Przełącz na jasny motyw"),
                .interfaceLanguage = QStringLiteral("Język interfejsu"),
                .about = QStringLiteral("O programie"),
                .aboutBody = QStringLiteral("To narzędzie jest bezpłatne — korzystaj i udostępniaj."),
                .tagline = QStringLiteral("narzędzia dla Twojego komputera"),
                .feedback = feedback(u"Opinie na ", u""),
            }},
        {QuorvelLocale::pt,
            {
                .switchToDark = QStringLiteral("Mudar para o tema escuro"),
                .switchToSystem = QStringLiteral("Tema do sistema"),
                .switchToLight = QStringLiteral("Mudar para o tema claro"),
                .interfaceLanguage = QStringLiteral("Idioma da interface"),
                .about = QStringLiteral("Sobre"),
                .aboutBody = QStringLiteral("Este utilitário é gratuito — use e compartilhe."),
                .tagline = QStringLiteral("utilitários para o seu PC"),
                .feedback = feedback(u"Comentários em ", u""),
            }},
        {QuorvelLocale::sv,
            {
                .switchToDark = QStringLiteral("Byt till mörkt tema"),
                .switchToSystem = QStringLiteral("Systemtema"),
                .switchToLight = QStringLiteral("Byt till ljust tema"),
                .interfaceLanguage = QStringLiteral("Gränssnittsspråk"),
                .about = QStringLiteral("Om"),
                .aboutBody = QStringLiteral("Det här verktyget är gratis — använd och dela det."),
                .tagline = QStringLiteral("verktyg för din dator"),
                .feedback = feedback(u"Återkoppling på ", u""),
            }},
        {QuorvelLocale::tr,
            {
                .switchToDark = QStringLiteral("Koyu temaya geç"),
                .switchToSystem = QStringLiteral("Sistem teması"),
                .switchToLight = QStringLiteral("Açık temaya geç"),
                .interfaceLanguage = QStringLiteral("Arayüz dili"),
                .about = QStringLiteral("Hakkında"),
                .aboutBody = QStringLiteral("Bu araç ücretsizdir — kullanın ve paylaşın."),
                .tagline = QStringLiteral("PC'niz için araçlar"),
                .feedback = feedback(u"", u" üzerinden geri bildirim"),
            }},
        {QuorvelLocale::zh,
            {
                .switchToDark = QStringLiteral("切换到深色主题"),
                .switchToSystem = QStringLiteral("跟随系统主题"),
                .switchToLight = QStringLiteral("切换到浅色主题"),
                .interfaceLanguage = QStringLiteral("界面语言"),
                .about = QStringLiteral("关于"),
                .aboutBody = QStringLiteral("本工具免费使用，欢迎分享。"),
                .tagline = QStringLiteral("为你的电脑提供的工具"),
                .feedback = feedback(u"在 ", u" 上反馈"),
            }},
        {QuorvelLocale::ja,
            {
                .switchToDark = QStringLiteral("ダークテーマに切り替え"),
                .switchToSystem = QStringLiteral("システムテーマ"),
                .switchToLight = QStringLiteral("ライトテーマに切り替え"),
                .interfaceLanguage = QStringLiteral("インターフェース言語"),
                .about = QStringLiteral("このアプリについて"),
                .aboutBody = QStringLiteral("このツールは無料です。ぜひ使って共有してください。"),
                .tagline = QStringLiteral("PCのためのツール"),
                .feedback = feedback(u"", u" でフィードバック"),
            }},
        {QuorvelLocale::ko,
            {
                .switchToDark = QStringLiteral("어두운 테마로 전환"),
                .switchToSystem = QStringLiteral("시스템 테마"),
                .switchToLight = QStringLiteral("밝은 테마로 전환"),
                .interfaceLanguage = QStringLiteral("인터페이스 언어"),
                .about = QStringLiteral("정보"),
                .aboutBody = QStringLiteral("이 도구는 무료입니다 — 사용하고 공유하세요."),
                .tagline = QStringLiteral("PC를 위한 도구"),
                .feedback = feedback(u"", u"에서 피드백"),
            }},
    };
    // Returned by reference, so a lookup copies neither the map nor its strings.
    return byLocale;
}

} // namespace

// Does not fail for a locale that is missing from the table, so callers need no check of their
// own. The result refers to a record inside the static table: a caller may keep its address, and
// two calls with the same locale give the same object. Two different locales without entries both
// give the English object.
const QuorvelShellStrings& quorvelShellStringsFor(QuorvelLocale locale)
{
    const auto& byLocale = shellStringsByLocale();
    // find leaves the outcome to be tested, whereas at would throw std::out_of_range for a missing
    // locale.
    const auto found = byLocale.find(locale);
    // at is reached only in the fallback. It throws if the English entry is ever removed, and then
    // each locale without its own entry fails here. Both branches are const lvalues of the same
    // type, so the conditional yields a reference to the record itself and not to a temporary
    // copy, which would be gone once the function returns.
    return found == byLocale.end() ? byLocale.at(QuorvelLocale::en) : found->second;
}
