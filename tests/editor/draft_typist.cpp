// The kill test's child: Velmora's real windows in a process of their own. It logs in to the
// program folder given, opens the editor for a new dream and types the text of its seed into the
// description, key by key in bursts and pauses, until it is killed. After each key it reports on
// stdout how many characters it has typed and when (the monotonic clock, which the test shares).
//
//   editor_draft_typist <program folder> <seed>

#include "editor/draft_typing.h"
#include "editor/ui/form1.h"
#include "library/ui/form3.h"
#include "platform/file_system.h"
#include "profiles/ui/login.h"
#include "session/ui/session.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

using namespace velmora;

namespace {

long long jetzt_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void melden(const std::string& zeile) {
    std::fputs((zeile + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Keys 40 to 90 ms apart in bursts of 10 to 250 characters (up to some 20 s of typing without a
// pause), with pauses of 0.3 to 3.5 s between them: some shorter than the draft's 2 s of quiet,
// some longer.
class Rhythmus {
  public:
    // Starts in a burst: the first key follows "bereit" within 90 ms.
    explicit Rhythmus(unsigned saat)
        : zufall_(saat * 7919u + 1u),
          im_schub_(std::uniform_int_distribution<int>(10, 250)(zufall_)) {}
    int nächste_pause_ms() {
        if (--im_schub_ > 0) {
            return std::uniform_int_distribution<int>(40, 90)(zufall_);
        }
        im_schub_ = std::uniform_int_distribution<int>(10, 250)(zufall_);
        return std::uniform_int_distribution<int>(300, 3500)(zufall_);
    }

  private:
    std::mt19937 zufall_;
    int im_schub_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: editor_draft_typist <program folder> <seed>\n", stderr);
        return 2;
    }
    const std::string programmordner = dateisystem::anker_setzen(argv[1]);
    const auto saat = static_cast<unsigned>(std::stoul(argv[2]));

    test::ScriptedDialoge dialoge;
    dialoge.bei_meldung = [](const test::ScriptedDialoge::Meldung& m) {
        melden("meldung " + m.text.toStdString());
    };
    Sitzung sitzung(Datenbaum(programmordner), dialoge, [] { QCoreApplication::exit(3); });

    Login& login = sitzung.fenster<Login>();
    login.show();
    login.text_name->setText(QStringLiteral("Anna"));
    login.text_passwort->setText(QStringLiteral("geheim"));
    login.Command1->click();
    Form3* bibliothek = sitzung.geladen<Form3>();
    if (!bibliothek) {
        melden("fehler keine Bibliothek nach dem Login");
        return 4;
    }
    bibliothek->List1->setCurrentRow(0);
    bibliothek->List1_Click();
    bibliothek->Command3->click();
    Form1* editor = sitzung.geladen<Form1>();
    if (!editor) {
        melden("fehler kein Editor");
        return 5;
    }

    const QString text = test::tipptext(saat, 20000);
    Rhythmus rhythmus(saat);
    int getippt = 0;
    QTimer taste;
    taste.setSingleShot(true);
    taste.setTimerType(Qt::PreciseTimer);
    QObject::connect(&taste, &QTimer::timeout, [&] {
        if (getippt == text.size()) {
            melden("fehler Text zu Ende");
            return;
        }
        test::tastatur(editor->text_traum_beschreibung, text.mid(getippt, 1));
        ++getippt;
        melden(std::to_string(getippt) + " " + std::to_string(jetzt_ns()));
        taste.start(rhythmus.nächste_pause_ms());
    });
    melden("bereit " + std::to_string(jetzt_ns()));
    taste.start(rhythmus.nächste_pause_ms());
    return app.exec();
}
