/*
 * Tests logging in through the Login window and leaving through Form3, starting from a tree in
 * which dream file names below Traumordner are stored as verschlüsseln returns them and everything
 * else is plain. Logging in must make the dream names readable, and leaving with yes must restore
 * the tree byte for byte. Other tests cover answering no, a folder list far too large to read, and
 * a plain name left behind by an interrupted run.
 */
#include "library/library_fixture.h"
#include "profiles/profile_store.h"
#include "profiles/ui/login.h"
#include "store/codecs.h"

#include <unistd.h>

using namespace velmora;

namespace {

// Anna's tree as it lies on disk while nobody is logged in: every name below Traumordner cloaked.
class Anmeldung : public ::testing::Test {
  protected:
    void SetUp() override {
        // Statistiken and Bilder files are stored plain, and Alt is nested inside Alb, so
        // subfolders are covered.
        ASSERT_EQ(profil_erstellen(sitzung.baum(), "Anna", "geheim"), Erstellung::angelegt);
        p.datei("Raderez/Anna/Ordner.exe", "Alb\r\nKlar\r\n");
        p.ordner("Raderez/Anna/Traumordner/Alb/Alt");
        p.ordner("Raderez/Anna/Traumordner/Klar");
        dream("Alb/", "001_flug.exe", "1");
        dream("Alb/", "002_see.exe", "2");
        dream("Alb/Alt/", "003_alt.exe", "3");
        dream("Klar/", "004_berg.exe", "4");
        p.datei("Raderez/Anna/Statistiken/5.3.2008.exe", "statistik");
        p.datei("Raderez/Anna/Bilder/001_flug.exe", "BMbild");
    }
    void TearDown() override { test::aufräumen(); }

    void dream(const std::string& ordner, const std::string& name, const std::string& inhalt) {
        // Only the file name goes through verschlüsseln; the folder part of the path stays plain.
        p.datei("Raderez/Anna/Traumordner/" + ordner + verschlüsseln(name).text, inhalt);
    }
    std::map<std::string, std::string> abbild() const {
        return test::baum_abbild(p.unter("Raderez"));
    }

    Form3& einloggen() {
        Login& login = sitzung.fenster<Login>();
        login.show();
        login.text_name->setText(QStringLiteral("Anna"));
        login.text_passwort->setText(QStringLiteral("geheim"));
        login.Command1->click();
        // processEvents lets the login finish before the test looks for Form3.
        QApplication::processEvents();
        Form3* form3 = sitzung.geladen<Form3>();
        EXPECT_NE(form3, nullptr) << "login failed";
        return *form3;
    }

    test::ScriptedDialoge dialoge;
    test::TempProgrammordner p;
    bool beendet = false;
    // Members are built in declaration order, so dialoge and p exist before sitzung takes the path
    // and the dialogs; the callback records the end.
    Sitzung sitzung{Datenbaum(p.pfad()), dialoge, [this] { beendet = true; }};
};

} // namespace

TEST_F(Anmeldung, LoginUncloaksAndLeavingRestoresTheTreeByteForByteAndNameForName) {
    const auto vorher = abbild();
    Form3& f = einloggen();
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(test::Bibliothek::einträge(*f.List1),
              (QStringList{QStringLiteral("Alb"), QStringLiteral("Klar")}));
    test::Bibliothek::anklicken(*f.List1, 0);
    // Lists only Alb's own files; the file in Alt is checked on disk below.
    EXPECT_EQ(test::Bibliothek::einträge(*f.List3),
              (QStringList{QStringLiteral("001_flug.exe"), QStringLiteral("002_see.exe")}));
    EXPECT_TRUE(
        dateisystem::datei_existiert(p.unter("Raderez/Anna/Traumordner/Alb/Alt/003_alt.exe")));
    EXPECT_TRUE(
        dateisystem::datei_existiert(p.unter("Raderez/Anna/Traumordner/Klar/004_berg.exe")));

    dialoge.antworten({Antwort::ja});
    f.Command1->click();
    EXPECT_TRUE(beendet);
    EXPECT_EQ(dialoge.meldungen.size(), 1u);
    // After leaving, the tree, names and contents, equals the snapshot taken before login.
    EXPECT_EQ(abbild(), vorher);
}

// Fifty gigabytes, sparse: a folder list no program writes, and more than memory holds.
TEST_F(Anmeldung, AHugeFolderListOpensTheLibraryAndSaysTheListCannotBeRead) {
    const auto liste = dateisystem::auflösen(p.unter("Raderez/Anna/Ordner.exe"));
    // Shifting 50 left by 30 gives 50 GiB; truncate grows the file sparsely, so it takes almost no
    // disk.
    ASSERT_EQ(::truncate(liste.c_str(), off_t{50} << 30), 0);
    Form3& f = einloggen();
    // The window still opens, with an empty folder list and exactly one message.
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_EQ(dialoge.texte(),
              QStringList{QStringLiteral("Die Liste deiner Ordner konnte nicht gelesen werden!\r"
                                         "Neue Ordner werden erst wieder in ihr vermerkt, wenn "
                                         "sie lesbar ist.")});
}

TEST_F(Anmeldung, AnsweringNoKeepsTheNamesPlainAndTheProgramRunning) {
    Form3& f = einloggen();
    // Snapshot taken while logged in, with plain names.
    const auto eingeloggt = abbild();
    EXPECT_TRUE(eingeloggt.contains("Anna/Traumordner/Alb/001_flug.exe"));

    dialoge.antworten({Antwort::nein});
    f.Command1->click();
    EXPECT_FALSE(beendet);
    EXPECT_EQ(sitzung.geladen<Form3>(), &f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(abbild(), eingeloggt);
}

TEST_F(Anmeldung, APlainNameLeftByAnInterruptedRunIsReportedAndKept) {
    // A dream saved during a run that never logged out: its name is plain.
    p.datei("Raderez/Anna/Traumordner/Klar/005_neu.exe", "5");
    Form3& f = einloggen();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.letzte().text, QStringLiteral("1 Datei(en) konnte(n) nicht umbenannt "
                                                    "werden.\rSie behalten ihren bisherigen "
                                                    "Namen."));
    EXPECT_EQ(dialoge.letzte().symbol, Symbol::warnung);
    test::Bibliothek::anklicken(*f.List1, 1);
    EXPECT_EQ(test::Bibliothek::einträge(*f.List3),
              (QStringList{QStringLiteral("004_berg.exe"), QStringLiteral("005_neu.exe")}));
}
