#include "search/ui/word_in_dream.h"

#include "search/word_position.h"
#include "session/ui/session.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace velmora {

void diesen_traum_durchsuchen(Sitzung& sitzung, QPlainTextEdit& beschreibung) {
    const QString wort = sitzung.dialoge().eingabe(
        QStringLiteral("Bitte das zu suchende Wort eingeben!"), QStringLiteral("Suchen"));
    if (wort.isEmpty()) {
        return;
    }
    // The raw text counts as the caret does: a paragraph end is one character, and a no-break
    // space stays what it is (the plain text would turn it into a blank).
    QString text = beschreibung.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    const auto stelle = fundstelle(text, wort);
    if (!stelle) {
        sitzung.meldung(QStringLiteral("Wort nicht gefunden"), Symbol::keins, Knöpfe::ok,
                        QString());
        return;
    }
    beschreibung.setFocus(Qt::OtherFocusReason);
    QTextCursor zeiger = beschreibung.textCursor();
    zeiger.setPosition(static_cast<int>(*stelle + wort.size()));
    zeiger.setPosition(static_cast<int>(*stelle), QTextCursor::KeepAnchor);
    beschreibung.setTextCursor(zeiger);
}

} // namespace velmora
