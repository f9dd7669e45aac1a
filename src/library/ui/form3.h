#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <string>

namespace velmora {

class Sitzung;
class Werkzeugrahmen;

// The library window: the user's dream folders, the dreams of the chosen folder and every
// operation on them. The hub of a logged-in run.
class Form3 : public QWidget {
  public:
    explicit Form3(Sitzung& sitzung);

    QLabel* Label2;
    QListWidget* List1;
    QPushButton* hinzufügen_cmd;
    QPushButton* löschen_cmd;
    QPushButton* Command3;
    QLabel* Label1;
    QListWidget* List3;
    QPushButton* träume_löschen_cmd;
    QPushButton* Command4;
    QPushButton* Command2;
    QPushButton* Command5;
    // Beside the chart, and after it in the tab order: what the whole diary teaches.
    QPushButton* überblick_cmd;
    // Then a copy of the diary to read elsewhere.
    QPushButton* exportieren_cmd;
    // After the export: every dream of every folder found by words and filters.
    QPushButton* durchsuchen_cmd;
    QPushButton* Command1;
    Werkzeugrahmen* Frame1;

    // The folder choice: the chosen folder becomes `aktueller_ordner` and List3 shows its dreams.
    void List1_Click();

  protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    // Sees a press on the folder list before the list does, to tell a click that changed the
    // choice from one on the folder already chosen.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

  private:
    void laden();
    void anordnen();
    void List3_Click();
    void Command3_Click();
    void Command1_Click();
    void hinzufügen_cmd_Click();
    void löschen_cmd_Click();
    void Command2_Click();
    void Command4_Click();
    void träume_löschen_cmd_Click();

    void ordner_anzeigen();
    std::string gewählter_ordner() const;
    std::string aktueller_traumordner() const;
    std::optional<std::string> gewählter_traum();
    void traumknöpfe_sperren();
    void fokus_vor_sperre_retten(std::initializer_list<QWidget*> knöpfe, QWidget* liste);
    void ordner_wählen(int zeile);
    void ordnerliste_speichern();

    Sitzung& sitzung_;
    QPixmap hintergrund_;
    // False when an existing folder list could not be read: rewriting it from the (then empty)
    // list box would lose every folder name in it.
    bool ordnerliste_gelesen_ = true;
    // Whether the selection changed since the last press on the folder list.
    bool klick_hat_gewählt_ = false;
};

// The first entry of the list equal to `text` without regard to letter case; -1 when none.
int eintrag_finden(const QListWidget& liste, const QString& text);

} // namespace velmora
