#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <optional>
#include <string>

class QTimer;

namespace velmora {

class Hintergrundsuche;
class Sitzung;
struct Wortsuche;

// The search window: one of the user's dream folders is searched for a word or tested for a dream
// of a given name, and a found dream is loaded into the editor. Its three steps take turns in the
// same place; the bar of buttons at the bottom stays.
class Form2 : public QDialog {
  public:
    explicit Form2(Sitzung& sitzung);
    ~Form2() override;

    // True while a word search runs; the window stays open to it and "Suchen beenden" ends both.
    bool sucht() const;

    QGroupBox* Frame4;
    QListWidget* List3;
    QGroupBox* Frame5;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLineEdit* Text2;
    QPushButton* Command6;
    QLineEdit* Text1;
    QGroupBox* Frame2;
    QLabel* Label1;
    QListWidget* List1;
    QLabel* Label2;
    QListWidget* List2;
    QGroupBox* Frame3;
    QPushButton* Command5;
    QPushButton* Command2;
    QPushButton* Command3;

    // The search word of the last "OK", which the result label quotes.
    QString suchanfrage_dateien;

  protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    // Escape ends the search as "Suchen beenden" does.
    void reject() override;

  private:
    void anordnen();
    void laden();
    void List3_DblClick();
    void Command6_Click();
    void Command5_Click();
    void Command2_Click();
    void beenden();

    void wortsuche_starten(const std::string& ordner, const std::string& wort);
    void wortsuche_verfolgen();
    void stand_zeigen();
    void wortsuche_anhalten();
    void wortsuche_zeigen(Wortsuche suche);
    void ergebnis_zeigen();
    void namenstest_zeigen(const std::optional<std::string>& ordner,
                           const std::optional<std::string>& wort);
    void label2_setzen(const QString& text);
    // The folder path that Text1 holds, without its closing separator; nullopt when no folder
    // that may become a path was chosen.
    std::optional<std::string> ordnerpfad() const;

    Sitzung& sitzung_;
    std::unique_ptr<Hintergrundsuche> suche_;
    QTimer* takt_;
};

// "Alle Träume" of the editor: shows the search window, then disables the editor.
void suche_öffnen(Sitzung& sitzung);

} // namespace velmora
