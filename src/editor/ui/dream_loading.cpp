/*
 * Loads a stored dream into the editor and words the errors that reading one can give. The file is
 * read whole and checked before any buffer or window changes. After that come the buffers, the
 * fields, an optional picture and the title.
 */
#include "editor/ui/dream_loading.h"

#include "editor/entry_buffers.h"
#include "editor/ui/form1.h"
#include "pictures/ui/bild.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "session/ui/session.h"

namespace velmora {

QString traumdatei_fehlertext(TraumdateiFehler fehler, const std::string& dateiname) {
    const QString name = zu_qstring(dateiname);
    // The three kinds of damage share one message; each other kind returns its own message inside
    // the switch.
    switch (fehler) {
    case TraumdateiFehler::fehlt:
        return QStringLiteral("Die Traumdatei \"%1\" wurde nicht gefunden!").arg(name);
    case TraumdateiFehler::nicht_lesbar:
        return QStringLiteral("Die Traumdatei \"%1\" konnte nicht gelesen werden!").arg(name);
    case TraumdateiFehler::zu_wenige_zeilen:
    case TraumdateiFehler::nicht_dekodierbar:
    case TraumdateiFehler::zu_groß:
        break;
    }
    return QStringLiteral("Die Traumdatei \"%1\" ist beschädigt und kann nicht geöffnet werden!")
        .arg(name);
}

bool traum_in_editor_laden(Sitzung& sitzung, const std::string& ordnerpfad,
                           const std::string& dateiname) {
    Programmzustand& zustand = sitzung.zustand;
    const Datenbaum& baum = sitzung.baum();
    const std::string pfad = datei_im_ordner(ordnerpfad, dateiname);

    // Read whole before the editor is touched, so that a damaged file leaves every window and
    // every buffer as it was.
    const TraumdateiErgebnis gelesen = traumdatei_lesen(pfad);
    if (!gelesen) {
        sitzung.meldung(traumdatei_fehlertext(*gelesen.fehler, dateiname), Symbol::fehler);
        return false;
    }
    // The buffers take the stored encoded fields, so a later write of the buffers puts them back
    // as they were read.
    puffer_füllen(zustand, gelesen.gespeichert);

    // The editor loads now, so the stored values replace the defaults of its load.
    Form1& editor = sitzung.fenster<Form1>();
    editor.eintrag_anzeigen(gelesen.eintrag);

    const std::string bild = baum.bilddatei(zustand.aktueller_benutzer, dateiname);
    bool mit_bild = false;
    // A picture file that exists but fails to load is reported and left out; aktuelles_bild is set
    // only when loading succeeds.
    if (dateisystem::datei_existiert(bild)) {
        mit_bild = sitzung.fenster<Bild>().in_bildfelder_laden(bild);
        if (mit_bild) {
            zustand.aktuelles_bild = dateiname;
        } else {
            sitzung.meldung(QStringLiteral("Das Bild zu diesem Traum konnte nicht geladen "
                                           "werden.\rDer Traum wird ohne Bild geöffnet."),
                            Symbol::warnung);
        }
    }
    // Hidden again for a dream without a loaded picture.
    editor.Command6->setVisible(mit_bild);

    // Strips the extension for the title: "001_flug.exe" gives "001_flug", and a name shorter than
    // the extension gives an empty title.
    const std::size_t länge =
        dateiname.size() >= endung.size() ? dateiname.size() - endung.size() : 0;
    editor.text_titel->setText(zu_qstring(dateiname.substr(0, länge)));
    // The user chose this dream over what the editor held.
    editor.entwurf_verwerfen();
    return true;
}

} // namespace velmora
