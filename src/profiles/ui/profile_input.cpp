/*
 * Reads the boxes of the login and deletion windows and checks them against the stored profiles.
 * boxtexte converts each box's text in the given order. zugang_prüfen builds on it, passes name
 * and password to profil_prüfen and turns a missing profile into a message.
 */
#include "profiles/ui/profile_input.h"

#include "platform/text.h"
#include "profiles/ui/profile_messages.h"
#include "session/ui/session.h"

namespace velmora {

std::optional<std::vector<std::string>> boxtexte(Sitzung& sitzung,
                                                 std::initializer_list<QLineEdit*> boxen) {
    std::vector<std::string> texte;
    for (QLineEdit* box : boxen) {
        auto text = aus_qstring(box->text());
        if (!text) {
            sitzung.meldung(
                QStringLiteral("Im Feld \"%1\" steht ein Zeichen, das Velmora nicht verarbeiten "
                               "kann.\rBitte nur Buchstaben, Ziffern und die üblichen "
                               "Satzzeichen verwenden.")
                    .arg(box->accessibleName()),
                Symbol::fehler, Knöpfe::ok, fehler_titel);
            // The first box that cannot be converted ends the loop, so the user hears about one
            // box at a time and later boxes are not read.
            return std::nullopt;
        }
        texte.push_back(std::move(*text));
    }
    return texte;
}

std::optional<Zugang> zugang_prüfen(Sitzung& sitzung, QLineEdit* name, QLineEdit* passwort) {
    const auto texte = boxtexte(sitzung, {name, passwort});
    if (!texte) {
        return std::nullopt;
    }
    const auto prüfung = profil_prüfen(sitzung.baum(), (*texte)[0], (*texte)[1]);
    if (prüfung == Profilprüfung::kein_profil) {
        sitzung.meldung(meldung_kein_benutzer, Symbol::fehler, Knöpfe::ok, fehler_titel);
        return std::nullopt;
    }
    // A wrong password still returns a Zugang; the caller decides what falsche_daten means.
    return Zugang{(*texte)[0], prüfung};
}

} // namespace velmora
