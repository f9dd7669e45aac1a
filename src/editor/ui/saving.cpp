/*
 * Saves the dream entry open in Form1, optionally with its picture, and reports any refusal
 * through the session's message box. Both public functions run ablegen, which reads the form's
 * input, refuses text the input flags as not representable, and hands the entry to traum_ablegen.
 * The form's draft is dropped only once the file is written, and only then is the loaded picture
 * written next to the dream.
 */
#include "editor/dream_save.h"
#include "editor/ui/form1.h"
#include "editor/ui/save_messages.h"
#include "pictures/ui/bild.h"
#include "session/ui/session.h"

namespace velmora {
namespace {

bool ablegen(Sitzung& sitzung, bool mit_bild) {
    const Form1::Eingabe eingabe = sitzung.fenster<Form1>().eingabe();
    // A flagged field stops the save before traum_ablegen is asked to write anything.
    if (eingabe.nicht_darstellbar) {
        sitzung.meldung(nicht_darstellbar_text(*eingabe.nicht_darstellbar), Symbol::fehler);
        return false;
    }
    const auto bericht =
        traum_ablegen(sitzung.baum(), sitzung.zustand, eingabe.eintrag, [&sitzung] {
            return sitzung.meldung(QStringLiteral("Diese Datei existiert bereits!\rÜberschreiben?"),
                                   Symbol::keins, Knöpfe::ja_nein, QString()) == Antwort::ja;
        });
    if (bericht.fehler) {
        sitzung.meldung(speicherfehler_text(*bericht.fehler, eingabe.eintrag, sitzung.zustand),
                        Symbol::fehler);
        return false;
    }
    // With no error but nothing written, the draft stays and the call still returns true.
    if (bericht.geschrieben()) {
        sitzung.fenster<Form1>().entwurf_verwerfen();
    }
    if (!mit_bild || !bericht.geschrieben()) {
        return true;
    }
    // The picture comes last, so a failure here leaves a complete dream without a picture.
    Bild* bild = sitzung.geladen<Bild>();
    if (!bild || !bild->hat_bild()) {
        return true;
    }
    const auto& zustand = sitzung.zustand;
    // Named from the current user and title plus the dream ending.
    const std::string pfad = sitzung.baum().bilddatei(
        zustand.aktueller_benutzer, zustand.aktueller_titel + std::string(endung));
    if (!bild->bild_speichern(pfad)) {
        sitzung.meldung(QStringLiteral("Der Traum wurde gespeichert, das Bild aber nicht: die "
                                       "Bilddatei konnte nicht geschrieben werden."),
                        Symbol::fehler);
        return false;
    }
    return true;
}

} // namespace

bool traum_speichern(Sitzung& sitzung) {
    return ablegen(sitzung, false);
}

bool traum_mit_bild_speichern(Sitzung& sitzung) {
    return ablegen(sitzung, true);
}

} // namespace velmora
