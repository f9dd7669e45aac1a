#pragma once

#include "cloaking/cloaking_pass.h"
#include "cloaking/file_lister.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "platform/ui/busy_cursor.h"

#include <QCoreApplication>
#include <QListWidget>

#include <string>
#include <vector>

// The glue between a result list box and the lister and passes, header-only so that the repair
// tool's window, which links none of Velmora's windows, uses the very same steps as the tool frame.
namespace velmora {

// Repaints and the like run during a long walk; clicks and keys wait, so that no other operation
// of the window starts while the tree is half listed.
inline void ausstehendes_zeichnen() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Replaces the list's entries with the listing of `startordner`; an empty start folder or one that
// the window's text cannot name lists nothing. Gives the number of files the listing had to leave
// out (names we could never have written): they keep their names too.
inline int liste_auflisten(QListWidget& liste, const QString& startordner, const QString& muster,
                           bool unterordner) {
    const Sanduhr sanduhr;
    const auto start = aus_qstring(startordner);
    const auto muster_text = aus_qstring(muster);
    std::vector<std::string> pfade;
    std::int32_t nicht_erfasst = 0;
    if (start && muster_text) {
        pfade = auflisten(*start, *muster_text, unterordner, ausstehendes_zeichnen, &nicht_erfasst);
    }
    QStringList einträge;
    einträge.reserve(static_cast<qsizetype>(pfade.size()));
    for (const auto& pfad : pfade) {
        einträge.append(zu_qstring(pfad));
    }
    liste.clear();
    liste.addItems(einträge);
    return nicht_erfasst;
}

// A pass over the list's entries after its selected one; leaves the last entry selected.
inline Durchlauf liste_durchlaufen(QListWidget& liste, Richtung richtung) {
    std::vector<std::string> pfade;
    pfade.reserve(static_cast<std::size_t>(liste.count()));
    for (int i = 0; i < liste.count(); ++i) {
        // Every entry came from Windows-1252 text, so the way back cannot fail.
        pfade.push_back(aus_qstring(liste.item(i)->text()).value_or(std::string()));
    }
    const Sanduhr sanduhr;
    int ausgewählt = liste.currentRow();
    const Durchlauf ergebnis = durchlaufen(pfade, ausgewählt, richtung, ausstehendes_zeichnen);
    liste.setCurrentRow(ausgewählt);
    return ergebnis;
}

// After a pass that skipped files: how many kept their names. Silent when none.
inline void übersprungene_melden(Dialoge& dialoge, int anzahl) {
    if (anzahl <= 0) {
        return;
    }
    dialoge.meldung(QStringLiteral("%1 Datei(en) konnte(n) nicht umbenannt werden.\r"
                                   "Sie behalten ihren bisherigen Namen.")
                        .arg(anzahl),
                    Symbol::warnung, Knöpfe::ok, programmtitel);
}

} // namespace velmora
