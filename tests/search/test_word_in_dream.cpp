/*
 * Drives the editor's search-in-this-dream command end to end. `suchen` shows the editor, fills
 * the dream description, puts focus on the title field, queues one scripted answer for the input
 * box and triggers the command. The tests then read back the input boxes and messages recorded in
 * `dialoge`, the description's text cursor and the focused widget. The exact spelling decides
 * whether the word is found, while the caret goes to its first occurrence in any case. A miss or
 * an empty answer leaves focus and text as they were.
 */
#include "search/search_fixture.h"

#include <QTextCursor>

using namespace velmora;
using test::Suchfenster;

namespace {

// The editor with a description, and "Diesen Traum" answered with `wort`.
class ImTraum : public Suchfenster {
  protected:
    Form1& suchen(const QString& beschreibung, const QString& wort) {
        Form1& e = editor();
        e.show();
        // The pending show events are handled before the text and focus are set.
        QApplication::processEvents();
        e.text_traum_beschreibung->setPlainText(beschreibung);
        e.text_titel->setFocus();
        // The input box that the command opens takes this queued answer. An empty QString is the
        // cancelled or empty entry.
        dialoge.eingaben({wort});
        e.diesen_traum_durchsuchen_cmd->trigger();
        return e;
    }
};

} // namespace

TEST_F(ImTraum, AsksForTheWordAndSelectsItsFirstOccurrenceInAnyCase) {
    Form1& e = suchen(QStringLiteral("HAUS und Haus"), QStringLiteral("Haus"));
    ASSERT_EQ(dialoge.eingabeboxen.size(), 1u);
    EXPECT_EQ(dialoge.eingabeboxen[0].aufforderung,
              QStringLiteral("Bitte das zu suchende Wort eingeben!"));
    EXPECT_EQ(dialoge.eingabeboxen[0].titel, QStringLiteral("Suchen"));
    EXPECT_TRUE(dialoge.eingabeboxen[0].vorgabe.isEmpty());
    EXPECT_TRUE(dialoge.meldungen.empty());

    // The earlier, differently cased occurrence: the caret in front of it, the word selected.
    const QTextCursor zeiger = e.text_traum_beschreibung->textCursor();
    // position() is 0 while "HAUS" is selected, so the anchor sits after the word and the caret
    // before it: the selection runs backwards.
    EXPECT_EQ(zeiger.position(), 0);
    EXPECT_EQ(zeiger.selectionStart(), 0);
    EXPECT_EQ(zeiger.selectedText(), QStringLiteral("HAUS"));
    EXPECT_EQ(e.focusWidget(), e.text_traum_beschreibung);
    EXPECT_EQ(e.diesen_traum_durchsuchen_cmd->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
}

TEST_F(ImTraum, TheCaretStaysRightAfterSeveralLineBreaks) {
    // Expected positions are indices into the plain text, each line break counting one. In the
    // first case "eins\n" and "zwei\n" give 10, two more breaks give 12 and "drei ein " adds 9, so
    // 21. In the second the word follows a no-break space at 24.
    const std::pair<QString, qsizetype> fälle[] = {
        {QStringLiteral("eins\nzwei\n\n\ndrei ein Haus"), 21},
        {QStringLiteral("erste Zeile\n\nzweite mit\u00a0Haus\nHaus"), 24},
        {QStringLiteral("Haus"), 0},
    };
    for (const auto& [text, stelle] : fälle) {
        SCOPED_TRACE(text.toStdString());
        // All cases share one recorder, so it is cleared before each case.
        dialoge.leeren();
        Form1& e = suchen(text, QStringLiteral("Haus"));
        const QTextCursor zeiger = e.text_traum_beschreibung->textCursor();
        EXPECT_EQ(zeiger.position(), stelle);
        EXPECT_EQ(zeiger.selectedText(), QStringLiteral("Haus"));
        EXPECT_TRUE(dialoge.meldungen.empty());
    }
}

TEST_F(ImTraum, AWordFoundOnlyInAnotherCaseIsNotFound) {
    Form1& e = suchen(QStringLiteral("ein Haus"), QStringLiteral("haus"));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("Wort nicht gefunden"));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::keins);
    EXPECT_EQ(dialoge.letzte().knöpfe, Knöpfe::ok);
    EXPECT_EQ(dialoge.letzte().titel, QString());
    // Focus stays on the title field where `suchen` put it, because no exact-case occurrence
    // exists.
    EXPECT_EQ(e.focusWidget(), e.text_titel);
    EXPECT_FALSE(e.text_traum_beschreibung->textCursor().hasSelection());
}

TEST_F(ImTraum, ACancelledOrEmptyAnswerChangesNothing) {
    Form1& e = suchen(QStringLiteral("ein Haus"), QString());
    EXPECT_EQ(dialoge.eingabeboxen.size(), 1u);
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_EQ(e.focusWidget(), e.text_titel);
    EXPECT_FALSE(e.text_traum_beschreibung->textCursor().hasSelection());
    EXPECT_EQ(e.text_traum_beschreibung->toPlainText(), QStringLiteral("ein Haus"));
}
