/*
 * Offers at login the draft an earlier run left behind and puts it into the editor. Nothing is
 * offered when there is no draft or the user name is not valid. A damaged draft, or one whose time
 * stamp does not parse, is deleted with a warning. A declined draft is deleted without a message.
 * An accepted draft gets its folder from ordner_für_entwurf before the editor shows it, and the
 * user is told when that folder is not the draft's own.
 */
#include "editor/ui/draft_restore.h"

#include "editor/draft_folder.h"
#include "editor/ui/form1.h"
#include "platform/text.h"
#include "session/ui/session.h"
#include "store/draft_file.h"

#include <QDateTime>

namespace velmora {
namespace {

// Wraps a name in German quotation marks for the messages below.
QString in_anführung(const std::string& cp1252) {
    return QStringLiteral("„") + zu_qstring(cp1252) + QStringLiteral("“");
}

void ordner_melden(Sitzung& sitzung, const std::string& verloren, const Entwurfsordner& ordner) {
    const QString weg =
        QStringLiteral("Der Ordner %1 existiert nicht mehr.").arg(in_anführung(verloren));
    // eigener says nothing, and each other choice names the lost folder first; keiner leaves the
    // switch for the warning below.
    switch (ordner.wahl) {
    case Entwurfsordnerwahl::eigener:
        return;
    case Entwurfsordnerwahl::erster:
        sitzung.meldung(weg + QStringLiteral("\rDer Traum wird in den Ordner %1 gespeichert.")
                                  .arg(in_anführung(ordner.ordner)),
                        Symbol::information);
        return;
    case Entwurfsordnerwahl::neu_angelegt:
        sitzung.meldung(weg + QStringLiteral("\rDu hast keinen anderen Ordner, darum wurde er neu "
                                             "angelegt: Der Traum wird dort gespeichert."),
                        Symbol::information);
        return;
    case Entwurfsordnerwahl::keiner:
        break;
    }
    sitzung.meldung(weg + QStringLiteral("\rEr konnte nicht neu angelegt werden, und du hast "
                                         "keinen anderen Ordner. Speichern geht erst wieder, "
                                         "wenn es einen Ordner gibt: Kopiere deinen Text, bevor "
                                         "du den Traum verlässt."),
                    Symbol::warnung);
}

} // namespace

bool entwurf_anbieten(Sitzung& sitzung) {
    const std::string& benutzer = sitzung.zustand.aktueller_benutzer;
    if (!ist_gültiger_benutzername(benutzer)) {
        return false;
    }
    const std::string pfad = sitzung.baum().entwurfsdatei(benutzer);
    const GelesenerEntwurf gelesen = entwurf_lesen(pfad);
    if (gelesen.lage == Entwurfslage::keiner) {
        return false;
    }
    const QDateTime zeit =
        QDateTime::fromString(zu_qstring(gelesen.entwurf.zeitpunkt), Qt::ISODate);
    // A draft whose stored time does not parse is treated as damaged, because the question below
    // could not name its date.
    if (gelesen.lage == Entwurfslage::beschädigt || !zeit.isValid()) {
        const bool entfernt = entwurf_löschen(pfad);
        sitzung.meldung(
            QStringLiteral("Ein nicht gespeicherter Traum wurde gefunden, ist aber beschädigt und "
                           "kann nicht wiederhergestellt werden.") +
                (entfernt ? QStringLiteral("\rEr wurde entfernt.")
                          : QStringLiteral("\rEr konnte nicht entfernt werden.")),
            Symbol::warnung);
        return false;
    }
    if (sitzung.meldung(QStringLiteral("Es gibt einen nicht gespeicherten Traum vom %1 %2. "
                                       "Wiederherstellen?")
                            .arg(zeit.toString(QStringLiteral("dd.MM.yyyy")),
                                 zeit.toString(QStringLiteral("HH:mm"))),
                        Symbol::frage, Knöpfe::ja_nein) != Antwort::ja) {
        // The result is not checked, so a decline never produces a message.
        entwurf_löschen(pfad);
        return false;
    }
    const Entwurf& entwurf = gelesen.entwurf;
    const Entwurfsordner ordner = ordner_für_entwurf(sitzung.baum(), benutzer, entwurf.ordner);
    // Set before the editor shows the draft, so a later save goes to the chosen folder, even when
    // the choice is keiner.
    sitzung.zustand.aktueller_ordner = ordner.ordner;
    sitzung.fenster<Form1>().entwurf_anzeigen(entwurf);
    ordner_melden(sitzung, entwurf.ordner, ordner);
    return true;
}

} // namespace velmora
