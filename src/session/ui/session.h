#pragma once

#include "platform/dialogs.h"
#include "session/program_state.h"
#include "store/data_tree.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <typeindex>

namespace velmora {

// One run of the program: its state, its data tree, the dialog seam and the loaded windows.
// A window is loaded when it is first asked for and unloaded when it closes, so every opening
// starts from its design texts; each window class takes the session in its constructor.
class Sitzung {
  public:
    Sitzung(Datenbaum baum, Dialoge& dialoge, std::function<void()> beenden);
    ~Sitzung();
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    Programmzustand zustand;

    // The folder the picture chooser took a picture from last, empty before: the chooser opens
    // there again during this run. Not kept on disk, and a path of the machine's own, so not
    // Windows-1252 text like the program state.
    QString letzter_bildordner;

    const Datenbaum& baum() const { return baum_; }
    Dialoge& dialoge() { return dialoge_; }

    // Message box with the given caption; the default caption is the program's title.
    Antwort meldung(const QString& text, Symbol symbol, Knöpfe knöpfe = Knöpfe::ok,
                    const QString& titel = programmtitel) {
        return dialoge_.meldung(text, symbol, knöpfe, titel);
    }

    // Ends the program at once: every window goes, nothing more runs after the current event.
    void beenden();
    bool beendet() const { return beendet_; }

    // The loaded window of this class, loading it (hidden) when it is not.
    template <class Fenster> Fenster& fenster() {
        auto& eintrag = fenster_[std::type_index(typeid(Fenster))];
        if (!eintrag) {
            eintrag = new Fenster(*this);
        }
        return static_cast<Fenster&>(*eintrag);
    }

    // The loaded window of this class, or nullptr.
    template <class Fenster> Fenster* geladen() const {
        auto it = fenster_.find(std::type_index(typeid(Fenster)));
        return it == fenster_.end() || !it->second ? nullptr
                                                   : static_cast<Fenster*>(it->second.data());
    }

    // Unloads a window: it is hidden now and deleted once the current event is over.
    void entladen(QWidget& fenster);

    // A close from the window system: a disabled window waits for the window it opened, which
    // reads it or enables it again, so it stays; any other is unloaded.
    void schließen_wenn_frei(QWidget& fenster, QCloseEvent& ereignis);

  private:
    Datenbaum baum_;
    Dialoge& dialoge_;
    std::function<void()> beenden_;
    bool beendet_ = false;
    std::map<std::type_index, QPointer<QWidget>> fenster_;
};

} // namespace velmora
